/*
 * Turns a corrected text into evaluation values and report lines, and reads the writing duration
 * back from the general information text. Berechnen counts keystrokes and marks, DauerEinrechnen
 * adds what depends on the duration, BerichtZeilen formats the values, and BerichtAnhang wraps the
 * lines so they can be appended to the text. The printed error percentage is computed in 128-bit
 * integers, while the result level uses the long double percentage.
 */
#include "Auswertung.h"

#include "protocol/ProtokollAnalyse.h"
#include "shared/DatumsNamen.h"
#include "shared/Formatieren.h"
#include "correction/Marken.h"
#include "shared/ResConst.h"
#include "shared/TextDateien.h"

#include <limits>
#include <optional>

namespace Auswertung {

using Formatieren::Format;
using Formatieren::GanzzahlGruppiert;

Werte Berechnen(const QString& korrigierterText, const TAuswertungsGrenzen& grenzen)
{
    Werte w;
    w.Brutto = AnschlaegeZaehlen(TextOhneMarken(korrigierterText));
    const std::array<int, 3> anzahl = FehlermarkenZaehlen(korrigierterText);
    w.Netto = w.Brutto;
    // k runs from 1 to 3 because the limits are indexed by kind, while the counts and Anzahl are
    // 0-based. Example: gross 1000, two kind-1 marks at 25 and three kind-2 marks at 10 give net
    // 1000 - 50 - 30 = 920. Kind-3 marks with deduction 0 are counted in Anzahl but not in Fehler.
    for (int k = 1; k <= 3; ++k) {
        const long long abzug = grenzen.GetFehlerZeichenabzug(k);
        const long long n = anzahl[k - 1];
        w.Anzahl[k - 1] = n;
        if (abzug > 0)
            w.Fehler += n;
        // Each product fits in 64 bits; stopping at 0 keeps a huge deduction from wrapping
        // into a positive net.
        const long long weg = abzug * n;
        w.Netto = weg >= w.Netto ? 0 : w.Netto - weg;
    }
    return w;
}

long long NettoProMinute(long long netto, long long sekunden)
{
    if (sekunden <= 0)
        return 0;
    // Example: net 920 over 600 seconds is about 1.533 per second, which times 60 gives 92.
    const long double proSekunde = static_cast<long double>(netto) / static_cast<long double>(sekunden);
    return Formatieren::RundenGerade(proSekunde * 60.0L);
}

long double Fehlerprozent(long long fehler, long long brutto)
{
    if (fehler <= 0 || brutto <= 0)
        return 0;
    return static_cast<long double>(fehler * 100) / static_cast<long double>(brutto);
}

void DauerEinrechnen(Werte& werte, long long sekunden, const TAuswertungsGrenzen& grenzen)
{
    werte.Sekunden = sekunden;
    werte.NettoProMinute = NettoProMinute(werte.Netto, sekunden);
    // Without seconds the net per minute is 0, which is below any positive net limit and so gives
    // level 5.
    werte.Stufe = grenzen.ErgebnisStufeBerechnen(werte.NettoProMinute, Fehlerprozent(werte.Fehler, werte.Brutto));
}

QString FehlerprozentText(long long fehler, long long brutto)
{
    // Ten-thousandths of a percent: fehler x 10^6 / brutto, half up, in 128 bits so no count
    // can overflow it.
    unsigned __int128 zehntausendstel = 0;
    if (fehler > 0 && brutto > 0) {
        const unsigned __int128 zaehler = static_cast<unsigned __int128>(fehler) * 1000000U;
        const unsigned __int128 nenner = static_cast<unsigned __int128>(brutto);
        // Adding half the divisor before dividing rounds half up. Example: 5 errors in 1000 give
        // (10,000,000 + 1000) / 2000 = 5000, so the whole part is 0 and the fraction 5000.
        zehntausendstel = (2 * zaehler + nenner) / (2 * nenner);
    }
    QString ganz;
    unsigned __int128 rest = zehntausendstel / 10000;
    do {
        ganz.prepend(QChar(u'0' + static_cast<char16_t>(rest % 10)));
        rest /= 10;
    } while (rest > 0);
    // The fraction is padded to four digits, so 5 ten-thousandths become 0005.
    const QString bruch = QStringLiteral("%1").arg(static_cast<int>(zehntausendstel % 10000), 4, 10, QLatin1Char('0'));
    return ganz + Formatieren::Dezimaltrenner() + bruch;
}

QString EndNullenEntfernen(const QString& zeile, QChar trenner)
{
    qsizetype ende = zeile.size();
    // The whole line is trimmed, so only zeros that end the formatted line are removed. Stopping
    // at the character after the separator keeps one decimal.
    while (ende > 1 && zeile.at(ende - 1) == QLatin1Char('0') && zeile.at(ende - 2) != trenner)
        --ende;
    return zeile.left(ende);
}

QStringList BerichtZeilen(const Werte& w, const TAuswertungsGrenzen& grenzen, bool mitProtokoll, const QDateTime& jetzt)
{
    QStringList z;
    const QString titel = ResConst::Text(65044);
    z << (mitProtokoll ? titel : QStringLiteral("%0") + titel);
    z << DatumsNamen::DatumFormatieren(ResConst::Text(65143), jetzt.date());
    z << Format(ResConst::Text(65045), {DatumsNamen::ZeitFormatieren(jetzt.time())});
    for (int k = 1; k <= 3; ++k)
        z << Format(ResConst::Text(65052), {k, QString::number(grenzen.GetFehlerZeichenabzug(k))});
    if (mitProtokoll)
        z << Format(ResConst::Text(65146), {w.Sekunden / 60, w.Sekunden % 60});
    for (int k = 1; k <= 3; ++k)
        z << Format(ResConst::Text(65046), {k, GanzzahlGruppiert(w.Anzahl[k - 1])});
    z << Format(ResConst::Text(65150), {GanzzahlGruppiert(w.Brutto)});
    z << Format(ResConst::Text(65047), {GanzzahlGruppiert(w.Netto)});
    if (mitProtokoll) {
        z << Format(ResConst::Text(65048), {GanzzahlGruppiert(w.NettoProMinute)});
        z << Format(ResConst::Text(65050), {QString::number(grenzen.NettoanschlagsUntergrenze())});
    }
    // The percentage is formatted from the integers, not through a binary fraction.
    QString fehlerprozent = ResConst::Text(65049);
    // The message's fixed-point placeholder becomes a string placeholder, so the text from
    // FehlerprozentText goes in unchanged.
    fehlerprozent.replace(QStringLiteral("%1.4f"), QStringLiteral("%s"));
    z << EndNullenEntfernen(Format(fehlerprozent, {FehlerprozentText(w.Fehler, w.Brutto)}),
                            Formatieren::Dezimaltrenner());
    if (mitProtokoll) {
        z << Format(ResConst::Text(65051), {grenzen.FehlerprozentObergrenze()});
        // A level outside 1 to 5, such as the 0 of values without a duration, shows the text of
        // level 5.
        z << Format(ResConst::Text(65053), {ResConst::ErgebnisTexte[w.Stufe >= 1 && w.Stufe <= 5 ? w.Stufe : 5]});
    }
    return z;
}

namespace {

// Decimal digits with an optional "+" in front; nothing that does not fit in 64 bits.
std::optional<long long> DauerZahl(const QString& wort)
{
    QStringView s(wort);
    if (s.startsWith(QLatin1Char('+')))
        s = s.mid(1);
    if (s.isEmpty())
        return std::nullopt;
    long long wert = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        const int ziffer = c.unicode() - u'0';
        // Checks before multiplying that wert x 10 + ziffer stays within the largest long long, so
        // an over-long number is refused instead of wrapping.
        if (wert > (std::numeric_limits<long long>::max() - ziffer) / 10)
            return std::nullopt;
        wert = wert * 10 + ziffer;
    }
    return wert;
}

} // namespace

long long GeschriebenInSekunden(const QString& allgemeineInfos)
{
    // The positions of the two numbers come from the message text the summary is written with.
    const QStringList muster = Protokoll::Felder(ResConst::Text(65146));
    qsizetype minutenPos = -1;
    qsizetype sekundenPos = -1;
    // The first two fields that start with "%" are the minutes and the seconds. For the fields
    // word, %, word, %, word they are positions 1 and 3.
    for (qsizetype i = 0; i < muster.size(); ++i) {
        if (!muster[i].startsWith(QLatin1Char('%')))
            continue;
        if (minutenPos < 0)
            minutenPos = i;
        else if (sekundenPos < 0)
            sekundenPos = i;
    }
    if (muster.isEmpty() || sekundenPos < 0)
        return 0;
    const QString erstesWort = Formatieren::ZeichenweiseGross(muster.first());
    for (const QString& zeile : Protokoll::Zeilen(allgemeineInfos)) {
        const QStringList w = Protokoll::Felder(zeile);
        // A line must have as many fields as the message and the same first word, compared letter
        // by letter in upper case.
        if (w.size() != muster.size() || Formatieren::ZeichenweiseGross(w.first()) != erstesWort)
            continue;
        const std::optional<long long> min = DauerZahl(w[minutenPos]);
        const std::optional<long long> sek = DauerZahl(w[sekundenPos]);
        if (!min || !sek || *min > (std::numeric_limits<long long>::max() - *sek) / 60)
            continue;
        return *min * 60 + *sek;
    }
    return 0;
}

Anhang BerichtAnhang(const QString& korrigierterText, const QStringList& bericht)
{
    const QString text = NurCr(korrigierterText);
    Anhang a;
    if (!text.endsWith(QLatin1Char('\r')))
        a.Zusatz = QStringLiteral("\r");
    a.Zusatz += bericht.join(QLatin1Char('\r'));
    // The "%" closes the comment the first line opened.
    a.Zusatz += QLatin1Char('%');
    a.MarkierungVon = static_cast<int>(text.size()) + 2;
    return a;
}

} // namespace Auswertung
