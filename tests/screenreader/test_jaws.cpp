/*
 * Tests the JAWS driver alone against the fake automation object and the scripted window list.
 * Creating the driver connects at once without any window look-up. Each IsActive then looks for
 * JAWS's window, drops the object when the window is gone and connects again once it is back,
 * while the thread's COM initialisations stay balanced throughout. The remaining tests script the
 * object's results to pin down when Speak, Braille, Silence and Output report success and what
 * text each passes on.
 */
#include "ScreenReaderFakes.h"
#include "platform/com/Com.h"
#include "screenreader/ScreenReaderDriverJAWS.h"

#include <QtTest>

using namespace Com;

namespace {
// Both flags are true, and the driver then claims speech and braille.
TScreenReaderDriverJAWS* NeuerTreiber() { return new TScreenReaderDriverJAWS(QStringLiteral("JAWS"), true, true); }
} // namespace

class TestJaws : public QObject {
    Q_OBJECT
private slots:
    // Closes any initialisation a test left, so the next test starts outside COM.
    void cleanup() { ComZustand::AllesBeenden(); }

    void erzeugenVerbindetSofortUndZerstoerenGibtFrei()
    {
        FakeFensterSuche fenster;
        FakeJaws jaws;
        {
            std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
            QCOMPARE(t->Name(), QStringLiteral("JAWS"));
            QVERIFY(t->HasSpeech() && t->HasBraille());
            QVERIFY(t->Controller());
            QCOMPARE(jaws->Lebend, 1);
            // This is the driver's own initialisation, the only one, as the thread began outside
            // COM.
            QCOMPARE(OffeneInitialisierungen(), 1);
            QVERIFY(fenster.Aufrufe.isEmpty()); // creation does not look for the window
        }
        QCOMPARE(jaws->Lebend, 0);
        QCOMPARE(OffeneInitialisierungen(), 0);
    }

    void ohneJawsFensterIstAllesFalsch()
    {
        FakeFensterSuche fenster;
        FakeJaws jaws;
        std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
        // The first look finds no window and releases the object created at construction.
        QVERIFY(!t->IsActive());
        QCOMPARE(fenster.Aufrufe, QStringList{QStringLiteral("JFWUI2")});
        QVERIFY(!t->Controller());
        QCOMPARE(jaws->Lebend, 0);
        QVERIFY(!t->Speak(QStringLiteral("Korrektur"), true));
        QVERIFY(!t->Braille(QStringLiteral("Korrektur")));
        QVERIFY(!t->Silence());
        QVERIFY(!t->Output(QStringLiteral("Korrektur"), false));
        QVERIFY(!t->IsSpeaking());
        // With no object left, none of the calls reached JAWS.
        QVERIFY(jaws->Reihenfolge.isEmpty());
        QCOMPARE(fenster.Aufrufe.size(), 1); // only IsActive looks
    }

    void jawsKommtUndGeht()
    {
        FakeFensterSuche fenster;
        FakeJaws jaws;
        std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
        QVERIFY(!t->IsActive());
        fenster.JawsStarten();
        QVERIFY(t->IsActive());
        // A second object is made when the window appears, since the first was released at the
        // failed look; later looks reuse it.
        QCOMPARE(jaws->Erzeugt, 2);
        QVERIFY(t->IsActive()); // stays connected
        QCOMPARE(jaws->Erzeugt, 2);
        QVERIFY(t->Speak(QStringLiteral("Vorlage"), false));
        fenster.Fenster.clear();
        QVERIFY(!t->IsActive());
        // Losing the window releases the object again.
        QCOMPARE(jaws->Lebend, 0);
    }

    void verbindenScheitert()
    {
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        {
            // No automation object at all, as on a machine without JAWS installed.
            std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
            QVERIFY(!t->IsActive());
            QVERIFY(!t->Output(QStringLiteral("x"), false));
        }
        // Even when creation finds no registered class at all, the driver ends the initialisation
        // it began.
        QCOMPARE(OffeneInitialisierungen(), 0);
        FakeJaws jaws;
        jaws->ErzeugenScheitert = true;
        std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
        QVERIFY(!t->IsActive());
        // Each look retries the creation, and each fails while it is scripted to.
        QVERIFY(!t->IsActive());
        jaws->ErzeugenScheitert = false;
        QVERIFY(t->IsActive()); // the next look tries again
        QCOMPARE(OffeneInitialisierungen(), 1);
    }

    // The thread may already be in COM (the user-interface thread is, in the apartment model)
    // or not; either way the driver ends exactly what it began.
    void comBleibtAusgeglichen_data() { ComZustand::VorherZeilen(); }
    void comBleibtAusgeglichen()
    {
        QFETCH(QString, vorher);
        const int offen = ComZustand::Betreten(vorher);
        FakeFensterSuche fenster;
        FakeJaws jaws;
        {
            std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
            QVERIFY(t->Controller()); // created in whatever model the thread is in
            for (int i = 0; i < 3; ++i)
                QVERIFY(!t->IsActive());
            QCOMPARE(OffeneInitialisierungen(), offen);
            fenster.JawsStarten();
            QVERIFY(t->IsActive());
            QVERIFY(t->IsActive());
            // Connecting adds one open initialisation from a free or apartment thread but none
            // from a multithreaded one; while disconnected, the count is back to what the row
            // left.
            QCOMPARE(OffeneInitialisierungen(), vorher == QLatin1String("multithreaded") ? offen : offen + 1);
        }
        // Destruction leaves exactly what the row left and no live object.
        QCOMPARE(OffeneInitialisierungen(), offen);
        QCOMPARE(jaws->Lebend, 0);
    }

    void sprechen_data()
    {
        QTest::addColumn<HRESULT>("ergebnis");
        QTest::addColumn<AutomationBool>("antwort");
        QTest::addColumn<bool>("unterbrechen");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("angenommen") << S_OK << AutomationWahr << false << true;
        QTest::newRow("angenommen, unterbrechen") << S_OK << AutomationWahr << true << true;
        // Any success code counts, S_FALSE as well as S_OK, provided the answer is AutomationWahr.
        QTest::newRow("S_FALSE ist Erfolg") << S_FALSE << AutomationWahr << false << true;
        QTest::newRow("Antwort falsch") << S_OK << AutomationFalsch << false << false;
        // Only AutomationWahr counts as yes; 1 is refused even though it is nonzero.
        QTest::newRow("Antwort 1 ist nicht wahr") << S_OK << AutomationBool(1) << false << false;
        // A failed call is false whatever the answer.
        QTest::newRow("Aufruf scheitert") << E_FAIL << AutomationWahr << true << false;
    }
    void sprechen()
    {
        QFETCH(HRESULT, ergebnis);
        QFETCH(AutomationBool, antwort);
        QFETCH(bool, unterbrechen);
        QFETCH(bool, erwartet);
        FakeFensterSuche fenster;
        FakeJaws jaws;
        jaws->SprechenErgebnis = ergebnis;
        jaws->SprechenAntwort = antwort;
        std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
        // An umlaut, a dash, the euro sign and an emoji outside the basic plane must arrive
        // unchanged through UTF-16.
        const QString text = QStringLiteral("Übung – Fehler € 😀");
        QCOMPARE(t->Speak(text, unterbrechen), erwartet);
        QCOMPARE(jaws->Gesprochen, QStringList{text});
        // The interrupt flag becomes the flush argument, AutomationWahr or AutomationFalsch.
        QCOMPARE(jaws->Flush, QList<AutomationBool>{unterbrechen ? AutomationWahr : AutomationFalsch});
        // Empty text is refused without a call, so Gesprochen keeps its one entry.
        QVERIFY(!t->Speak(QString(), false));
        QCOMPARE(jaws->Gesprochen.size(), 1);
    }

    void braille_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("aufruf");
        QTest::addColumn<HRESULT>("ergebnis");
        QTest::addColumn<AutomationBool>("antwort");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("einfach") << "Vorlage"
                                 << "BrailleString(\"Vorlage\")" << S_OK << AutomationWahr << true;
        // Each double quote in the text becomes a single quote, one for one, inside the
        // BrailleString("...") call.
        QTest::newRow("Anfuehrungszeichen") << "Er sagte \"Ja\"\""
                                            << "BrailleString(\"Er sagte 'Ja''\")" << S_OK << AutomationWahr << true;
        // Only quotes are replaced; parentheses pass through.
        QTest::newRow("Klammern bleiben") << "f(\")"
                                          << "BrailleString(\"f(')\")" << S_OK << AutomationWahr << true;
        QTest::newRow("Antwort falsch") << "x"
                                        << "BrailleString(\"x\")" << S_OK << AutomationFalsch << false;
        QTest::newRow("Aufruf scheitert") << "x"
                                          << "BrailleString(\"x\")" << E_FAIL << AutomationWahr << false;
        // Empty text makes no function call and answers false.
        QTest::newRow("leer") << ""
                              << "" << S_OK << AutomationWahr << false;
    }
    void braille()
    {
        QFETCH(QString, text);
        QFETCH(QString, aufruf);
        QFETCH(HRESULT, ergebnis);
        QFETCH(AutomationBool, antwort);
        QFETCH(bool, erwartet);
        FakeFensterSuche fenster;
        FakeJaws jaws;
        jaws->FunktionErgebnis = ergebnis;
        jaws->FunktionAntwort = antwort;
        std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
        QCOMPARE(t->Braille(text), erwartet);
        QCOMPARE(jaws->Funktionen, aufruf.isEmpty() ? QStringList() : QStringList{aufruf});
    }

    void schweigen_data()
    {
        QTest::addColumn<HRESULT>("ergebnis");
        QTest::addColumn<bool>("erwartet");
        QTest::newRow("angenommen") << S_OK << true;
        // S_FALSE counts as success here too.
        QTest::newRow("S_FALSE") << S_FALSE << true;
        QTest::newRow("gescheitert") << E_FAIL << false;
    }
    void schweigen()
    {
        QFETCH(HRESULT, ergebnis);
        QFETCH(bool, erwartet);
        FakeFensterSuche fenster;
        FakeJaws jaws;
        jaws->AnhaltenErgebnis = ergebnis;
        std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
        QCOMPARE(t->Silence(), erwartet);
        // Silence stops speech exactly once and leaves IsSpeaking false.
        QCOMPARE(jaws->Anhalten, 1);
        QVERIFY(!t->IsSpeaking());
    }

    // Speech then braille, both always; true when either was taken.
    void ausgabe_data()
    {
        QTest::addColumn<bool>("sprechenGeht");
        QTest::addColumn<bool>("brailleGeht");
        QTest::newRow("beide") << true << true;
        QTest::newRow("nur Braille") << false << true;
        QTest::newRow("nur Sprache") << true << false;
        QTest::newRow("keins") << false << false;
    }
    void ausgabe()
    {
        QFETCH(bool, sprechenGeht);
        QFETCH(bool, brailleGeht);
        FakeFensterSuche fenster;
        FakeJaws jaws;
        jaws->SprechenErgebnis = sprechenGeht ? S_OK : E_FAIL;
        // Braille is made to fail through the answer, speech through the result code.
        jaws->FunktionAntwort = brailleGeht ? AutomationWahr : AutomationFalsch;
        std::unique_ptr<TScreenReaderDriverJAWS> t(NeuerTreiber());
        QCOMPARE(t->Output(QStringLiteral("Korrektur"), false), sprechenGeht || brailleGeht);
        // Braille is still attempted after failed speech, and always after speech.
        QCOMPARE(jaws->Reihenfolge, (QStringList{QStringLiteral("Sprechen"), QStringLiteral("Funktion")}));
        // Output passes its false flag through as flush false.
        QCOMPARE(jaws->Flush, QList<AutomationBool>{AutomationFalsch});
    }
};

QTEST_APPLESS_MAIN(TestJaws)
#include "test_jaws.moc"
