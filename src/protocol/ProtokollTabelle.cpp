#include "protocol/ProtokollTabelle.h"

#include "protocol/ProtokollAnalyse.h"

namespace Protokoll {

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
        } else if (const qsizetype erste = TasteAb(t, 0).size();
                   t.size() - erste - 1 == TasteBis(t, t.size() - 1).size()) {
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
