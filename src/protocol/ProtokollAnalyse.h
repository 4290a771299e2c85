#pragma once
// The keystroke log of a run turned into the protocol's three lists: key pairs, words and
// blocks, each aligned into two columns with the milliseconds right-aligned in one slot.
// Pure functions on values; the protocol window holds the result.
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Protokoll {

// The fields of a line: maximal runs of characters other than the blank U+0020. Tabs and
// other control characters belong to a field.
QStringList Felder(QStringView zeile);

// The lines of a text; a final line break adds no empty line, an empty text has none.
QStringList Zeilen(const QString& text);

// The three lists with the 1-based column where the time slot of their aligned lines starts
// (1 for an empty list).
struct ProtokollListen {
    QStringList Tasten;
    int TastenMsPos = 1;
    QStringList Woerter;
    int WoerterMsPos = 1;
    QStringList Bloecke;
    int BloeckeMsPos = 1;
    int BlockNumBreite = 1;
};

// alleS true: names the control keys of the key list in place and aligns it, then builds the
// word list and the block list. alleS false: rebuilds only the block list (the key list must
// have been converted by an earlier call). blockMaxEingabeNum below 1 counts as 1.
void SteuerzeichenInTextUmwandeln(ProtokollListen& listen, bool alleS, int blockMaxEingabeNum);

// The key that begins at index i of s (TasteAb) or ends there (TasteBis): one character, which
// takes two UTF-16 units when it lies beyond 16 bits (an emoji). Outside s, a NUL.
QStringView TasteAb(QStringView s, qsizetype i);
QStringView TasteBis(QStringView s, qsizetype i);

// Whether the first key of a converted key line is a single character, and whether it is Enter.
bool IstEinzelzeichen(QStringView zeile);
bool IstEingabetaste(QStringView zeile);

// The average of the lines' last fields (their times), truncated; 0 for fewer than two lines.
qint64 Durchschnitt(const QStringList& liste);

// The three average lines of the general information.
QStringList DurchschnittZeilen(const ProtokollListen& listen, int blockMaxEingabeNum);

// Where an evaluation report begins in the general information: the position of the blank
// that follows the last line break followed by a blank; 0 when there is none. Each line break
// (CR LF, CR or LF) counts as one position.
int AuswertungSelStart(const QString& allgemeineInfos);

// The general information with a new report in place of an earlier one (or after one empty
// line when there was none). Text and result use CR as the line break.
QString AuswertungEinsetzen(const QString& allgemeineInfos, const QStringList& bericht);

} // namespace Protokoll
