/*
 * Formats numbers and texts in German conventions: a small printf-like Format over tagged Arg
 * values, integers grouped with dots, and fixed-point numbers that round half to even. The decimal
 * separator is cached once from the locale. Festkomma serves both Arg::AlsText and %1.Nf, so every
 * real shown takes the same rounding and separator.
 */
#include "Formatieren.h"

#include "DatumsNamen.h"

#include <cmath>
#include <cfenv>
#include <vector>

namespace Formatieren {

QString Arg::AlsText() const
{
    switch (FArt) {
    case ArtText: return FText;
    case ArtGanz: return QString::number(FGanz);
    // A real shown as text gets two decimals: 3.14159 gives "3,14" with a comma separator.
    case ArtReal: return Festkomma(FReal, 2);
    }
    return {};
}

long long Arg::AlsGanz() const
{
    switch (FArt) {
    case ArtGanz: return FGanz;
    // Rounds half to even: 2.5 gives 2 and 3.5 gives 4.
    case ArtReal: return RundenGerade(FReal);
    // Text that is not a whole number gives 0.
    case ArtText: return FText.toLongLong();
    }
    return 0;
}

long double Arg::AlsReal() const
{
    switch (FArt) {
    case ArtReal: return FReal;
    case ArtGanz: return static_cast<long double>(FGanz);
    case ArtText: return FText.toDouble();
    }
    return 0;
}

QString Format(const QString& muster, std::initializer_list<Arg> argumente)
{
    const std::vector<Arg> args(argumente);
    std::size_t naechstes = 0;
    QString ergebnis;
    ergebnis.reserve(muster.size() + 32);
    const qsizetype n = muster.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = muster.at(i);
        // A lone % at the end is copied as it stands; so is % before an unknown letter, through
        // the last step.
        if (c != QLatin1Char('%') || i + 1 >= n) {
            ergebnis += c;
            continue;
        }
        const QChar f = muster.at(i + 1);
        if (f == QLatin1Char('%')) {
            ergebnis += QLatin1Char('%');
            ++i;
            continue;
        }
        // Once the arguments run out, further %s and %d stay in the text: "%s und %s" with one
        // argument "A" gives "A und %s".
        if ((f == QLatin1Char('s') || f == QLatin1Char('d')) && naechstes < args.size()) {
            const Arg& a = args[naechstes++];
            ergebnis += (f == QLatin1Char('s')) ? a.AlsText() : QString::number(a.AlsGanz());
            ++i;
            continue;
        }
        // %1.2f and %1.4f
        if (f == QLatin1Char('1') && i + 4 < n && muster.at(i + 2) == QLatin1Char('.') && muster.at(i + 3).isDigit()
            && muster.at(i + 4) == QLatin1Char('f') && naechstes < args.size()) {
            // The single digit after "%1." is the number of decimals: 0.125 with "%1.2f" scales to
            // 12.5, rounds to 12 and gives "0,12".
            ergebnis += Festkomma(args[naechstes++].AlsReal(), muster.at(i + 3).digitValue());
            // Moves i onto the 'f'; the loop's ++i then passes it.
            i += 4;
            continue;
        }
        ergebnis += c;
    }
    return ergebnis;
}

QString GanzzahlGruppiert(long long zahl)
{
    const bool negativ = zahl < 0;
    // Work on the unsigned magnitude so the smallest value does not overflow.
    unsigned long long betrag =
        negativ ? 0ULL - static_cast<unsigned long long>(zahl) : static_cast<unsigned long long>(zahl);
    const QString ziffern = QString::number(betrag);
    QString s;
    const qsizetype len = ziffern.size();
    for (qsizetype i = 0; i < len; ++i) {
        // Puts a dot wherever a multiple of three digits remains to the right: 1234567 gives
        // "1.234.567".
        if (i > 0 && (len - i) % 3 == 0)
            s += QLatin1Char('.');
        s += ziffern.at(i);
    }
    return negativ ? QLatin1Char('-') + s : s;
}

long long RundenGerade(long double zahl)
{
    // The rounding mode is saved and restored, so the caller's floating-point environment is
    // unchanged; nearbyintl under FE_TONEAREST rounds halves to even.
    const int alt = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const long double r = std::nearbyintl(zahl);
    std::fesetround(alt);
    return static_cast<long long>(r);
}

namespace {
QChar& TrennerSpeicher()
{
    static QChar trenner;
    return trenner;
}
} // namespace

void DezimaltrennerSetzen(const QLocale& locale)
{
    const QString punkt = locale.decimalPoint();
    // A separator of more than one character, or none, falls back to a comma.
    TrennerSpeicher() = punkt.size() == 1 ? punkt.front() : QLatin1Char(',');
}

QChar Dezimaltrenner()
{
    // A null QChar means the separator was never set, so the first use takes it from the program
    // locale.
    if (TrennerSpeicher().isNull())
        DezimaltrennerSetzen(DatumsNamen::ProgrammLocale());
    return TrennerSpeicher();
}

QString Festkomma(long double zahl, int stellen)
{
    // NaN and the infinities print as "0".
    if (!std::isfinite(zahl))
        return QStringLiteral("0");
    long double faktor = 1;
    for (int i = 0; i < stellen; ++i)
        faktor *= 10;
    const long long skaliert = RundenGerade(zahl * faktor);
    // The sign is taken after rounding, so -0.004 with two places rounds to 0 and prints "0,00"
    // without a minus.
    const bool negativ = skaliert < 0;
    const unsigned long long betrag =
        negativ ? 0ULL - static_cast<unsigned long long>(skaliert) : static_cast<unsigned long long>(skaliert);
    QString ziffern = QString::number(betrag);
    if (stellen > 0) {
        // Padding keeps a digit before the separator: 5 with two places becomes "005", then
        // "0,05".
        while (ziffern.size() <= stellen)
            ziffern.prepend(QLatin1Char('0'));
        ziffern.insert(ziffern.size() - stellen, Dezimaltrenner());
    }
    return negativ ? QLatin1Char('-') + ziffern : ziffern;
}

QString ZeichenweiseGross(const QString& s)
{
    QString r = s;
    // Each UTF-16 unit is uppercased on its own, so the length never changes and "ß" stays "ß".
    for (QChar& c : r)
        c = c.toUpper();
    return r;
}

QString BeschriftungMitWert(const QString& alteBeschriftung, const QString& wert)
{
    // Find the start of the last word; without any word the caption is just the value.
    qsizetype ende = alteBeschriftung.size();
    // For "Breite 10 " with value "12", the trailing space is skipped, the word "10" is dropped,
    // and the result is "Breite 12...".
    while (ende > 0 && alteBeschriftung.at(ende - 1) == QLatin1Char(' '))
        --ende;
    qsizetype anfang = ende;
    while (anfang > 0 && alteBeschriftung.at(anfang - 1) != QLatin1Char(' '))
        --anfang;
    return alteBeschriftung.left(anfang) + wert + QStringLiteral("...");
}

} // namespace Formatieren
