// Find in the protocol window: in the general information or the list, whichever has the
// focus; the title field is not searched and nothing is replaced.
#include "protocol/Protokoll.h"

#include "ui_Protokoll.h"

#include "platform/ZeilenListe.h"
#include "shared/SuchenErsetzen.h"

void TProtokollForm::SuchenVerbinden()
{
    TSuchenErsetzen::Anbindung a;
    a.Fenster = this;
    a.Gesucht = [this]() -> QWidget* {
        QWidget* feld = AktivesFeld();
        // A search covers the whole view, also while a long one is still filling.
        if (feld == FUi->RichEdit2)
            FListe->Vervollstaendigen();
        return Tag(feld) > 0 ? feld : nullptr;
    };
    a.Weitersuchen = FUi->MenuBearbeitenWeitersuchen; // "Suchen..." runs through MenuBearbeitenSuchenClick
    a.SchonGesuchtS = &SchonGesuchtS;
    a.Merken = [this] { MerkActiveControl = AktivesFeld(); };
    a.Zurueck = [this] { SetActiveControl(); };
    FSuchen = new TSuchenErsetzen(a);
}
