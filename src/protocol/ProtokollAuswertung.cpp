// The protocol window's part of an evaluation: its general information read and the report
// put in.
#include "Protokoll.h"

#include "ui_Protokoll.h"

#include "platform/RichEdit.h"
#include "protocol/ProtokollAnalyse.h"

QString TProtokollForm::AllgemeineInfos() const { return RichEdit::Text(FUi->RichEdit1); }

void TProtokollForm::AuswertungEinsetzen(const QStringList& bericht)
{
    RichEdit::TextSetzen(FUi->RichEdit1, Protokoll::AuswertungEinsetzen(AllgemeineInfos(), bericht));
    FUi->MenuProtokolldateiSpeichern->setEnabled(true);
}
