#pragma once
// Formatting of the message table's patterns and of numbers.
#include <QLocale>
#include <QString>
#include <QVariant>
#include <initializer_list>

namespace Formatieren {

// One argument of a pattern: a text for %s, a whole number for %d, a real for %1.2f / %1.4f.
class Arg {
public:
    Arg(const QString& s) : FText(s), FArt(ArtText) { }
    Arg(const char* s) : FText(QString::fromUtf8(s)), FArt(ArtText) { }
    Arg(int n) : FGanz(n), FArt(ArtGanz) { }
    Arg(long n) : FGanz(n), FArt(ArtGanz) { }
    Arg(long long n) : FGanz(n), FArt(ArtGanz) { }
    Arg(unsigned n) : FGanz(n), FArt(ArtGanz) { }
    Arg(double d) : FReal(d), FArt(ArtReal) { }
    Arg(long double d) : FReal(d), FArt(ArtReal) { }

    QString AlsText() const;
    long long AlsGanz() const;
    long double AlsReal() const;

private:
    enum Art { ArtText, ArtGanz, ArtReal };
    QString FText;
    long long FGanz = 0;
    long double FReal = 0;
    Art FArt;
};

// Fills "%s", "%d", "%1.2f", "%1.4f" (and "%%") from left to right in one pass: an inserted
// text is never scanned again, so a file name holding "%1" or "%s" comes out as it is.
// A placeholder without an argument is left as it stands; surplus arguments are ignored.
QString Format(const QString& muster, std::initializer_list<Arg> argumente);

// Whole number with a "." before every group of three digits from the right: 1234567 -> "1.234.567".
QString GanzzahlGruppiert(long long zahl);

// Fixed-point with the decimal separator of the program's locale, rounding half to even:
// Festkomma(0.125, 2) -> "0,12" (German), "0.12" (Swiss German).
QString Festkomma(long double zahl, int stellen);

// The decimal separator Festkomma and "%1.2f"/"%1.4f" write: taken once from the program's
// locale (DatumsNamen::ProgrammLocale) unless set here first.
QChar Dezimaltrenner();
void DezimaltrennerSetzen(const QLocale& locale);

// Rounds to the nearest whole number, a tie going to the even neighbour.
long long RundenGerade(long double zahl);

// Upper case one UTF-16 unit at a time, so that no character turns into two ("ß" stays).
QString ZeichenweiseGross(const QString& s);

// A menu caption that shows a value: the old caption up to the first character of its last
// word (a word being a run of characters other than the blank), then the value, then "...".
QString BeschriftungMitWert(const QString& alteBeschriftung, const QString& wert);

} // namespace Formatieren
