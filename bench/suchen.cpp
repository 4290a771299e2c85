// Replace-all of a word: 10,000 hits in a 1 MB text may cost at most 12 times 1,000 hits in a
// 100 KB text, so the work grows with the text and not with hits times text. Prints the ratio;
// exits non-zero when the limit is broken.
#include "Bestzeit.h"
#include "Kurz.h"
#include "shared/Suchen.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A text of about the given size in which "Prüfung" occurs the given number of times,
// spread evenly over lines of other words.
QString Text(qsizetype groesse, int treffer)
{
    const QString fueller = QStringLiteral("Die Schreibprobe beginnt pünktlich und endet nach zehn Minuten.\r");
    const QString wort = QStringLiteral("Prüfung ");
    const qsizetype abstand = groesse / treffer;
    QString t;
    t.reserve(groesse + fueller.size() + wort.size());
    for (int i = 0; i < treffer; ++i) {
        const qsizetype ziel = (i + 1) * abstand;
        t += wort;
        while (t.size() + fueller.size() < ziel)
            t += fueller;
        t += QString(ziel - t.size(), QLatin1Char(' '));
    }
    return t;
}

double AllesErsetzen(const QString& text, int erwartet)
{
    const QString muster = SuchTextUmwandeln(QStringLiteral("prüfung"), false);
    const QString ersatz = SuchTextUmwandeln(QStringLiteral("Klausur^t"), false);
    return Bestzeit(Runden(21), true, [&] {
        const QList<qsizetype> p = ErsetzenPositionen(text, 0, muster, ersatz, false, true, true);
        const QString neu = TextMitErsetzungen(text, p, muster.size(), ersatz);
        if (p.size() != erwartet || neu.size() != text.size() + p.size() * (ersatz.size() - muster.size()))
            std::exit(2);
    });
}

} // namespace

int main()
{
    const int kleinTreffer = Menge(1000);
    const int grossTreffer = Menge(10000);
    const double tKlein = AllesErsetzen(Text(Menge(100 * 1024), kleinTreffer), kleinTreffer);
    const double tGross = AllesErsetzen(Text(Menge(1024 * 1024), grossTreffer), grossTreffer);
    const double verhaeltnis = tGross / tKlein;
    std::printf("Alle ersetzen: %d Treffer in %d KB %.2f ms, %d in %d KB %.2f ms, Verhaeltnis %.2f "
                "(hoechstens 12)\n",
                kleinTreffer, Menge(100 * 1024) / 1024, tKlein, grossTreffer, Menge(1024 * 1024) / 1024, tGross,
                verhaeltnis);
    return Ergebnis(verhaeltnis <= 12);
}
