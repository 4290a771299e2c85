// The corrected text as the emergency copy takes it while it is unsaved.
#include "correction/Vergleich.h"

#include "ui_Vergleich.h"

#include "platform/RichEdit.h"
#include "shared/Anzeige.h"
#include "shared/Dokument.h"
#include "shared/TextDateien.h"

void TVergleichForm::NotkopieVerbinden()
{
    NichtMehrGeaendertMelden(FUi->MenuDateienSpeichern, [this] { emit NichtMehrGeaendert(); });
}

std::optional<Notkopien::Inhalt> TVergleichForm::NotkopieInhalt() const
{
    // A disabled save item means nothing is unsaved, so no copy is taken.
    if (!FUi->MenuDateienSpeichern->isEnabled())
        return std::nullopt;
    const RtfSchrift schrift = AnzeigeRtfSchrift();
    // After a save-as, ".KOR" is appended to the name; the text uses the format of the save
    // dialog's filter index and the display's RTF font.
    return Notkopien::Inhalt{
        FSpeichernUnterS ? FFileName + QStringLiteral(".KOR") : FFileName,
        TextDateiInhalt(RichEdit::Text(RichEdit1), KorrekturSpeicherFormat(DialogSpeichern.FilterIndex), &schrift)};
}
