// The protocol as the emergency copy takes it while it is unsaved: always as a protocol file,
// which holds the whole protocol and opens again as one.
#include "protocol/Protokoll.h"

#include "ui_Protokoll.h"

#include "protocol/ProtokollDatei.h"
#include "shared/Dokument.h"
#include "shared/TextDateien.h"

void TProtokollForm::NotkopieVerbinden()
{
    NichtMehrGeaendertMelden(FUi->MenuProtokolldateiSpeichern, [this] { emit NichtMehrGeaendert(); });
}

std::optional<Notkopien::Inhalt> TProtokollForm::NotkopieInhalt() const
{
    if (!FUi->MenuProtokolldateiSpeichern->isEnabled())
        return std::nullopt;
    return Notkopien::Inhalt{EndungErsetzen(FFileName, QStringLiteral(".PRO")),
                             Protokoll::ProDateiKodieren(ProtokollText())};
}
