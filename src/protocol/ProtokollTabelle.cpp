#include "protocol/ProtokollTabelle.h"

namespace Protokoll {

namespace {
// A character beyond 16 bits (an emoji) takes two UTF-16 units.
qsizetype ErsteTasteLaenge(const QString& t)
{
    return t.size() >= 2 && t.at(0).isHighSurrogate() && t.at(1).isLowSurrogate() ? 2 : 1;
}
qsizetype LetzteTasteLaenge(const QString& t)
{
    return t.size() >= 2 && t.back().isLowSurrogate() && t.at(t.size() - 2).isHighSurrogate() ? 2 : 1;
}
} // namespace

QString TabellenZeileBilden(const QString& zeile, TSortieren sortieren)
{
    const QStringList felder = Felder(zeile);
    QString t = felder.value(0);
    if (IstTastenAnsicht(sortieren)) {
        // Without the double quotes, the pair is split at the "-" between its two keys,
        // also when one of the keys is "-" itself.
        t = t.size() < 2 ? QString() : t.mid(1, t.size() - 2);
        const qsizetype striche = t.count(QLatin1Char('-'));
        if (striche == 1) {
            t.replace(QLatin1Char('-'), QLatin1Char('\t'));
        } else if (const qsizetype erste = ErsteTasteLaenge(t); t.size() - erste - 1 == LetzteTasteLaenge(t)) {
            // Three characters: two keys and the "-" between them (a key may take two units).
            t[erste] = QLatin1Char('\t');
        } else {
            t.replace(QStringLiteral("-["), QStringLiteral("\t["));
            t.replace(QStringLiteral("]-"), QStringLiteral("]\t"));
        }
    }
    // Words and block labels stay one column: a word may hold a "-" of its own.
    return t + QLatin1Char('\t') + felder.value(1);
}

QString TabellenText(const QStringList& ansicht, TSortieren sortieren)
{
    QStringList zeilen;
    zeilen.reserve(ansicht.size());
    for (const QString& z : ansicht)
        zeilen << TabellenZeileBilden(z, sortieren);
    return zeilen.join(QLatin1Char('\n'));
}

} // namespace Protokoll
