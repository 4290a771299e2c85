// The writing window's password protection: the gate in front of the Settings menu, the
// change and protection commands. The correction command asks through PasswortAbfragen too.
#include "platform/Befehl.h"
#include "shared/Anzeige.h"
#include "shared/Fensterhilfen.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"
#include "ui_Haupt.h"
#include "writing/Haupt.h"
#include "writing/PasswortHash.h"
#include "writing/PwAbfragen.h"
#include "writing/PwAendern.h"

#include <QMenuBar>
#include <QTimer>

namespace {
// A password or protection change is saved at once, not at the next save: the examiner has to
// know now whether it holds after a restart. Shows the success text (when there is one) or
// the failure with its reason.
void AenderungSpeichern(TForm1& fenster, ResConst::EinstellungenFehler nichtGespeichert,
                        const QString& gespeichert = QString())
{
    QString fehler;
    if (fenster.EinstellungenLadenSpeichern(false, &fehler)) {
        if (!gespeichert.isEmpty())
            Plattform::Dialoge().Meldung(&fenster, gespeichert);
    } else {
        Plattform::Dialoge().Meldung(&fenster,
                                     ResConst::EinstellungenFehlerText(nichtGespeichert) + QLatin1Char('\n') + fehler,
                                     MeldungsArt::Fehler);
    }
}

} // namespace

void TForm1::PasswortVerbinden()
{
    BefehlVerbinden(FUi->MenuEinstellungenPasswort, &TForm1::MenuEinstellungenPasswortClick);
    BefehlVerbinden(FUi->MenuEinstellungenPasswortsicherung, &TForm1::MenuEinstellungenPasswortsicherungClick);
    connect(FUi->MenuEinstellungen, &QMenu::aboutToShow, this, [this] { MenuEinstellungenClick(); });
    // A pass is good for the one opening the program itself makes right after the password:
    // whatever happens to that opening, the next one asks again.
    connect(FUi->MenuEinstellungen, &QMenu::aboutToHide, this, [this] { FPasswortSchonAbgefragtS = false; });
}

bool TForm1::PasswortAbfragen(bool altesPasswortS)
{
    // The Settings menu asks while the menu bar holds the focus, and the bar forgets whom to
    // give it back to once the prompt takes it: given back here, the focus goes where it was
    // before Alt, not to the bar.
    const auto fokus = FokusMerken(this, MerkActiveControl);
    TPasswortAbfragenForm dialog(this);
    dialog.SetAltesPasswortS(altesPasswortS);
    if (Plattform::Dialoge().Modal(dialog) != QDialog::Accepted)
        return false;
    if (PasswortPruefen(dialog.Eingabe(), FPasswort))
        return true;
    Plattform::Dialoge().Meldung(this, ResConst::Text(65166));
    return false;
}

bool TForm1::PasswortAendern()
{
    TPasswortAendernForm dialog(this);
    if (Plattform::Dialoge().Modal(dialog) != QDialog::Accepted)
        return false;
    // Only the hash is kept, never the password itself.
    FPasswort = PasswortHashen(PasswortTrimmen(dialog.Eingabe()));
    AenderungSpeichern(*this, ResConst::EinstellungenFehler::PasswortNichtGespeichert, ResConst::Text(65167));
    return true;
}

void TForm1::MenuEinstellungenClick()
{
    if (!FUi->MenuEinstellungenPasswortsicherung->isChecked())
        return;
    if (FPasswortSchonAbgefragtS) {
        FPasswortSchonAbgefragtS = false;
        return;
    }
    // A menu cannot be kept from dropping down: it drops down empty, closes, and only after
    // the right password does the program open it again with its items.
    EinstellungenMenueZeigen(false);
    QTimer::singleShot(0, this, [this] {
        FUi->MenuEinstellungen->close();
        Befehl::Ausfuehren(this, [this] {
            const bool akzeptiert = PasswortAbfragen(false);
            EinstellungenMenueZeigen(akzeptiert);
            if (!akzeptiert)
                return;
            FPasswortSchonAbgefragtS = true;
            // The empty drop-down had no size, and Qt keeps a window once shown at size zero
            // marked as off the screen: the reopened menu would count as open without ever
            // appearing, its title only highlighted.
            FUi->MenuEinstellungen->setAttribute(Qt::WA_OutsideWSRange, false);
            // As after Alt+E, so that a screen reader reads the window, the bar and an item.
            MenueWieMitAltOeffnen(menuBar(), FUi->MenuEinstellungen, [this](bool offen) {
                if (!offen)
                    FPasswortSchonAbgefragtS = false;
            });
        });
    });
}

void TForm1::EinstellungenMenueZeigen(bool zeigen)
{
    for (QAction* a : FUi->MenuEinstellungen->actions())
        a->setVisible(zeigen);
}

void TForm1::MenuEinstellungenPasswortClick()
{
    // With protection on the user has just passed the gate; without a password there is
    // nothing to ask.
    if (!FUi->MenuEinstellungenPasswortsicherung->isChecked() && !FPasswort.isEmpty() && !PasswortAbfragen(true))
        return;
    PasswortAendern();
}

void TForm1::MenuEinstellungenPasswortsicherungClick()
{
    // The item has already turned its check mark over.
    if (!FUi->MenuEinstellungenPasswortsicherung->isChecked()) {
        AenderungSpeichern(*this, ResConst::EinstellungenFehler::SicherungNichtGespeichert); // without a question
        return;
    }
    if (FPasswort.isEmpty()) {
        FUi->MenuEinstellungenPasswortsicherung->setChecked(false);
        Plattform::Dialoge().Meldung(
            this, Formatieren::Format(ResConst::Text(65161),
                                      {FUi->MenuEinstellungen->title(), FUi->MenuEinstellungenPasswort->text()}));
        return;
    }
    if (Plattform::Dialoge().Frage(this, ResConst::Text(65160)) == Antwort::Nein)
        FUi->MenuEinstellungenPasswortsicherung->setChecked(false);
    else
        AenderungSpeichern(*this, ResConst::EinstellungenFehler::SicherungNichtGespeichert);
}
