// The cost of one typed character during a run must not grow with the text: the window's
// character handler touches only the last line of the log and never scans the log or the
// text. Types 50,000 characters (lines of 60 and Enter) into the real writing window
// offscreen and compares the time per character at the start and at the end.
// Prints the ratio; exits 1 when the end costs more than 1.5 times the start.
#include "Bestzeit.h"
#include "SchrittUhr.h"
#include "platform/Uhr.h"
#include "shared/DatumsNamen.h"
#include "shared/ResConst.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include <cstdio>

namespace {
constexpr int Gesamt = 50000;
constexpr int Messung = 2000; // characters per measured batch

QWidget* gEditor = nullptr;
int gGetippt = 0;

void Tippen(int anzahl)
{
    for (int i = 0; i < anzahl; ++i, ++gGetippt) {
        const bool eingabe = gGetippt % 61 == 60;
        const QString text = eingabe ? QStringLiteral("\r") : QString(QChar(u'a' + gGetippt % 26));
        QKeyEvent druck(QEvent::KeyPress, eingabe ? Qt::Key_Return : Qt::Key_A, Qt::NoModifier, text);
        QApplication::sendEvent(gEditor, &druck);
    }
}

// Processor time per character of the best of a few batches, in microseconds.
double Messen()
{
    return Bestzeit(5, true, [] { Tippen(Messung / 5); }) * 1000.0 / (Messung / 5);
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ResConst::TexteFuellen();
    QApplication app(argc, argv);
    SchrittUhr tick;
    Uhr::QuelleSetzen(&tick);

    TForm1 fenster;
    fenster.show();
    gEditor = fenster.findChild<QTextEdit*>(QStringLiteral("RichEdit"));
    fenster.findChild<QAction*>(QStringLiteral("MenuEinstellungenSounds"))->setChecked(false);
    fenster.SchreibenBeginnen();

    Tippen(500); // warm-up
    const double anfang = Messen();
    Tippen(Gesamt - gGetippt - Messung);
    const double ende = Messen();
    const double verhaeltnis = ende / anfang;
    std::printf("Zeichen im Text: %d, Zeilen im Protokoll: %lld\n", gGetippt,
                static_cast<long long>(fenster.TastenListe().size()));
    std::printf("pro Zeichen am Anfang: %.2f us, am Ende: %.2f us, Verhaeltnis %.2f (Grenze 1.5)\n", anfang, ende,
                verhaeltnis);
    Uhr::QuelleSetzen(nullptr);
    return verhaeltnis <= 1.5 ? 0 : 1;
}
