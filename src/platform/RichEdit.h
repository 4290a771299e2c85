#pragma once
// The rich edit's text as the program's routines see it: a line break is one position and
// is a carriage return. QTextDocument already counts a break as one position; its raw text
// uses U+2029 (paragraph) and U+2028 (line break), which become CR here. Never use
// toPlainText(): it turns U+00A0 into a blank.
#include <QString>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;
class QTextEdit;
class QWidget;

namespace RichEdit {
QString Text(const QTextDocument* dokument);
QString Text(const QTextEdit* editor);
QString Text(const QPlainTextEdit* editor);
// Sets plain text (never interpreted as HTML); CR LF, CR and LF all become one break.
void TextSetzen(QTextEdit* editor, const QString& text);
void TextSetzen(QPlainTextEdit* editor, const QString& text);
// Either kind of text editor (a plain one lays out long lists in linear time): its document,
// cursor and cursor setter; nullptr / a null cursor for any other control.
QTextDocument* Dokument(const QWidget* editor);
QTextCursor Cursor(const QWidget* editor);
void CursorSetzen(QWidget* editor, const QTextCursor& cursor);
// 0-based line and column of a position, counted in the CR-only string.
struct ZeileSpalte {
    int Zeile = 0;
    int Spalte = 0;
};
ZeileSpalte Position(const QTextEdit* editor, int position);
} // namespace RichEdit

namespace RichEdit {
// Appends one line as plain text (never read as HTML) after the last line; into an empty
// editor it becomes the first line.
void ZeileAnhaengen(QTextEdit* editor, const QString& zeile);
} // namespace RichEdit
