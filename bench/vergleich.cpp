// An automatic comparison run on 60,000 characters with 1,000 scattered differences may cost
// at most 12 times a run on 6,000 characters with 100: marks are put in without shifting the
// whole text each time.
#include "correction/Textvergleich.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>

namespace {
struct TPaar {
    QString Vorlage;
    QString Korrektur;
};

// A template of about the given length and a typed text with the given number of
// differences: a wrong letter, a word left out, a word too many, by turns.
TPaar Texte(int zeichen, int unterschiede)
{
    const QStringList woerter = QStringLiteral("Die schnelle Prüfung der Tastatur zeigt wie gleichmäßig und "
                                               "sorgfältig geschrieben wird wenn niemand stört")
                                    .split(u' ');
    quint32 zufall = 4711;
    const auto naechste = [&zufall] {
        zufall = zufall * 1103515245u + 12345u;
        return zufall >> 8;
    };
    QStringList vorlage;
    int laenge = 0;
    while (laenge < zeichen) {
        vorlage << woerter.at(int(naechste() % woerter.size()));
        laenge += int(vorlage.last().size()) + 1;
    }
    QStringList korrektur = vorlage;
    const int abstand = int(vorlage.size()) / unterschiede;
    for (int u = unterschiede - 1; u >= 0; --u) {
        const int i = u * abstand + int(naechste() % (abstand - 1));
        switch (u % 3) {
        case 0: korrektur[i][0] = u'x'; break;
        case 1: korrektur.removeAt(i); break;
        default: korrektur.insert(i, QStringLiteral("zuviel"));
        }
    }
    return {vorlage.join(u' ') + u'\r', korrektur.join(u' ') + u'\r'};
}

qint64 Messen(const TPaar& p, qsizetype* marken)
{
    QElapsedTimer uhr;
    uhr.start();
    const TVergleichsErgebnis r = TexteVergleichen({p.Korrektur, {}, p.Vorlage, {}, false});
    const qint64 ns = uhr.nsecsElapsed();
    *marken = r.Einfuegungen.size();
    return ns;
}
} // namespace

int main()
{
    const TPaar klein = Texte(6000, 100);
    const TPaar gross = Texte(60000, 1000);
    qsizetype markenKlein = 0;
    qsizetype markenGross = 0;
    // The two sizes take turns, so a busy machine slows both alike; the best pass counts.
    qint64 k = -1;
    qint64 g = -1;
    for (int runde = 0; runde < 15; ++runde) {
        const qint64 a = Messen(klein, &markenKlein);
        const qint64 b = Messen(gross, &markenGross);
        k = k < 0 ? a : std::min(k, a);
        g = g < 0 ? b : std::min(g, b);
    }
    const double verhaeltnis = double(g) / double(k);
    std::printf("6.000 Zeichen (%lld Marken): %.2f ms, 60.000 Zeichen (%lld Marken): %.2f ms, Verhältnis %.2f "
                "(höchstens 12)\n",
                static_cast<long long>(markenKlein), k / 1e6, static_cast<long long>(markenGross), g / 1e6,
                verhaeltnis);
    return verhaeltnis <= 12.0 ? 0 : 1;
}
