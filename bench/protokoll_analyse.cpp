// The core steps of loading and showing a protocol, on keystroke logs of 10,000, 100,000 and
// 1,000,000 lines: splitting the protocol text, the analysis with its averages, and all fourteen
// views. Each size may cost at most 13 times the ten times smaller one (1,000,000 against
// 100,000 at most 12 times): no step may grow faster than n log n.
#include "Bestzeit.h"
#include "BenchLog.h"
#include "Kurz.h"
#include "protocol/ProtokollAnalyse.h"
#include "protocol/ProtokollAnsichten.h"
#include "protocol/ProtokollDatei.h"
#include "shared/ResConst.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>

using namespace Protokoll;

namespace {

struct Zeiten {
    double Zerlegen = 0;
    double Analyse = 0;
    double Ansichten = 0;
    double Summe() const { return Zerlegen + Analyse + Ansichten; }
};

qsizetype Verbrauch = 0; // keeps the results alive

// The best of three passes of each step, in this thread's processor time (a busy machine
// disturbs it little).
Zeiten Messen(int zeilen, const QCollator& collator)
{
    const QStringList log = BenchLog(zeilen);
    ProtokollListen vorlage;
    vorlage.Tasten = log;
    SteuerzeichenInTextUmwandeln(vorlage, true, 10);
    // The protocol text as a saved protocol file holds it.
    const QString text = ProtokollTextBilden(QStringLiteral("Titel"), QStringLiteral("Datum: heute"), vorlage.Tasten);
    Zeiten z;
    z.Zerlegen = Bestzeit(Runden(3), true, [&] { Verbrauch += ProtokollZerlegen(text).Tasten.size(); });
    ProtokollListen listen;
    z.Analyse = Bestzeit(Runden(3), true, [&] {
        listen = ProtokollListen();
        listen.Tasten = log;
        SteuerzeichenInTextUmwandeln(listen, true, 10);
        Verbrauch += DurchschnittZeilen(listen, 10).size();
    });
    z.Ansichten = Bestzeit(Runden(3), true, [&] {
        for (int s = 0; s < SortierenAnzahl; ++s)
            Verbrauch += AnsichtBilden(listen, TSortieren(s), collator).size();
    });
    return z;
}

bool Vergleichen(int klein, const Zeiten& k, int gross, const Zeiten& g, double grenze)
{
    std::printf("%9d Zeilen: Zerlegen %8.1f ms, Analyse %8.1f ms, Ansichten %8.1f ms, zusammen %8.1f ms\n", gross,
                g.Zerlegen, g.Analyse, g.Ansichten, g.Summe());
    const double verhaeltnis = g.Summe() / k.Summe();
    std::printf("  gegen %d Zeilen: Zerlegen %.2f, Analyse %.2f, Ansichten %.2f, zusammen %.2f (höchstens %.0f)\n",
                klein, g.Zerlegen / k.Zerlegen, g.Analyse / k.Analyse, g.Ansichten / k.Ansichten, verhaeltnis, grenze);
    return verhaeltnis <= grenze;
}
} // namespace

int main()
{
    ResConst::TexteFuellen();
    const QCollator collator = ProtokollCollator();
    const int n1 = Menge(10000);
    const int n2 = Menge(100000);
    const int n3 = Menge(1000000);
    const Zeiten z1 = Messen(n1, collator);
    std::printf("%9d Zeilen: Zerlegen %8.1f ms, Analyse %8.1f ms, Ansichten %8.1f ms, zusammen %8.1f ms\n", n1,
                z1.Zerlegen, z1.Analyse, z1.Ansichten, z1.Summe());
    const Zeiten z2 = Messen(n2, collator);
    const bool gut1 = Vergleichen(n1, z1, n2, z2, 13.0);
    const Zeiten z3 = Messen(n3, collator);
    const bool gut2 = Vergleichen(n2, z2, n3, z3, 12.0);
    return Verbrauch > 0 ? Ergebnis(gut1 && gut2) : 1;
}
