// The typed text as the emergency copy takes it while it is unsaved.
#include "writing/Haupt.h"

#include "ui_Haupt.h"

#include "shared/Anzeige.h"
#include "shared/Dokument.h"
#include "shared/TextDateien.h"

void TForm1::NotkopieVerbinden()
{
    // Bound to the save command's item, whose enabled state NotkopieInhalt reads as the mark of
    // unsaved text.
    NichtMehrGeaendertMelden(FUi->MenuDateiSpeichern, [this] { emit NichtMehrGeaendert(); });
}

std::optional<Notkopien::Inhalt> TForm1::NotkopieInhalt() const
{
    // A disabled save command means nothing unsaved, so there is no copy.
    if (!FUi->MenuDateiSpeichern->isEnabled())
        return std::nullopt;
    const quint8 format = DokumentSpeicherFormat(DialogSpeichern.FilterIndex);
    const RtfSchrift schrift = AnzeigeRtfSchrift();
    const QString endung = format == tffRtf ? QStringLiteral(".RTF") : QStringLiteral(".TXT");
    // Only a save-as run gets an extension, for example "Brief" in RTF becomes "Brief.RTF".
    return Notkopien::Inhalt{SpeichernUnterS ? FFileName + endung : FFileName,
                             TextDateiInhalt(EditorText(), format, &schrift)};
}
