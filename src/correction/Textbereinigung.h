#pragma once
// Normalisation of an editor's text and removal of marks, as pure functions on the CR-only
// text (one character per line break, so an index is the editor position). Both return the
// edits one by one, so the window can make them in its editor and keep the formatting of
// everything else.
#include <QList>
#include <QString>

// Replace Laenge characters at Position (in the text as it stands at this step) by Text.
struct TTextAenderung {
    qsizetype Position = 0;
    qsizetype Laenge = 0;
    QString Text;
    bool operator==(const TTextAenderung&) const = default;
};

namespace Textbereinigung {

// The edits of the normalisation, in the order they are made: typographic double quotes
// („ and “) become straight ones, the ellipsis becomes three full stops, a blank before a
// line end goes (one per normalisation), then trailing characters up to U+0020 are cut and
// a text that is not blank ends with exactly one CR; a blank text becomes empty.
QList<TTextAenderung> TextBereinigen(const QString& text);

// Makes the edits on a copy of the text.
QString Anwenden(QString text, const QList<TTextAenderung>& aenderungen);

struct TMarkenLoeschung {
    QString Text;                      // the text without the removed spans
    QList<TTextAenderung> Loeschungen; // the spans, back to front, positions in the original text
    int Anzahl = 0;                    // how many spans were removed
};

// Removes every error mark (a "%" followed by a digit 1-9, up to the next "%") or every comment
// ("%0" up to the next "%"). The text is walked by the rule of TextOhneMarken: a span of the
// other kind is passed over whole, and a "%" that closes a span never opens another, so typed
// text behind a comment is never taken for a mark. A span without its closing "%" runs to the
// end of the text.
TMarkenLoeschung MarkenLoeschen(const QString& text, bool fehlermarken);

} // namespace Textbereinigung
