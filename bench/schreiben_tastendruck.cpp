// The cost of one typed character as the text grows, in the real writing window offscreen.
//
// 1. The window's character handler touches only the last line of the log and never scans the
//    log or the text: 50,000 characters (lines of 60 and Enter) sent to the editor, the time per
//    character at the start and at the end compared; exits 1 when the end costs more than 1.5
//    times the start.
// 2. A table of four cases: lines of 60 or one long paragraph without line breaks (candidates
//    often type a whole text as one), each sent straight to the editor or posted and processed
//    through the event loop (with the repaints that follow); the time per key at 0, 5,000 and
//    20,000 characters and the growth from 0 to 20,000. An argument 1 to 4 runs only that case
//    (for a profiler).
#include "Bestzeit.h"
#include "Kurz.h"
#include "SchrittUhr.h"
#include "platform/Uhr.h"
#include "shared/ResConst.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
struct Fall {
    const char* Name;
    bool Absatz;     // one paragraph, else lines of 60 and Enter
    bool Ereignisse; // posted and processed through the event loop, else sent directly
};

// A writing window with a run begun, and the keys typed into it.
class Tipper {
public:
    explicit Tipper(const Fall& fall) : FFall(fall)
    {
        FFenster.show();
        QApplication::processEvents();
        FFenster.findChild<QAction*>(QStringLiteral("MenuEinstellungenSounds"))->setChecked(false);
        FFenster.SchreibenBeginnen();
        FEditor = FFenster.findChild<QTextEdit*>(QStringLiteral("RichEdit"));
    }
    ~Tipper() { FFenster.SchreibenBeenden(); }

    void Tippen(int anzahl)
    {
        for (int i = 0; i < anzahl; ++i, ++FGetippt) {
            // Words of six letters and a blank, so that the editor wraps the paragraph.
            const bool eingabe = !FFall.Absatz && FGetippt % 61 == 60;
            const bool leer = !eingabe && FGetippt % 7 == 6;
            const QString text = eingabe ? QStringLiteral("\r")
                                 : leer  ? QStringLiteral(" ")
                                         : QString(QChar(u'a' + FGetippt % 26));
            const Qt::Key taste = eingabe ? Qt::Key_Return : leer ? Qt::Key_Space : Qt::Key_A;
            if (FFall.Ereignisse) {
                QCoreApplication::postEvent(FEditor, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier, text));
                QCoreApplication::postEvent(FEditor, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier, text));
                QCoreApplication::processEvents();
            } else {
                QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
                QApplication::sendEvent(FEditor, &druck);
            }
        }
    }
    void TippenBis(int stelle)
    {
        if (FGetippt < stelle)
            Tippen(stelle - FGetippt);
    }
    int Getippt() const { return FGetippt; }
    const TForm1& Fenster() const { return FFenster; }

    // Processor time per key of the best of five batches, in microseconds: a busy machine
    // does not disturb it.
    double Messen(int proRunde)
    {
        return Bestzeit(Runden(5), true, [&] { Tippen(proRunde); }) * 1000.0 / proRunde;
    }

private:
    TForm1 FFenster;
    QWidget* FEditor = nullptr;
    Fall FFall;
    int FGetippt = 0;
};

// 1. Steady cost: the handler's cost does not grow with the text.
bool GleichbleibendeKosten()
{
    const int gesamt = Menge(50000);
    const int proRunde = Menge(400);
    Tipper tipper(Fall{"", false, false});
    tipper.Tippen(Menge(500)); // warm-up
    const double anfang = tipper.Messen(proRunde);
    tipper.TippenBis(gesamt - Runden(5) * proRunde);
    const double ende = tipper.Messen(proRunde);
    const double verhaeltnis = ende / anfang;
    std::printf("Zeichen im Text: %d, Zeilen im Protokoll: %lld\n", tipper.Getippt(),
                static_cast<long long>(tipper.Fenster().TastenListe().size()));
    std::printf("pro Zeichen am Anfang: %.2f us, am Ende: %.2f us, Verhaeltnis %.2f (Grenze 1.5)\n\n", anfang, ende,
                verhaeltnis);
    return verhaeltnis <= 1.5;
}

// 2. The table: the four cases at 0, 5,000 and 20,000 characters.
void Tabelle(int nur)
{
    const Fall faelle[] = {{"Zeilen, direkt", false, false},
                           {"Zeilen, Ereignisschleife", false, true},
                           {"ein Absatz, direkt", true, false},
                           {"ein Absatz, Ereignisschleife", true, true}};
    const int stellen[] = {0, Menge(5000), Menge(20000)};
    char bei[2][16];
    std::snprintf(bei[0], sizeof bei[0], "bei %d", stellen[1]);
    std::snprintf(bei[1], sizeof bei[1], "bei %d", stellen[2]);
    std::printf("%-30s %12s %12s %12s %10s\n", "Fall (us pro Taste)", "bei 0", bei[0], bei[1], "Wachstum");
    for (int f = 0; f < 4; ++f) {
        if (nur != 0 && nur != f + 1)
            continue;
        Tipper tipper(faelle[f]);
        tipper.Tippen(Menge(50)); // warm-up
        std::vector<double> kosten;
        for (int stelle : stellen) {
            tipper.TippenBis(stelle);
            kosten.push_back(tipper.Messen(Menge(60)));
        }
        std::printf("%-30s %12.1f %12.1f %12.1f %9.1fx\n", faelle[f].Name, kosten[0], kosten[1], kosten[2],
                    kosten[2] / kosten[0]);
        std::fflush(stdout);
    }
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ResConst::TexteFuellen();
    QApplication app(argc, argv);
    SchrittUhr tick;
    Uhr::QuelleSetzen(&tick);
    const int nur = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    const bool gleichbleibend = nur != 0 || GleichbleibendeKosten();
    Tabelle(nur);
    Uhr::QuelleSetzen(nullptr);
    return Ergebnis(gleichbleibend);
}
