// The automatic error-mark placement on 60,000 characters may cost at most 12 times the same on
// 6,000: with 1,000 scattered differences against 100 (marks are put in without shifting the
// whole text each time), and with one word repeated whose every occurrence differs from the
// template only in case, where every mark goes into the first word (a mark costs no more than
// the typed characters of that word). The repeated word is measured twice: the comparison
// alone, and the whole command in the correction window, marks and highlights applied and the
// window drawn.
#include "Fakes.h"
#include "Kurz.h"
#include "correction/Marken.h"
#include "correction/Textvergleich.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>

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

// "hund " against "Hund ", as often as the given length takes.
TPaar GleichesWort(int zeichen)
{
    return {QStringLiteral("Hund ").repeated(zeichen / 5) + u'\r',
            QStringLiteral("hund ").repeated(zeichen / 5) + u'\r'};
}

qint64 Vergleichen(const TPaar& p, qsizetype* marken)
{
    QElapsedTimer uhr;
    uhr.start();
    const TVergleichsErgebnis r = TexteVergleichen({p.Korrektur, {}, p.Vorlage, {}, false});
    const qint64 ns = uhr.nsecsElapsed();
    *marken = FehlermarkenZaehlen(r.Korrektur)[0];
    return ns;
}

// F4 in the correction window, up to the end of the run and the window drawn again.
qint64 ImFenster(const TPaar& p, qsizetype* marken)
{
    FakeDialoge dialoge;
    FakeKlang klang;
    TVergleichForm f;
    RichEdit::TextSetzen(f.RichEdit1, p.Korrektur);
    RichEdit::TextSetzen(f.RichEdit2, p.Vorlage);
    f.FormCreate(nullptr);
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        std::abort();
    f.grab();
    QElapsedTimer uhr;
    uhr.start();
    Kind<QAction>(f, "MenuAktionAutomStarten")->trigger();
    f.grab();
    QCoreApplication::processEvents();
    const qint64 ns = uhr.nsecsElapsed();
    *marken = FehlermarkenZaehlen(RichEdit::Text(f.RichEdit1))[0];
    f.RichEdit1->document()->setModified(false);
    return ns;
}

// Best of several passes, the two sizes taking turns so that a busy machine slows both alike.
bool Fall(const char* name, const TPaar& klein, const TPaar& gross, int runden,
          const std::function<qint64(const TPaar&, qsizetype*)>& messen)
{
    runden = Runden(runden);
    qsizetype markenKlein = 0;
    qsizetype markenGross = 0;
    qint64 k = -1;
    qint64 g = -1;
    for (int runde = 0; runde < runden; ++runde) {
        const qint64 a = messen(klein, &markenKlein);
        const qint64 b = messen(gross, &markenGross);
        k = k < 0 ? a : std::min(k, a);
        g = g < 0 ? b : std::min(g, b);
    }
    const double verhaeltnis = double(g) / double(k);
    std::printf(
        "%s: %lld Zeichen (%lld Fehlermarken): %.2f ms, %lld Zeichen (%lld Fehlermarken): %.2f ms, Verhältnis %.2f "
        "(höchstens 12)\n",
        name, static_cast<long long>(klein.Vorlage.size()), static_cast<long long>(markenKlein), k / 1e6,
        static_cast<long long>(gross.Vorlage.size()), static_cast<long long>(markenGross), g / 1e6, verhaeltnis);
    std::fflush(stdout);
    return verhaeltnis <= 12.0;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ResConst::TexteFuellen();
    const int klein = Menge(6000);
    const int gross = Menge(60000);
    bool gut = Fall("verstreute Unterschiede", Texte(klein, Menge(100)), Texte(gross, Menge(1000)), 15, Vergleichen);
    gut = Fall("ein Wort, nur Groß/klein anders", GleichesWort(klein), GleichesWort(gross), 15, Vergleichen) && gut;
    gut = Fall("dasselbe im Korrekturfenster", GleichesWort(klein), GleichesWort(gross), 3, ImFenster) && gut;
    return Ergebnis(gut);
}
