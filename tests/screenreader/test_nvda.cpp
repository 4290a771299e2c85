// Runs once per build of the fake controller library: the variant named in
// BREVANTOLIN_NVDA_FALL is what the standard library search finds ("voll" has all four entry
// points, "ohne_<name>" lacks one, "fehlt" finds none, "aktueller_ordner" has it only in the
// current folder, reachable through a relative search-path entry).
#include "NvdaSteuerung.h"
#include "ScreenReaderFakes.h"
#include "platform/bibliothek/Bibliothek.h"
#include "screenreader/ScreenReaderDriverNVDA.h"

#include <QtTest>

namespace {
// Read on every call; an unset variable yields an empty string, which initTestCase stops on before
// any other slot runs.
QString Fall() { return qEnvironmentVariable("BREVANTOLIN_NVDA_FALL"); }
// Only "voll" and the "ohne_" variants expect a loaded library, so for "aktueller_ordner" the test
// expects the copy sitting in the current folder not to be loaded.
bool Geladen() { return Fall() == QLatin1String("voll") || Fall().startsWith(QLatin1String("ohne_")); }
// The driver has this entry point.
bool Hat(const char* name) { return Geladen() && Fall() != QLatin1String("ohne_") + QLatin1String(name); }
// Each slot builds its own driver, so the library is loaded and freed once per test and fake
// results never carry over from a previous driver.
std::unique_ptr<TScreenReaderDriverNVDA> NeuerTreiber()
{
    return std::make_unique<TScreenReaderDriverNVDA>(QStringLiteral("NVDA"), true, true);
}
} // namespace

// Every expectation is derived from Fall() and Hat(), so one source runs unchanged against each
// build variant.
class TestNvda : public QObject {
    Q_OBJECT
private slots:
    // Without this check every slot would quietly take the "nothing loaded" branch and pass.
    void initTestCase() { QVERIFY2(!Fall().isEmpty(), "BREVANTOLIN_NVDA_FALL is not set"); }

    void ladenUndFreigeben()
    {
        {
            // Kept in an inner scope so the driver is destroyed before the check after the block.
            auto t = NeuerTreiber();
            QCOMPARE(t->Name(), QStringLiteral("NVDA"));
            // The driver exposes a controller exactly when the library was found and loaded.
            QCOMPARE(t->Controller() != nullptr, Geladen());
            // The fake library's own report of being loaded must agree with the driver.
            QCOMPARE(NvdaSteuerung::Geladen(), Geladen());
        }
        QVERIFY(!NvdaSteuerung::Geladen()); // freed with the driver
        // In this case the library file does exist in the current folder, which shows that it was
        // reachable but still not loaded.
        if (Fall() == QLatin1String("aktueller_ordner"))
            QVERIFY(QFile::exists(QString::fromLatin1(TScreenReaderDriverNVDA::BibliotheksName)));
    }

    // Entries are split on both ':' and ';', empty entries are kept in place, and an unset list
    // differs from a set but empty one.
    void suchpfad_data()
    {
        QTest::addColumn<QByteArray>("liste");
        QTest::addColumn<QStringList>("eintraege");
        QTest::newRow("ungesetzt") << QByteArray() << QStringList();
        QTest::newRow("einer") << QByteArray("/opt/nvda") << QStringList{"/opt/nvda"};
        QTest::newRow("leer vorn") << QByteArray(":/opt/nvda") << QStringList{"", "/opt/nvda"};
        QTest::newRow("leer innen") << QByteArray("/a::/b") << QStringList{"/a", "", "/b"};
        QTest::newRow("Semikolon") << QByteArray("/a;lib") << QStringList{"/a", "lib"};
        // A non-null empty QByteArray yields one empty entry, unlike the null QByteArray of the
        // first row, which yields none.
        QTest::newRow("gesetzt, aber leer") << QByteArray("") << QStringList{""};
    }
    void suchpfad()
    {
        QFETCH(QByteArray, liste);
        QFETCH(QStringList, eintraege);
        QCOMPARE(Bibliothek::SuchpfadEintraege(liste), eintraege);
    }

    // Laden refuses anything but a bare file name: a "./" relative path, the full path of the
    // complete build's folder, and an empty string all fail.
    void nurDerDateinameAllein()
    {
        QVERIFY(!Bibliothek::Laden(QStringLiteral("./nvdaControllerClient32.dll")));
        QVERIFY(!Bibliothek::Laden(QStringLiteral(BREVANTOLIN_NVDA_VOLL "/nvdaControllerClient32.dll")));
        QVERIFY(!Bibliothek::Laden(QString()));
    }

    // The running test is asked only when NVDA's window is there.
    void istAktiv_data()
    {
        QTest::addColumn<bool>("fensterDa");
        QTest::addColumn<int>("laeuft");
        // The fourth fake result is testIfRunning's return value; 0 counts as running, 1 as not
        // running.
        QTest::newRow("kein Fenster") << false << 0;
        QTest::newRow("Fenster, laeuft") << true << 0;
        QTest::newRow("Fenster, laeuft nicht") << true << 1;
    }
    void istAktiv()
    {
        QFETCH(bool, fensterDa);
        QFETCH(int, laeuft);
        FakeFensterSuche fenster;
        if (fensterDa)
            fenster.NvdaStarten();
        // A second window with the same class but another title must not count as NVDA's window.
        fenster.Fenster.append({QStringLiteral("wxWindowClassNR"), QStringLiteral("Anderes")});
        auto t = NeuerTreiber();
        if (Geladen())
            NvdaSteuerung().Ergebnisse(0, 0, 0, laeuft);
        const bool test = Hat("testIfRunning");
        // IsActive needs the entry point, the window and a zero result; e.g. row "Fenster, laeuft
        // nicht" with "voll" gives true && true && false, so false.
        QCOMPARE(t->IsActive(), test && fensterDa && laeuft == 0);
        // The window search by class and title runs only when the driver has testIfRunning, and
        // testIfRunning is called only after a window was found.
        QCOMPARE(fenster.Aufrufe, test ? QStringList{QStringLiteral("wxWindowClassNR|NVDA")} : QStringList());
        if (Geladen())
            QCOMPARE(NvdaSteuerung().Protokoll(), test && fensterDa ? QStringLiteral("testIfRunning;") : QString());
    }

    void sprechen_data()
    {
        QTest::addColumn<bool>("unterbrechen");
        QTest::addColumn<int>("sprechen");
        QTest::addColumn<int>("abbrechen");
        QTest::newRow("einfach") << false << 0 << 0;
        QTest::newRow("abgelehnt") << false << 2 << 0;
        QTest::newRow("unterbrechen") << true << 0 << 0;
        QTest::newRow("Abbrechen scheitert") << true << 0 << 1;
    }
    void sprechen()
    {
        QFETCH(bool, unterbrechen);
        QFETCH(int, sprechen);
        QFETCH(int, abbrechen);
        FakeFensterSuche fenster;
        auto t = NeuerTreiber();
        // Umlaut, dash, euro sign and an emoji outside the Basic Multilingual Plane check that the
        // text reaches the library unchanged.
        const QString text = QStringLiteral("Übung – Fehler € 😀");
        if (!Geladen()) {
            QVERIFY(!t->Speak(text, unterbrechen));
            QVERIFY(!t->Silence());
            return;
        }
        NvdaSteuerung nvda;
        nvda.Ergebnisse(sprechen, 0, abbrechen, 0);
        // With interruption, speech follows only a present and successful cancelSpeech; in row
        // "Abbrechen scheitert" abbrechen is 1, so nothing is spoken and the log holds just
        // "cancelSpeech;".
        const bool abgebrochen = !unterbrechen || (Hat("cancelSpeech") && abbrechen == 0);
        const bool gesprochen = abgebrochen && Hat("speakText");
        QCOMPARE(t->Speak(text, unterbrechen), gesprochen && sprechen == 0);
        QString protokoll;
        if (unterbrechen && Hat("cancelSpeech"))
            protokoll += QStringLiteral("cancelSpeech;");
        if (gesprochen)
            protokoll += QStringLiteral("speakText;");
        QCOMPARE(nvda.Protokoll(), protokoll);
        QCOMPARE(nvda.LetzterText(), gesprochen ? text : QString());
        // The driver never reports ongoing speech, whatever happened before.
        QVERIFY(!t->IsSpeaking());
    }

    void braille_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("angenommen") << "Vorlage \"x\"" << 0;
        QTest::newRow("abgelehnt") << "Vorlage" << -1;
        // Empty text makes no call at all and returns false.
        QTest::newRow("leer") << "" << 0;
    }
    void braille()
    {
        QFETCH(QString, text);
        QFETCH(int, ergebnis);
        auto t = NeuerTreiber();
        if (!Geladen()) {
            QVERIFY(!t->Braille(text));
            return;
        }
        NvdaSteuerung nvda;
        nvda.Ergebnisse(0, ergebnis, 0, 0);
        const bool gerufen = !text.isEmpty() && Hat("brailleMessage");
        QCOMPARE(t->Braille(text), gerufen && ergebnis == 0);
        QCOMPARE(nvda.Protokoll(), gerufen ? QStringLiteral("brailleMessage;") : QString());
        // The quotes in the first row go through unchanged.
        QCOMPARE(nvda.LetzteBraille(), gerufen ? text : QString()); // quotes go through unchanged
    }

    void ausgabe_data()
    {
        QTest::addColumn<int>("sprechen");
        QTest::addColumn<int>("braille");
        // Output tries speech and braille independently; it succeeds if either succeeds, e.g. "nur
        // Braille" fails speaking with 1 and still returns true.
        QTest::newRow("beide") << 0 << 0;
        QTest::newRow("nur Braille") << 1 << 0;
        QTest::newRow("nur Sprache") << 0 << 1;
        QTest::newRow("keins") << 1 << 1;
    }
    void ausgabe()
    {
        QFETCH(int, sprechen);
        QFETCH(int, braille);
        auto t = NeuerTreiber();
        if (!Geladen()) {
            QVERIFY(!t->Output(QStringLiteral("Korrektur"), false));
            return;
        }
        NvdaSteuerung nvda;
        nvda.Ergebnisse(sprechen, braille, 0, 0);
        const bool gesprochen = Hat("speakText") && sprechen == 0;
        const bool gezeigt = Hat("brailleMessage") && braille == 0;
        QCOMPARE(t->Output(QStringLiteral("Korrektur"), false), gesprochen || gezeigt);
        QString protokoll;
        // Both calls are logged whenever the entry point exists, even when the other one failed.
        if (Hat("speakText"))
            protokoll += QStringLiteral("speakText;");
        if (Hat("brailleMessage"))
            protokoll += QStringLiteral("brailleMessage;");
        QCOMPARE(nvda.Protokoll(), protokoll);

        // After clearing the fake's log, empty text must make no call and return false.
        nvda.Zuruecksetzen();
        QVERIFY(!t->Output(QString(), false));
        QCOMPARE(nvda.Protokoll(), QString());
    }
};

// No QApplication is created; the driver is used without widgets.
QTEST_APPLESS_MAIN(TestNvda)
#include "test_nvda.moc"
