#pragma once
// Our own RTF reader and writer. The reader turns any RTF into plain text and never crashes:
// it works without recursion, keeps at most RtfMaxTiefe group states and allocates no more
// than the input's size in text. The writer sets a whole text in one font.
#include <QByteArray>
#include <QString>

// The font every RTF file the program writes is set in (the display font).
struct RtfSchrift {
    QString Name;
    int Groesse = 10; // points
    bool Fett = false, Kursiv = false, Unterstrichen = false, Durchgestrichen = false;
    quint32 Farbe = 0; // 0xRRGGBB
};

// Groups nested deeper than this are skipped (their text is lost) and the read reports it.
// Real files go a few thousand levels deep; each level costs a few bytes of group state.
constexpr int RtfMaxTiefe = 1000000;

struct RtfLeseErgebnis {
    QString Text;   // paragraphs joined by CR LF; as far as it was read, even on an error
    QString Fehler; // the reason when the document is no RTF or nested too deep, else empty
    // The document's group never closes: the file was cut (a failed save or copy). What was
    // read is only its beginning, so the caller refuses it with a reason of its own.
    bool Unvollstaendig = false;
};

// Reading rules:
// - Text is read from the first "{" up to the brace that closes it; anything after is ignored.
//   Without that brace (a cut file, or a \binN longer than the rest) the read is Unvollstaendig.
// - \par and \row end a paragraph, \line breaks a line: each becomes CR LF, except a
//   paragraph end at the very end of the document (every paragraph of an RTF file ends in
//   one, the last included). \page and \sect end a paragraph that holds text and add no
//   empty line after a paragraph end or a line break (writers put them either way).
// - \tab and a raw tab give a tab; \cell gives a tab between the cells of a row and closes
//   the cell's last paragraph without a break of its own.
// - \'hh is a byte in the code page of the current font (its \fcharsetN or \cpgN in the font
//   table; \deffN before the first \fN) or else of the document (\ansicpgN, \ansi, \mac,
//   \pc, \pca; default Windows-1252), and so is a raw byte above 7F; consecutive bytes are
//   decoded together. \ansicpgN inside the text applies until the next \fN. In a double-byte
//   code page (Japanese, Chinese, Korean) a lead byte and the byte after it are one
//   character, whether that byte is written as \'hh or stands as it is.
// - \uN gives the UTF-16 unit N (negative N counts from 65536) and skips the next \ucN
//   characters (the fallback); a group boundary ends that skip.
// - \~ no-break space, \_ no-break hyphen, \- (optional hyphen) nothing, \\ \{ \} the character;
//   \emdash, \endash, \bullet, the quote words and the space words their characters.
// - Skipped with all their groups: every destination marked \*, the font and colour tables,
//   stylesheet, info, pictures, objects, field instructions, headers, footers, footnotes,
//   list numbers and other tables; \binN skips N raw bytes. A field shows its result. The
//   plain-text stand-in of nested tables (\nonesttables) is skipped: the table itself is read.
// - Raw CR and LF are ignored. Unknown control words are ignored.
RtfLeseErgebnis RtfLesen(const QByteArray& rtf);
inline QString RtfZuText(const QByteArray& rtf) { return RtfLesen(rtf).Text; }

// A valid RTF document of the text in one font (schrift may be null: Arial 10 pt, black).
// Every line break (CR LF, CR or LF) ends a paragraph; RtfZuText gives the text back with
// CR LF breaks. Windows-1252 characters are written as \'hh, all others as \uN.
QByteArray TextZuRtf(const QString& text, const RtfSchrift* schrift);
