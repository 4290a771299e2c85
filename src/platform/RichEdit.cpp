/*
 * Bridges Qt's two text editors and the program's CR-only text. Reading swaps the raw text's
 * separators for CR one character for one, so offsets in the string match document positions;
 * writing passes text through NurLf and setPlainText. Dokument, Cursor and CursorSetzen try
 * QTextEdit, then QPlainTextEdit, via qobject_cast. Position and ZeileAnhaengen work on QTextEdit
 * blocks, one block per line.
 */
#include "RichEdit.h"

#include "Zeilenumbrueche.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace RichEdit {
QString Text(const QTextDocument* dokument)
{
    QString s = dokument->toRawText();
    // Replaced in place, so the length is kept: "a" U+2029 "b" becomes "a\rb", and position 2 is
    // still 'b'.
    for (QChar& c : s)
        if (c == QChar(0x2029) || c == QChar(0x2028))
            c = QLatin1Char('\r');
    return s;
}

QString Text(const QTextEdit* editor) { return Text(editor->document()); }

QString Text(const QPlainTextEdit* editor) { return Text(editor->document()); }

void TextSetzen(QTextEdit* editor, const QString& text) { editor->setPlainText(NurLf(text)); }

void TextSetzen(QPlainTextEdit* editor, const QString& text) { editor->setPlainText(NurLf(text)); }

QTextDocument* Dokument(const QWidget* editor)
{
    if (const auto* r = qobject_cast<const QTextEdit*>(editor))
        return r->document();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(editor))
        return p->document();
    return nullptr;
}

QTextCursor Cursor(const QWidget* editor)
{
    if (const auto* r = qobject_cast<const QTextEdit*>(editor))
        return r->textCursor();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(editor))
        return p->textCursor();
    return {};
}

void CursorSetzen(QWidget* editor, const QTextCursor& cursor)
{
    if (auto* r = qobject_cast<QTextEdit*>(editor))
        r->setTextCursor(cursor);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(editor))
        p->setTextCursor(cursor);
}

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
    // A new block is started only when the document holds something, so an empty editor gets no
    // leading blank line.
    if (!editor->document()->isEmpty())
        c.insertBlock();
    c.insertText(NurLf(zeile));
}
} // namespace RichEdit
