// Opening a 1,000,000-line protocol file in the real protocol window (offscreen) may cost at
// most 12 times opening a 100,000-line one: reading, analysis, the view, showing the window
// and going to the end of the list, once the list has filled.
#include "BenchLog.h"
#include "Fakes.h"
#include "Kurz.h"
#include "platform/ZeilenListe.h"
#include "protocol/Protokoll.h"
#include "protocol/ProtokollDatei.h"
#include "shared/ResConst.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstdlib>

using namespace Protokoll;

namespace {
// A protocol file with the given number of key lines, saved as the program saves one: the log
// with its control keys named and aligned.
QString ProtokollDatei(const QTemporaryDir& ordner, int zeilen)
{
    ProtokollListen listen;
    listen.Tasten = BenchLog(zeilen);
    SteuerzeichenInTextUmwandeln(listen, true, 10);
    const QString name = ordner.filePath(QStringLiteral("p%1.PRO").arg(zeilen));
    ProtokollDateiSchreiben(name,
                            ProtokollTextBilden(QStringLiteral("Titel"), QStringLiteral("Datum: heute"), listen.Tasten),
                            sfProtokoll, nullptr);
    return name;
}

qint64 Oeffnen(const QString& name)
{
    FakeDialoge dialoge;
    TProtokollForm f;
    f.show();
    if (!QTest::qWaitForWindowExposed(&f))
        std::abort();
    QElapsedTimer uhr;
    uhr.start();
    dialoge.OeffnenWahlen.enqueue(DateiWahl{name, 1});
    f.MenuProtokolldateiOeffnenClick(nullptr);
    // Until the list has filled and the window is idle again, then to the end of the list, as
    // the user would.
    const auto* fuellung = f.findChild<TZeilenListe*>();
    while (!fuellung->Vollstaendig())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    auto* liste = f.findChild<QWidget*>(QStringLiteral("RichEdit2"));
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_End, Qt::ControlModifier);
    f.grab();
    QCoreApplication::processEvents();
    return uhr.nsecsElapsed();
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ResConst::TexteFuellen();
    const int klein = argc > 1 ? std::atoi(argv[1]) : Menge(100000);
    QTemporaryDir ordner;
    const QString kleineDatei = ProtokollDatei(ordner, klein);
    const QString grosseDatei = ProtokollDatei(ordner, klein * 10);
    // The two sizes take turns, so a busy machine slows both alike; the best pass counts.
    qint64 k = -1;
    qint64 g = -1;
    for (int runde = 0; runde < Runden(5); ++runde) {
        const qint64 kr = Oeffnen(kleineDatei);
        const qint64 gr = Oeffnen(grosseDatei);
        k = k < 0 ? kr : std::min(k, kr);
        g = g < 0 ? gr : std::min(g, gr);
    }
    const double verhaeltnis = double(g) / double(k);
    std::printf("%d Zeilen: %.1f ms, %d Zeilen: %.1f ms, Verhältnis %.2f (höchstens 12)\n", klein, k / 1e6, klein * 10,
                g / 1e6, verhaeltnis);
    return Ergebnis(verhaeltnis <= 12.0);
}
