// Analysis plus averages plus all fourteen views of a 100,000-line keystroke log may cost at
// most 13 times those of a 10,000-line log: no step may grow faster than n log n.
#include "protocol/ProtokollAnalyse.h"
#include "protocol/ProtokollAnsichten.h"
#include "shared/ResConst.h"

#include <QElapsedTimer>
#include <QStringList>
#include <algorithm>
#include <cstdio>

using namespace Protokoll;

namespace {
// A log as the writing window hands it over: words of a German text, blanks, now and then
// Enter, a typing error with Backspace, intervals between 40 and 1400 ms.
QStringList Log(int zeilen)
{
    const QString text = QStringLiteral("Die schnelle Prüfung der Tastatur zeigt, wie gleichmäßig geschrieben wird. ");
    quint32 zufall = 12345;
    QStringList log;
    log.reserve(zeilen);
    QChar vorher = text.at(0);
    for (int i = 1; i <= zeilen; ++i) {
        zufall = zufall * 1103515245u + 12345u;
        QChar taste = text.at(i % text.size());
        if (zufall % 97 == 0)
            taste = QChar(8);
        else if (zufall % 61 == 0)
            taste = QChar(13);
        const int ms = 40 + int((zufall >> 8) % 1360);
        log << QStringLiteral("\"%1-%2\" %3").arg(QString(vorher), QString(taste), QString::number(ms));
        vorher = taste;
    }
    return log;
}

// One pass: analysis, averages and the fourteen views.
qint64 Messen(const QStringList& log, const QCollator& collator)
{
    QElapsedTimer uhr;
    uhr.start();
    ProtokollListen listen;
    listen.Tasten = log;
    SteuerzeichenInTextUmwandeln(listen, true, 10);
    qsizetype summe = DurchschnittZeilen(listen, 10).size();
    for (int s = 0; s < SortierenAnzahl; ++s)
        summe += AnsichtBilden(listen, TSortieren(s), collator).size();
    const qint64 ns = uhr.nsecsElapsed();
    if (summe == 0)
        std::printf("leer\n");
    return ns;
}
} // namespace

int main()
{
    ResConst::TexteFuellen();
    const QCollator collator = ProtokollCollator();
    const QStringList kleinerLog = Log(10000);
    const QStringList grosserLog = Log(100000);
    // The two sizes take turns, so a busy machine slows both alike; the best pass counts.
    qint64 klein = -1;
    qint64 gross = -1;
    for (int runde = 0; runde < 5; ++runde) {
        const qint64 k = Messen(kleinerLog, collator);
        const qint64 g = Messen(grosserLog, collator);
        klein = klein < 0 ? k : std::min(klein, k);
        gross = gross < 0 ? g : std::min(gross, g);
    }
    const double verhaeltnis = double(gross) / double(klein);
    std::printf("10.000 Zeilen: %.1f ms, 100.000 Zeilen: %.1f ms, Verhältnis %.2f (höchstens 13)\n", klein / 1e6,
                gross / 1e6, verhaeltnis);
    return verhaeltnis <= 13.0 ? 0 : 1;
}
