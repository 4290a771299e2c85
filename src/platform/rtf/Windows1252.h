#pragma once
// The ANSI code page of German Windows (Windows-1252), done by table: the ICU converter
// writes 0x1A for a character it cannot hold, where the program writes "?".
#include <QByteArray>
#include <QString>

namespace Windows1252 {
// Every byte has a character; the five bytes without one (81, 8D, 8F, 90, 9D) become the
// control characters of the same number, as Windows does.
QString ZuText(const char* daten, qsizetype laenge);
inline QString ZuText(const QByteArray& daten) { return ZuText(daten.constData(), daten.size()); }
// The byte of a character, or -1 when the code page has none.
int Byte(char16_t zeichen);
// A character the code page cannot hold becomes one "?" (a surrogate pair too).
QByteArray AusText(const QString& text);
} // namespace Windows1252
