#include "Programmende.h"

#include "Notsicherung.h"
#include "platform/Befehl.h"
#include "writing/Haupt.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QSessionManager>
#include <QTimer>

bool QtSitzung::InteraktionErlaubt() { return FManager.allowsInteraction(); }
void QtSitzung::Abbrechen() { FManager.cancel(); }
void QtSitzung::Freigeben() { FManager.release(); }

Programmende::Programmende(TForm1* haupt) : QObject(haupt), FHaupt(haupt)
{
    QCoreApplication::instance()->installEventFilter(this);
    FNotsicherung = new Notsicherung(haupt);
    QTimer::singleShot(0, haupt, [haupt] { NotkopienMelden(haupt); });
}

void Programmende::SignalEmpfangen()
{
    FNotsicherung->Sichern();
    // A second signal while the questions of the first are open: the user is not there to
    // answer them.
    if (FFragenOffen || FSofort) {
        SofortBeenden();
        return;
    }
    if (FensterSchliessen(true)) {
        FNotsicherung->Behalten();
        QCoreApplication::exit(0);
    }
}

void Programmende::AbmeldungAnfragen(ISitzung& sitzung)
{
    FNotsicherung->Sichern();
    // Questions already open are answered by the user; none is added to them.
    if (FFragenOffen || FSofort || !sitzung.InteraktionErlaubt())
        return;
    // Once the writing window is closed the program ends by itself, as after Alt+F4; the
    // session manager still gets the answer first.
    if (!FensterSchliessen(false))
        sitzung.Abbrechen();
    else
        FNotsicherung->Behalten();
    sitzung.Freigeben();
}

bool Programmende::FensterSchliessen(bool signal)
{
    FFragenOffen = true;
    const auto zurueck = qScopeGuard([this] { FFragenOffen = false; });
    // The top one first: a window below a modal one cannot be closed while it is open. Closing
    // only marks a window's event loop to end; the loops unwind once this request is dealt
    // with. A question box or a plain dialog closes as Escape closes it.
    while (const QPointer<QWidget> modal = QApplication::activeModalWidget()) {
        if (!modal->close() || FSofort || (modal && modal->isVisible()))
            return false;
    }
    // Nothing more to ask: a signal ends the program from here on as it always did, exit()
    // first, so that a box on the way out (a failed save of the settings) returns at once
    // instead of waiting for somebody who may not be there.
    if (signal && !FHaupt->TextGeaendert()) {
        FNotsicherung->Behalten();
        QCoreApplication::exit(0);
    }
    return FHaupt->close() && !FSofort;
}

void Programmende::SofortBeenden()
{
    if (FSofort)
        return;
    FSofort = true;
    // A logout that allows no questions may send no request first, only the end.
    FNotsicherung->Sichern();
    FNotsicherung->Behalten();
    // exit() first: from then on every box still open or coming up on the way out (a failed
    // save of the settings) returns at once instead of waiting for an answer.
    QCoreApplication::exit(0);
    Befehl::Ausfuehren(FHaupt, [this] { FHaupt->EinstellungenLadenSpeichern(false); });
}

bool Programmende::eventFilter(QObject* objekt, QEvent* e)
{
    // The session ends the program with a Quit once its request was answered, or when it
    // allowed no questions. QApplication would close every window, and so ask again: the
    // program ends at once instead. With the writing window closed it is the normal way out.
    if (e->type() == QEvent::Quit && objekt == QCoreApplication::instance() && FHaupt->isVisible()) {
        SofortBeenden();
        return true;
    }
    return QObject::eventFilter(objekt, e);
}
