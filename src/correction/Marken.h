#pragma once
// Marks in a corrected text are ordinary characters: an error mark is "%1%", "%2%" or "%3%",
// a comment runs from "%0" to the next "%". These routines read them and apply the keystroke
// rule. All of them work on UTF-16 code units and accept CR LF or CR line breaks.
#include <QString>
#include <array>

// The text without its marks, line breaks as single CRs. A mark opens at a "%" followed by a
// digit 0-9 and ends at the next "%" (both dropped, with everything between); a mark that is
// never closed takes the rest of the text. Any other "%" stays.
QString TextOhneMarken(const QString& text);

// Number of error marks of kind 1, 2 and 3 ([0] is kind 1), read by the same walk as
// TextOhneMarken: a "%" that closes a mark never opens another. Comments and marks with the
// digits 4 to 9 count nowhere.
std::array<int, 3> FehlermarkenZaehlen(const QString& text);

// Keystrokes of one code unit: 0 for LF, 1 for what a single key of a German keyboard types
// (Tab, CR, blank, # + , - . < 0-9 a-z ß ä ö ü), 2 for everything else.
int AnschlagWert(QChar zeichen);

// The text without its trailing characters of code 32 or below (blanks, tabs, line breaks
// and other control characters).
QString RechtsTrimmen(const QString& text);

// Keystrokes a text stands for: control characters and blanks at the end are dropped, CR LF
// counts as one CR, then the code units are added up by AnschlagWert.
int AnschlaegeZaehlen(const QString& text);
