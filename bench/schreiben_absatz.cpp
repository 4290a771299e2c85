// The cost of one typed character as the text grows, in four cases: lines of 60 characters
// or one long paragraph without line breaks (candidates often type a whole text as one), each
// sent straight to the editor or posted and processed through the event loop (with the
// repaints that follow). Types into the real writing window offscreen and prints the median
// time per key at 0, 5,000 and 20,000 characters and the growth from 0 to 20,000.
#include "Bestzeit.h"
#include "SchrittUhr.h"
#include "platform/Uhr.h"
#include "shared/ResConst.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <cstdio>
#include <vector>

namespace {
constexpr int Stellen[] = {0, 5000, 20000};
constexpr int Runden = 5;    // batches per measurement, the best counts
constexpr int ProRunde = 60; // keys per measured batch

struct Fall {
    const char* Name;
    bool Absatz;     // one paragraph, else lines of 60 and Enter
    bool Ereignisse; // posted and processed through the event loop, else sent directly
};

class Tipper {
public:
    Tipper(QWidget* editor, const Fall& fall) : FEditor(editor), FFall(fall) { }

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
    int Getippt() const { return FGetippt; }

    // Processor time per key of the best of a few batches, in microseconds: a busy machine
    // does not disturb it.
    double Messen()
    {
        return Bestzeit(Runden, true, [this] { Tippen(ProRunde); }) * 1000.0 / ProRunde;
    }

private:
    QWidget* FEditor;
    Fall FFall;
    int FGetippt = 0;
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ResConst::TexteFuellen();
    QApplication app(argc, argv);
    SchrittUhr tick;
    Uhr::QuelleSetzen(&tick);

    const Fall faelle[] = {{"Zeilen, direkt", false, false},
                           {"Zeilen, Ereignisschleife", false, true},
                           {"ein Absatz, direkt", true, false},
                           {"ein Absatz, Ereignisschleife", true, true}};
    std::printf("%-30s %12s %12s %12s %10s\n", "Fall (us pro Taste)", "bei 0", "bei 5.000", "bei 20.000", "Wachstum");
    // An argument picks one case by its number (1 to 4), for a profiler.
    const int nur = argc > 1 ? QByteArray(argv[1]).toInt() : 0;
    for (int f = 0; f < 4; ++f) {
        if (nur != 0 && nur != f + 1)
            continue;
        const Fall& fall = faelle[f];
        TForm1 fenster;
        fenster.show();
        QApplication::processEvents();
        fenster.findChild<QAction*>(QStringLiteral("MenuEinstellungenSounds"))->setChecked(false);
        fenster.SchreibenBeginnen();
        Tipper tipper(fenster.findChild<QTextEdit*>(QStringLiteral("RichEdit")), fall);
        tipper.Tippen(50); // warm-up
        std::vector<double> kosten;
        for (int stelle : Stellen) {
            if (tipper.Getippt() < stelle)
                tipper.Tippen(stelle - tipper.Getippt());
            kosten.push_back(tipper.Messen());
        }
        std::printf("%-30s %12.1f %12.1f %12.1f %9.1fx\n", fall.Name, kosten[0], kosten[1], kosten[2],
                    kosten[2] / kosten[0]);
        std::fflush(stdout);
        fenster.SchreibenBeenden();
    }
    Uhr::QuelleSetzen(nullptr);
    return 0;
}
