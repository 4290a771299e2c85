// The correction window prints the editor that has the focus.
#include "Vergleich.h"

#include "platform/Befehl.h"
#include "shared/Anzeige.h"
#include "shared/Drucken.h"
#include "ui_Vergleich.h"

void TVergleichForm::DruckenVerbinden()
{
    connect(FUi->MenuDateienDrucken, &QAction::triggered, this,
            [this] { Befehl::Ausfuehren(this, [this] { MenuDateienDruckenClick(); }); });
}

void TVergleichForm::MenuDateienDruckenClick()
{
    QWidget* fokus = FokusSteuerelement();
    const int tag = TagVon(fokus);
    TVergleichRichEdit* editor = EditorMitTag(tag);
    if (!editor)
        return;
    // The job is named after the corrected text or the template, whichever is printed.
    const QString name = tag == 1 ? FFileName : FOriFileName;
    const auto fokusZurueck = FokusMerken(this, MerkActiveControl);
    DokumentDrucken(this, *editor->document(), name);
}
