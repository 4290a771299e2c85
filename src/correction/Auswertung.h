#pragma once
// The evaluation of a corrected text: gross keystrokes, the error marks of each kind, errors,
// net keystrokes and the error percentage, and with the protocol's writing duration the net
// keystrokes per minute and the result level; then the report lines written from them.
// Counts, net keystrokes and seconds are 64-bit; nothing wraps and nothing divides by zero.
#include "correction/Auswertungsgrenzen.h"

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>

namespace Auswertung {

struct Werte {
    long long Brutto = 0;
    std::array<long long, 3> Anzahl{}; // error marks of kind 1, 2 and 3
    long long Fehler = 0;              // marks of the kinds that deduct keystrokes
    long long Netto = 0;               // never below 0
    // With the protocol only.
    long long Sekunden = 0;
    long long NettoProMinute = 0;
    int Stufe = 0;
};

// Gross keystrokes (the keystroke rule on the text without its marks), the counts of the
// three kinds, errors and net keystrokes. Line breaks may be CR or CR LF.
Werte Berechnen(const QString& korrigierterText, const TAuswertungsGrenzen& grenzen);
// Adds the writing duration with what follows from it: net keystrokes per minute and the
// result level.
void DauerEinrechnen(Werte& werte, long long sekunden, const TAuswertungsGrenzen& grenzen);

// (net / seconds) x 60 in extended precision, rounded half to even; 0 without seconds.
long long NettoProMinute(long long netto, long long sekunden);

// errors x 100 / gross in extended precision, as the result level compares it; 0 when
// either is 0.
long double Fehlerprozent(long long fehler, long long brutto);
// The error percentage with four decimals as an examiner gets it by hand: the exact quotient
// rounded with a 5 in the fifth place going up (1 in 640 gives "0,1563"), computed from the
// integers, with the program's decimal separator.
QString FehlerprozentText(long long fehler, long long brutto);
// Drops the zeros at the end of a line, but never the one right after the decimal separator:
// "2,5000" becomes "2,5", "0,0000" becomes "0,0".
QString EndNullenEntfernen(const QString& zeile, QChar trenner);

// The report: 17 lines with the protocol, 12 without (then "%0" opens the first line, so the
// report can become one comment of the corrected text).
QStringList BerichtZeilen(const Werte& werte, const TAuswertungsGrenzen& grenzen, bool mitProtokoll,
                          const QDateTime& jetzt);

// The writing duration in seconds read from the general information: the first line that
// has the words of the summary's duration line, the same first word in any letter case and
// two numbers of decimal digits (an optional "+" before them) where the line has its
// minutes and seconds. 0 when no line matches or the numbers do not fit.
long long GeschriebenInSekunden(const QString& allgemeineInfos);

// The report appended to the corrected text as one comment: what to add at the end (a line
// break first unless the text ends with one, the lines, a "%" closing the comment) and where
// the highlight starts, both in the CR-only text.
struct Anhang {
    QString Zusatz;
    int MarkierungVon = 0;
};
Anhang BerichtAnhang(const QString& korrigierterText, const QStringList& bericht);

} // namespace Auswertung
