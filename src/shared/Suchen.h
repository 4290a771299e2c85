#pragma once
// Find and replace on a string, shared by the three windows. Texts are the editors' texts with
// every line break a single CR, so a position here is an editor position.
#include <QList>
#include <QString>
#include <QStringView>
#include <optional>

// Decodes the caret notation of the find and replace boxes: "^^" a caret, "^a" a line break
// (CR, or CR LF with crLf), "^b" a form feed, "^t" a tab (letters in either case), "^" and a
// decimal number 1 to 255 without leading zero the character of that code (the longest
// reading that fits: "^256" is character 25 and "6"). Anything else stays as it is. One pass
// from left to right: a decoded character is never read again, so "^1^50" stays character 1
// followed by "2" and cannot turn into a form feed.
QString SuchTextUmwandeln(const QString& s, bool crLf);

// A replacement as it goes into an editor: decoded, and every line break in it (CR LF, CR or
// LF, typed as codes such as "^13^10") one CR, since an editor counts a break as one position.
QString ErsatzTextUmwandeln(const QString& s);

// The text with its 16-bit units in reverse order.
QString ReverseText(const QString& s);

// The first hit of muster at or after start that ends at or before ende (-1: the text's end),
// or -1; an empty pattern finds nothing. ganzesWort wants no letter, digit or "_" on either
// side of the hit. davor, when given, is the character in front of start as the caller sees
// the text (a null QChar for none); a hit at start is checked against it instead of text.
qsizetype TextSuchenAb(QStringView text, QStringView muster, qsizetype start, bool grossKlein, bool ganzesWort,
                       qsizetype ende = -1, std::optional<QChar> davor = std::nullopt);

struct SuchOptionen {
    bool Abwaerts = true;
    bool GrossKlein = false;
    bool GanzesWort = false;
};

// One search step from the selection: downwards from its end; upwards the nearest hit that
// ends at or before its start (the reversed text searched for the reversed pattern). The
// position of the hit, or -1.
int SuchSchritt(const QString& text, int selStart, int selLaenge, const QString& muster, const SuchOptionen& optionen);

// Which not-found message a failed step shows: true when it began at the start of the text
// going down or at its end going up ("nicht gefunden"), false otherwise ("keinen weiteren").
bool SucheAmTextrandBegonnen(int selStart, int textLaenge, bool abwaerts);

// The occurrences a replace command replaces, as start positions in the unchanged text: the
// first hit at or after ab, and with alle every further hit, each search starting behind the
// text inserted before it (so a replacement holding the pattern is never replaced again, and
// a whole-word check at that point sees the last inserted character).
QList<qsizetype> ErsetzenPositionen(QStringView text, qsizetype ab, QStringView muster, QStringView ersatz,
                                    bool grossKlein, bool ganzesWort, bool alle);

// The text with the pattern-long occurrences at the given ascending positions replaced by
// ersatz, built in one pass.
QString TextMitErsetzungen(QStringView text, const QList<qsizetype>& positionen, qsizetype musterLaenge,
                           QStringView ersatz);

// Where the caret stands after the replacements: behind the last inserted text, counted in
// the new text.
qsizetype CaretNachErsetzungen(const QList<qsizetype>& positionen, qsizetype musterLaenge, qsizetype ersatzLaenge);
