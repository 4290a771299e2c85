// Find and replace of the correction window: finds in the active editor, replaces in the
// corrected text while that has the focus; the template taking it closes the replace dialog.
#include "correction/Vergleich.h"
#include "shared/SuchenErsetzen.h"
#include "ui_Vergleich.h"

void TVergleichForm::SuchenVerbinden()
{
    TSuchenErsetzen::Anbindung a;
    a.Fenster = this;
    a.Gesucht = [this]() -> QTextEdit* { return EditorMitTag(TagVon(FokusSteuerelement())); };
    a.Ziel = RichEdit1;
    a.Suchen = FUi->MenuBearbeitenSuchen;
    a.Weitersuchen = FUi->MenuBearbeitenWeitersuchen;
    a.Ersetzen = FUi->MenuBearbeitenErsetzen;
    a.Weiterersetzen = FUi->MenuBearbeitenWeiterersetzen;
    a.SchonGesuchtS = &FSchonGesuchtS;
    a.SchonErsetztS = &FSchonErsetztS;
    a.Merken = [this] { MerkActiveControl = FokusSteuerelement(); };
    a.Zurueck = [this] { SetActiveControl(); };
    a.MenuesAktualisieren = [this] { MenuesAktualisieren(); };
    new TSuchenErsetzen(a);
}
