// Find and replace of the writing window: always in its one editor. While a run is armed or
// running the dialogs' fields take only typed text; replacing is for a running run with
// corrections, so the replace dialog closes at the stop.
#include "shared/Anzeige.h"
#include "shared/SuchenErsetzen.h"
#include "ui_Haupt.h"
#include "writing/Haupt.h"
#include "writing/SchreibEditor.h"

void TForm1::SuchenVerbinden()
{
    TSuchenErsetzen::Anbindung a;
    a.Fenster = this;
    a.Gesucht = [this]() -> QTextEdit* { return RichEdit; };
    a.Ziel = RichEdit;
    a.Suchen = FUi->MenuBearbeitenSuchen;
    a.Weitersuchen = FUi->MenuBearbeitenWeitersuchen;
    a.Ersetzen = FUi->MenuBearbeitenErsetzen;
    a.Weiterersetzen = FUi->MenuBearbeitenWeiterersetzen;
    a.SchonGesuchtS = &SchonGesuchtS;
    a.SchonErsetztS = &SchonErsetztS;
    a.SuchTextGefundenS = &SuchTextGefundenS;
    a.SuchMeldungS = &SuchMeldungS;
    a.SuchenS = &SuchenS;
    a.Merken = [this] { MerkActiveControl = ::ActiveControl(this); };
    a.Zurueck = [this] { SetActiveControl(); };
    a.MenuesAktualisieren = [this] { BearbeitenAktualisieren(); };
    a.EinfuegenGesperrt = [this] { return FLauf.StartS(); };
    auto* suchen = new TSuchenErsetzen(a);
    // The stop command is available exactly while a run is armed or running.
    connect(FUi->MenuAktionSchreibenBeenden, &QAction::enabledChanged, suchen,
            &TSuchenErsetzen::EinfuegenSperreAbgleichen);
}
