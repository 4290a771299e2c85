// The dispatcher against the fake JAWS object and the fake controller library (the full
// variant, found through LD_LIBRARY_PATH), with the window list scripted and counted.
#include "NvdaSteuerung.h"
#include "ScreenReaderFakes.h"
#include "platform/com/Com.h"
#include "screenreader/DispatchSRD.h"
#include "screenreader/ScreenReaderDriver.h"

#include <QtTest>

namespace {
// Window classes the dispatcher looks for; NVDA's look-up also carries the title "NVDA", as the
// expected lists show.
const QString Jaws = QStringLiteral("JFWUI2");
const QString Nvda = QStringLiteral("wxWindowClassNR");
} // namespace

class TestDispatchSRD : public QObject {
    Q_OBJECT
private slots:
    // Each test may leave COM initialisations open; closing them all lets the next test start from
    // a thread outside COM.
    void cleanup() { ComZustand::AllesBeenden(); }

    void ohneLoadIstAllesFalsch()
    {
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        FakeJaws jaws;
        TDispatchSRD d;
        // Two rounds show that an unloaded dispatcher, whether never loaded or loaded and unloaded
        // again, answers false or empty everywhere without looking at any window.
        for (int runde = 0; runde < 2; ++runde) { // before Load, and after Load and Unload
            QVERIFY(!d.IsLoaded());
            QVERIFY(d.DetectScreenReader().isEmpty());
            QVERIFY(!d.Output(QStringLiteral("Korrektur")));
            QVERIFY(!d.Speak(QStringLiteral("Korrektur"), true));
            QVERIFY(!d.Braille(QStringLiteral("Korrektur")));
            QVERIFY(!d.IsSpeaking());
            QVERIFY(!d.Silence());
            QVERIFY(!d.Stop());
            QVERIFY(!d.HasSpeech());
            QVERIFY(!d.HasBraille());
            QVERIFY(!d.CurrentSRD());
            QVERIFY(!d.List(0) && !d.List(1));
            d.Load();
            QVERIFY(d.IsLoaded());
            d.Unload();
        }
        // Nothing above looked for a window, no JAWS object outlived Unload, and the controller
        // library is not left in the process.
        QVERIFY(fenster.Aufrufe.isEmpty());
        QCOMPARE(jaws->Lebend, 0);
        QVERIFY(!NvdaSteuerung::Geladen());
    }

    // ScreenReader() hands back the same dispatcher on every call.
    void globalerDispatcherIstEiner() { QCOMPARE(&ScreenReader(), &ScreenReader()); }

    // No reader: one look for JAWS's window, one for NVDA's, no library call, no wait.
    void keinLeser()
    {
        FakeFensterSuche fenster;
        FakeJaws jaws;
        TDispatchSRD d;
        d.Load();
        NvdaSteuerung nvda;
        for (const QString& text : {QStringLiteral("Korrektur"), QStringLiteral("Vorlage")}) {
            // Cleared for each text, so each Output is shown to look afresh rather than reuse the
            // previous miss.
            fenster.Aufrufe.clear();
            QVERIFY(!d.Output(text));
            QCOMPARE(fenster.Aufrufe, (QStringList{Jaws, Nvda + QStringLiteral("|NVDA")}));
            QVERIFY(!d.CurrentSRD());
        }
        QVERIFY(d.DetectScreenReader().isEmpty());
        // Neither the library nor a JAWS object was called, as no window matched.
        QVERIFY(nvda.Protokoll().isEmpty());
        QVERIFY(jaws->Reihenfolge.isEmpty());
        QCOMPARE(jaws->Lebend, 0); // let go at the first look
    }

    void leererTextFragtNiemanden()
    {
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        FakeJaws jaws;
        TDispatchSRD d;
        d.Load();
        // Empty text is refused before any window look-up or JAWS call, even with JAWS's window
        // open.
        QVERIFY(!d.Output(QString()));
        QVERIFY(!d.Speak(QString(), true));
        QVERIFY(!d.Braille(QString()));
        QVERIFY(fenster.Aufrufe.isEmpty());
        QVERIFY(jaws->Reihenfolge.isEmpty());
    }

    // Which reader gets the text, and how often each is asked.
    void erkennen_data()
    {
        QTest::addColumn<bool>("jawsLaeuft");
        QTest::addColumn<bool>("nvdaLaeuft");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("jawsBlicke");
        QTest::addColumn<int>("nvdaBlicke");
        QTest::addColumn<QString>("nvdaAufrufe");
        // JAWS comes first: when its window is present, NVDA's is never looked at, and JAWS's
        // window is looked at twice for one Output.
        QTest::newRow("JAWS") << true << false << "JAWS" << 2 << 0 << "";
        // Without JAWS's window there is one JAWS look and two NVDA looks, and NVDA's looks come
        // with two testIfRunning calls before speech and braille go to the library.
        QTest::newRow("NVDA") << false << true << "NVDA" << 1 << 2
                              << "testIfRunning;testIfRunning;speakText;brailleMessage;";
        QTest::newRow("beide: JAWS") << true << true << "JAWS" << 2 << 0 << "";
    }
    void erkennen()
    {
        QFETCH(bool, jawsLaeuft);
        QFETCH(bool, nvdaLaeuft);
        QFETCH(QString, name);
        QFETCH(int, jawsBlicke);
        QFETCH(int, nvdaBlicke);
        QFETCH(QString, nvdaAufrufe);
        FakeFensterSuche fenster;
        if (jawsLaeuft)
            fenster.JawsStarten();
        if (nvdaLaeuft)
            fenster.NvdaStarten();
        FakeJaws jaws;
        TDispatchSRD d;
        d.Load();
        NvdaSteuerung nvda;
        QVERIFY(d.Output(QStringLiteral("Korrektur")));
        QCOMPARE(d.CurrentSRD()->Name(), name);
        QCOMPARE(fenster.AnzahlAufrufe(Jaws), jawsBlicke);
        QCOMPARE(fenster.AnzahlAufrufe(Nvda), nvdaBlicke);
        QCOMPARE(nvda.Protokoll(), nvdaAufrufe);
        QCOMPARE(jaws->Gesprochen,
                 name == QLatin1String("JAWS") ? QStringList{QStringLiteral("Korrektur")} : QStringList());
        // JAWS gets braille through a script-function call, NVDA through brailleMessage.
        if (name == QLatin1String("JAWS"))
            QCOMPARE(jaws->Funktionen, QStringList{QStringLiteral("BrailleString(\"Korrektur\")")});
        else
            QCOMPARE(nvda.LetzteBraille(), QStringLiteral("Korrektur"));
        // DetectScreenReader agrees with the reader Output picked.
        QCOMPARE(d.DetectScreenReader(), name);
    }

    void leserKommenUndGehen()
    {
        FakeFensterSuche fenster;
        FakeJaws jaws;
        TDispatchSRD d;
        d.Load();
        QVERIFY(!d.Output(QStringLiteral("eins")));
        fenster.NvdaStarten();
        QVERIFY(d.Output(QStringLiteral("zwei")));
        // List(1) is NVDA and List(0) is JAWS, so the current driver follows whichever window is
        // open, with JAWS winning once both are.
        QCOMPARE(d.CurrentSRD(), d.List(1));
        fenster.JawsStarten();
        QVERIFY(d.Output(QStringLiteral("drei")));
        QCOMPARE(d.CurrentSRD(), d.List(0));
        fenster.Fenster.clear();
        QVERIFY(!d.Output(QStringLiteral("vier")));
        QVERIFY(!d.CurrentSRD());
        // Only "drei" reached JAWS: "zwei" went to NVDA and "vier" found no window.
        QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("drei")});
        QCOMPARE(jaws->Erzeugt, 2); // once at creation, once when its window appeared
        QCOMPARE(jaws->Lebend, 0);
    }

    void nvdaLaeuftNichtWirklich()
    {
        FakeFensterSuche fenster;
        fenster.NvdaStarten();
        TDispatchSRD d;
        d.Load();
        NvdaSteuerung nvda;
        // A nonzero testIfRunning result overrides NVDA's window, and the reader counts as absent
        // until it returns 0.
        nvda.Ergebnisse(0, 0, 0, 1);
        QVERIFY(!d.Output(QStringLiteral("x")));
        QVERIFY(d.DetectScreenReader().isEmpty());
        nvda.Ergebnisse(0, 0, 0, 0);
        QCOMPARE(d.DetectScreenReader(), QStringLiteral("NVDA"));
    }

    void weitereOperationen_data()
    {
        QTest::addColumn<QString>("leser");
        QTest::newRow("keiner") << "";
        QTest::newRow("JAWS") << "JAWS";
        QTest::newRow("NVDA") << "NVDA";
    }
    void weitereOperationen()
    {
        QFETCH(QString, leser);
        FakeFensterSuche fenster;
        if (leser == QLatin1String("JAWS"))
            fenster.JawsStarten();
        if (leser == QLatin1String("NVDA"))
            fenster.NvdaStarten();
        FakeJaws jaws;
        TDispatchSRD d;
        d.Load();
        NvdaSteuerung nvda;
        const bool da = !leser.isEmpty();
        QCOMPARE(d.HasSpeech(), da);
        QCOMPARE(d.HasBraille(), da);
        QVERIFY(!d.IsSpeaking());
        // Silence and Stop both answer true whenever a reader is present, though IsSpeaking stays
        // false.
        QCOMPARE(d.Silence(), da);
        QCOMPARE(d.Stop(), da);
        QCOMPARE(d.Speak(QStringLiteral("Sprache"), true), da);
        QCOMPARE(d.Braille(QStringLiteral("Punkte")), da);
        if (leser == QLatin1String("JAWS")) {
            // Silence and Stop each stop JAWS's speech, Speak with interrupt passes flush true,
            // and Braille becomes one script-function call.
            QCOMPARE(jaws->Reihenfolge, (QStringList{"Anhalten", "Anhalten", "Sprechen", "Funktion"}));
            QCOMPARE(jaws->Flush, QList<Com::AutomationBool>{Com::AutomationWahr});
        } else if (leser == QLatin1String("NVDA")) {
            // testIfRunning calls are stripped because their number follows the window look-ups;
            // the third cancelSpeech precedes speakText, from Speak asked to interrupt.
            QCOMPARE(nvda.Protokoll().remove(QStringLiteral("testIfRunning;")),
                     QStringLiteral("cancelSpeech;cancelSpeech;cancelSpeech;speakText;brailleMessage;"));
        } else {
            QVERIFY(nvda.Protokoll().isEmpty());
        }
    }

    void zweimalLadenUndNeuLaden()
    {
        FakeFensterSuche fenster;
        FakeJaws jaws;
        TDispatchSRD d;
        d.Load();
        TScreenReaderDriver* const erster = d.List(0);
        TScreenReaderDriver* const zweiter = d.List(1);
        // A second Load keeps both drivers and does not create another JAWS object.
        d.Load();
        QCOMPARE(d.List(0), erster);
        QCOMPARE(d.List(1), zweiter);
        QCOMPARE(jaws->Erzeugt, 1);
        QCOMPARE(d.List(0)->Name(), QStringLiteral("JAWS"));
        QCOMPARE(d.List(1)->Name(), QStringLiteral("NVDA"));
        QVERIFY(NvdaSteuerung::Geladen());

        // Unload releases the JAWS object and takes the controller library out of the process; a
        // second Unload changes nothing.
        d.Unload();
        QVERIFY(!d.IsLoaded());
        QCOMPARE(jaws->Lebend, 0);
        QVERIFY(!NvdaSteuerung::Geladen());
        d.Unload(); // nothing happens

        // Reloading creates a new JAWS object and loads the library again, and output works once
        // JAWS's window opens.
        d.Load();
        QVERIFY(d.IsLoaded());
        QCOMPARE(jaws->Erzeugt, 2);
        QVERIFY(NvdaSteuerung::Geladen());
        fenster.JawsStarten();
        QVERIFY(d.Output(QStringLiteral("wieder da")));
    }

    // The user-interface thread is usually in COM already (apartment model); Load must not
    // leave more open than it found, whatever the thread's state.
    void comBleibtAusgeglichen_data() { ComZustand::VorherZeilen(); }
    void comBleibtAusgeglichen()
    {
        QFETCH(QString, vorher);
        // The open count as the row left it; every COM check below compares against it.
        const int offen = ComZustand::Betreten(vorher);
        FakeFensterSuche fenster;
        FakeJaws jaws;
        {
            TDispatchSRD d;
            d.Load();
            d.Load();
            // With no JAWS window yet, the JAWS driver is inactive and the three outputs fail.
            QVERIFY(d.List(0)->IsActive() == false);
            for (int i = 0; i < 3; ++i)
                QVERIFY(!d.Output(QStringLiteral("x")));
            fenster.JawsStarten();
            QVERIFY(d.Output(QStringLiteral("y")));
            d.Unload();
            // Unload returns the thread to exactly the count it had before Load, in each of the
            // three starting states.
            QCOMPARE(Com::OffeneInitialisierungen(), offen);
            d.Load();
        } // destruction unloads
        // Destroying a loaded dispatcher balances COM as Unload does and releases the JAWS object.
        QCOMPARE(Com::OffeneInitialisierungen(), offen);
        QCOMPARE(jaws->Lebend, 0);
    }

    void fehlerBeimErkennenZaehltAlsKeinLeser()
    {
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        FakeJaws jaws;
        TDispatchSRD d;
        d.Load();
        QVERIFY(d.Output(QStringLiteral("vorher")));
        // A throwing window look-up counts as no reader: detection is empty, nothing is current,
        // and Output and Silence answer false.
        fenster.Werfen = true;
        QVERIFY(d.DetectScreenReader().isEmpty());
        QVERIFY(!d.CurrentSRD());
        QVERIFY(!d.Output(QStringLiteral("dabei")));
        QVERIFY(!d.Silence());
        fenster.Werfen = false;
        // Once look-ups work again, JAWS gets text again; only "vorher" and "danach" reached it.
        QVERIFY(d.Output(QStringLiteral("danach")));
        QCOMPARE(jaws->Gesprochen, (QStringList{QStringLiteral("vorher"), QStringLiteral("danach")}));
    }
};

QTEST_APPLESS_MAIN(TestDispatchSRD)
#include "test_dispatchsrd.moc"
