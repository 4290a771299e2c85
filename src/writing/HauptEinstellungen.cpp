// The writing window's settings: the stored file and the reset command.
#include "platform/Befehl.h"
#include "protocol/Protokoll.h"
#include "shared/ResConst.h"
#include "ui_Haupt.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/Haupt.h"

// Ties the reset command of the Settings menu to its handler; the other settings commands are
// connected elsewhere.
void TForm1::EinstellungenVerbinden()
{
    BefehlVerbinden(FUi->MenuEinstellungenzuruecksetzen, &TForm1::MenuEinstellungenzuruecksetzenClick);
}

// Reads the settings file afresh at each call and hands back only its values, not the rest of what
// the read returns.
TEinstellungen TForm1::GespeicherteEinstellungen() const { return EinstellungenLesen(EinstellungenDateiPfad()).Werte; }

void TForm1::MenuEinstellungenzuruecksetzenClick()
{
    // Resets only on a yes; any other answer leaves every setting as it is.
    if (Plattform::Dialoge().Frage(this, ResConst::Text(65159)) == Antwort::Ja)
        EinstellungenZuruecksetzen();
}

void TForm1::OptionenSetzen(const TEinstellungen& e)
{
    FUi->MenuEinstellungenKorrektur->setChecked(e.Korrektur);
    FUi->MenuEinstellungenPasswortsicherung->setChecked(e.PwSicherung);
    FUi->MenuEinstellungenSounds->setChecked(e.Sounds);
    SetTabulator(e.Tabulator);
    SetSek(1, e.Zeitintervall);
    SetMaxEingabeNum(e.MaxEingabeNum);
}

void TForm1::EinstellungenZuruecksetzen()
{
    // Password, display font and colour, the last folder and the evaluation values stay.
    const TEinstellungen standard;
    // A default-built TEinstellungen supplies the standard values, which are shown in the menus
    // and setters before anything is saved.
    OptionenSetzen(standard);
    // The log window may not exist yet; its block limit is set only when it does.
    if (ProtokollForm)
        ProtokollForm->SetBlockMaxEingabeNum(standard.BlockMaxEingabeNum);
    // Saves the reset state at once, as a password change is saved.
    EinstellungenLadenSpeichern(false);
}
