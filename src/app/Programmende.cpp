#include "Programmende.h"

#include "Notsicherung.h"
#include "correction/Vergleich.h"
#include "platform/Befehl.h"
#include "protocol/Protokoll.h"
#include "writing/Haupt.h"

#include <QApplication>
#include <QEvent>
#include <QScopeGuard>
#include <QSessionManager>

#include <utility>

bool QtSitzung::InteraktionErlaubt() { return FManager.allowsInteraction(); }
void QtSitzung::Abbrechen() { FManager.cancel(); }
void QtSitzung::Freigeben() { FManager.release(); }

namespace {
// The protocol and correction windows are documents shown modally: the route closes them with
// their own question. Every other modal window is a question or dialog the user is answering.
bool IstDokumentFenster(const QWidget* fenster) { return fenster == ProtokollForm || fenster == VergleichForm; }
} // namespace

Programmende::Programmende(TForm1* haupt, Notsicherung* sicherung)
    : QObject(haupt), FHaupt(haupt), FSicherung(sicherung)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void Programmende::SignalEmpfangen()
{
    // The copies first: whatever comes next, nothing typed depends on an answer.
    const bool ungesichert = FSicherung->Sichern();
    // Nothing to lose, a start-up not yet over, or a second signal while a question is open
    // (the user is not there to answer it): nobody is asked.
    if (!ungesichert || !FGestartet || FFragenOffen || FWartet || FSofort) {
        SofortBeenden();
        return;
    }
    SignalWeiterfuehren();
}

void Programmende::SignalWeiterfuehren()
{
    switch (FensterSchliessen(true)) {
    case Ausgang::Geschlossen: QCoreApplication::exit(0); break;
    case Ausgang::DialogOffen: DialogAbwarten(); break;
    case Ausgang::Abgebrochen: break;
    }
}

void Programmende::DialogAbwarten()
{
    FWartet = true;
    // Hidden (eventFilter) or deleted: looked at again from the event loop, once whatever
    // asked has its answer.
    connect(FDialog, &QObject::destroyed, this, &Programmende::Fortsetzen,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
}

void Programmende::Fortsetzen()
{
    // The answer may have ended the program (Alt+F4's question answered "Nein") or opened the
    // next dialog (the save dialog after "Ja"), which is waited for in turn. Otherwise the
    // remaining questions come, the one answered with "Abbrechen" asked again.
    if (!std::exchange(FWartet, false) || FSofort || !FHaupt->isVisible())
        return;
    SignalWeiterfuehren();
}

void Programmende::AbmeldungAnfragen(ISitzung& sitzung)
{
    // The copies first, with or without leave to ask.
    const bool ungesichert = FSicherung->Sichern();
    // Nothing to lose, or questions of an earlier request already open: nothing is added, and
    // the session ends the program at once with its Quit.
    if (!ungesichert || !FGestartet || FFragenOffen || FWartet || FSofort || !sitzung.InteraktionErlaubt())
        return;
    // Once the writing window is closed the program ends by itself, as after Alt+F4; the
    // session manager still gets the answer first. A dialog the user has open stays, and the
    // logout stops there: the program is not ended from under it.
    if (FensterSchliessen(false) != Ausgang::Geschlossen)
        sitzung.Abbrechen();
    sitzung.Freigeben();
}

Programmende::Ausgang Programmende::FensterSchliessen(bool signal)
{
    FFragenOffen = true;
    const auto zurueck = qScopeGuard([this] { FFragenOffen = false; });
    // The top one first: a window below a modal one cannot be closed while it is open. Closing
    // only marks a window's event loop to end; the loops unwind once this request is dealt
    // with.
    while (const QPointer<QWidget> modal = QApplication::activeModalWidget()) {
        // Never closed from under the user: with its close under way, a document window has
        // its own question on top, and close() would only answer true.
        if (!IstDokumentFenster(modal)) {
            FDialog = modal;
            return Ausgang::DialogOffen;
        }
        if (!modal->close() || FSofort || (modal && modal->isVisible()))
            return Ausgang::Abgebrochen;
    }
    // Nothing more to ask: a signal ends the program from here on as it always did, exit()
    // first, so that a box on the way out (a failed save of the settings) returns at once
    // instead of waiting for somebody who may not be there.
    if (signal && !FHaupt->TextGeaendert()) {
        FSicherung->Behalten();
        QCoreApplication::exit(0);
    }
    return FHaupt->close() && !FSofort ? Ausgang::Geschlossen : Ausgang::Abgebrochen;
}

void Programmende::SofortBeenden()
{
    if (FSofort)
        return;
    FSofort = true;
    // A logout that allows no questions may send no request first, only its Quit.
    FSicherung->Sichern();
    FSicherung->Behalten();
    // exit() first: from then on every box still open or coming up on the way out (a failed
    // save of the settings) returns at once instead of waiting for an answer.
    QCoreApplication::exit(0);
    if (FGestartet)
        Befehl::Ausfuehren(FHaupt, [this] { FHaupt->EinstellungenLadenSpeichern(false); });
}

bool Programmende::eventFilter(QObject* objekt, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Quit:
        // The session ends the program with a Quit once its request was answered, or when it
        // allowed no questions. QApplication would close every window, and so ask again: the
        // program ends at once instead. With the writing window closed it is the normal way out.
        if (objekt == QCoreApplication::instance() && FHaupt->isVisible()) {
            SofortBeenden();
            return true;
        }
        break;
    case QEvent::Hide:
        if (e->spontaneous())
            break;
        // The writing window closes while a request is under way, the user's own Alt+F4
        // included: the program ends through it, and the copies of what stays unsaved remain.
        if (objekt == FHaupt && (FFragenOffen || FWartet))
            FSicherung->Behalten();
        else if (FWartet && objekt == FDialog)
            QMetaObject::invokeMethod(this, &Programmende::Fortsetzen, Qt::QueuedConnection);
        break;
    default: break;
    }
    return QObject::eventFilter(objekt, e);
}
