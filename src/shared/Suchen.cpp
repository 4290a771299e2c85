/*
 * Find and replace helpers that work on plain strings, with no editor involved. SuchTextUmwandeln
 * decodes the caret codes; TextSuchenAb is the one search loop the others build on; SuchSchritt
 * runs it forwards, or backwards over reversed texts. A replace-all is split into
 * ErsetzenPositionen finding positions in the unchanged text, TextMitErsetzungen building the new
 * text and CaretNachErsetzungen placing the caret. Positions count 16-bit units.
 */
#include "Suchen.h"

#include "platform/Zeilenumbrueche.h"

#include <algorithm>

namespace {

// A null QChar counts as no word character, so the text's edges pass the whole-word test.
bool IstWortZeichen(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The number after a caret: the longest reading of up to three digits that stays within 1 to
// 255, and how many digits it takes; 0 digits when the first one is no digit 1 to 9.
std::pair<int, qsizetype> ZahlNachCaret(const QString& s, qsizetype ab)
{
    int wert = 0;
    qsizetype stellen = 0;
    while (stellen < 3 && ab + stellen < s.size()) {
        const char16_t z = s.at(ab + stellen).unicode();
        // A leading zero ends the reading with no digits, so "^0" and "^07" stay as typed.
        if (z < u'0' || z > u'9' || (stellen == 0 && z == u'0'))
            break;
        const int neu = wert * 10 + (z - u'0');
        // Example: "^256" reads 2, then 25; 256 exceeds 255, so the reading stops at 25 with two
        // digits.
        if (neu > 255)
            break;
        wert = neu;
        ++stellen;
    }
    return {wert, stellen};
}

} // namespace

QString SuchTextUmwandeln(const QString& s, bool crLf)
{
    // Without a caret nothing can be decoded and the same string comes back.
    if (!s.contains(QLatin1Char('^')))
        return s;
    QString r;
    r.reserve(s.size() + 1);
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s.at(i);
        // A caret as the last character is kept as it is.
        if (c != QLatin1Char('^') || i + 1 == n) {
            r.append(c);
            continue;
        }
        switch (s.at(i + 1).unicode()) {
        case u'^':
            r.append(QLatin1Char('^'));
            ++i;
            continue;
        case u'a':
        case u'A':
            r.append(crLf ? QLatin1StringView("\r\n") : QLatin1StringView("\r"));
            ++i;
            continue;
        case u'b':
        case u'B':
            r.append(QChar(12));
            ++i;
            continue;
        case u't':
        case u'T':
            r.append(QChar(9));
            ++i;
            continue;
        // Any other follower falls through to the number reading.
        default: break;
        }
        const auto [wert, stellen] = ZahlNachCaret(s, i + 1);
        if (stellen == 0) {
            // Only the caret is copied here; the following character is copied on the next turn,
            // so "^x" stays "^x".
            r.append(c);
            continue;
        }
        r.append(QChar(char16_t(wert)));
        // Skips the digits read; the loop's own ++i has already been counted for the caret.
        i += stellen;
    }
    return r;
}

QString ErsatzTextUmwandeln(const QString& s) { return NurCr(SuchTextUmwandeln(s, false)); }

QString ReverseText(const QString& s)
{
    QString r = s;
    std::reverse(r.begin(), r.end());
    return r;
}

qsizetype TextSuchenAb(QStringView text, QStringView muster, qsizetype start, bool grossKlein, bool ganzesWort,
                       qsizetype ende, std::optional<QChar> davor)
{
    if (muster.isEmpty())
        return -1;
    start = std::max<qsizetype>(start, 0);
    // A negative or too large end means the text's end.
    if (ende < 0 || ende > text.size())
        ende = text.size();
    const Qt::CaseSensitivity cs = grossKlein ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (qsizetype pos = start; pos + muster.size() <= ende; ++pos) {
        // indexOf jumps pos to the next hit; a hit failing the whole-word test is left by ++pos
        // only, so overlapping hits such as "aa" at 1 in "aaa" are still tried.
        pos = text.indexOf(muster, pos, cs);
        if (pos < 0 || pos + muster.size() > ende)
            return -1;
        if (!ganzesWort)
            return pos;
        // Only a hit exactly at start uses davor; without davor, a hit at 0 sees the null QChar as
        // the text's edge.
        const QChar links = (pos == start && davor) ? *davor : (pos > 0 ? text.at(pos - 1) : QChar());
        const qsizetype hinter = pos + muster.size();
        const QChar rechts = hinter < text.size() ? text.at(hinter) : QChar();
        if (!IstWortZeichen(links) && !IstWortZeichen(rechts))
            return pos;
    }
    return -1;
}

int SuchSchritt(const QString& text, int selStart, int selLaenge, const QString& muster, const SuchOptionen& optionen)
{
    const qsizetype laenge = text.size();
    const qsizetype start = std::clamp<qsizetype>(selStart, 0, laenge);
    // Downwards the search begins behind the selection, so a selected hit is not found again; a
    // negative length counts as zero.
    if (optionen.Abwaerts)
        return int(
            TextSuchenAb(text, muster, start + std::max(selLaenge, 0), optionen.GrossKlein, optionen.GanzesWort));
    // Upwards: the first hit of the reversed pattern in the reversed text from the mirrored
    // selection start is the nearest hit ending at or before the selection start.
    const qsizetype f =
        TextSuchenAb(ReverseText(text), ReverseText(muster), laenge - start, optionen.GrossKlein, optionen.GanzesWort);
    // Example: text "abcab", pattern "ab", selection start 3: in "bacba" from 2, "ba" is found at
    // 3, and 5 − 3 − 2 = 0, the hit ending before the selection.
    return f < 0 ? -1 : int(laenge - f - muster.size());
}

bool SucheAmTextrandBegonnen(int selStart, int textLaenge, bool abwaerts)
{
    return abwaerts ? selStart == 0 : selStart == textLaenge;
}

QList<qsizetype> ErsetzenPositionen(QStringView text, qsizetype ab, QStringView muster, QStringView ersatz,
                                    bool grossKlein, bool ganzesWort, bool alle)
{
    QList<qsizetype> positionen;
    std::optional<QChar> davor; // the first search sees the text as it is
    for (;;) {
        const qsizetype f = TextSuchenAb(text, muster, ab, grossKlein, ganzesWort, -1, davor);
        if (f < 0)
            break;
        positionen.append(f);
        if (!alle)
            break;
        // The next search starts behind the inserted text; in front of it now stands the last
        // inserted character, or with an empty replacement whatever stood before the hit.
        if (!ersatz.isEmpty())
            davor = ersatz.back();
        else if (f > ab || !davor)
            davor = f > 0 ? text.at(f - 1) : QChar();
        // The next search starts behind the hit in the unchanged text, which is where the inserted
        // text ends.
        ab = f + muster.size();
    }
    return positionen;
}

QString TextMitErsetzungen(QStringView text, const QList<qsizetype>& positionen, qsizetype musterLaenge,
                           QStringView ersatz)
{
    QString neu;
    // Reserves room for growth only; a shorter replacement reserves the text's own length.
    neu.reserve(text.size() + positionen.size() * std::max<qsizetype>(ersatz.size() - musterLaenge, 0));
    qsizetype von = 0;
    // Positions must ascend and lie at least musterLaenge apart, as ErsetzenPositionen yields
    // them.
    for (qsizetype p : positionen) {
        neu.append(text.sliced(von, p - von));
        neu.append(ersatz);
        von = p + musterLaenge;
    }
    neu.append(text.sliced(von));
    return neu;
}

qsizetype CaretNachErsetzungen(const QList<qsizetype>& positionen, qsizetype musterLaenge, qsizetype ersatzLaenge)
{
    if (positionen.isEmpty())
        return -1;
    // Each earlier replacement shifts the last one by the length difference. Example: hits at 2
    // and 10, pattern 3, replacement 5: 10 + 1·2 + 5 = 17, right behind the second inserted text.
    return positionen.back() + (positionen.size() - 1) * (ersatzLaenge - musterLaenge) + ersatzLaenge;
}
