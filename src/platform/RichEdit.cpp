#include "RichEdit.h"

#include "shared/Zeilenumbrueche.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace RichEdit {
QString Text(const QTextDocument* dokument)
{
    QString s = dokument->toRawText();
    for (QChar& c : s)
        if (c == QChar(0x2029) || c == QChar(0x2028))
            c = QLatin1Char('\r');
    return s;
}

QString Text(const QTextEdit* editor) { return Text(editor->document()); }

void TextSetzen(QTextEdit* editor, const QString& text) { editor->setPlainText(NurLf(text)); }

ZeileSpalte Position(const QTextEdit* editor, int position)
{
    const QTextBlock block = editor->document()->findBlock(position);
    ZeileSpalte z;
    if (!block.isValid())
        return z;
    z.Zeile = block.blockNumber();
    z.Spalte = position - block.position();
    return z;
}

void ZeileAnhaengen(QTextEdit* editor, const QString& zeile)
{
    QTextCursor c(editor->document());
    c.movePosition(QTextCursor::End);
    if (!editor->document()->isEmpty())
        c.insertBlock();
    c.insertText(NurLf(zeile));
}
} // namespace RichEdit
