// The ".SET" file: reading with defaults, writing that keeps everything else, hostile files.
#include "Testdateien.h"
#include "correction/Einstellungsdatei.h"
#include "platform/DateiFehler.h"
#include "shared/ResConst.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace Einstellungsdatei;

// Registers EinstellungsWerte as a Qt metatype so it can be carried in a QVariant.
Q_DECLARE_METATYPE(EinstellungsWerte)

namespace {

// The values as the correction window applies them: through the bounded setters.
TAuswertungsGrenzen Angewendet(const EinstellungsWerte& w)
{
    // Runs the raw file values through the bounded setters, so out-of-range numbers such as
    // NettoUnter -5 or FpOber 3 end up as 0 and 0.05. The loop leaves out index 0 of Zeichenabzug
    // because the setter takes only 1 to 3. FpOber is kept in whole hundredths and is turned into
    // the limit first.
    TAuswertungsGrenzen g;
    g.SetNettoanschlagsUntergrenze(w.NettoUnter);
    for (int k = 1; k <= 3; ++k)
        g.SetFehlerZeichenabzug(k, w.Zeichenabzug[k]);
    g.SetFehlerprozentObergrenze(Auswertungsgrenzen::FpOberAusHundertstel(w.FpOber));
    return g;
}

} // namespace

class TestEinstellungsdatei : public QObject {
    Q_OBJECT
private slots:
    void Lesen_data();
    void Lesen();
    void GrenzenAusDatei();
    void JedeObergrenzeUeberstehtSpeichernUndLaden();
    void SchreibenBehaeltAnderes_data();
    void SchreibenBehaeltAnderes();
    void DateiRundreise();
    void FeindlicheDateien();
    void ZufallsbytesStuerzenNicht();
    void FehlerGruendeDeutsch();
};

void TestEinstellungsdatei::Lesen_data()
{
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QList<int>>("werte"); // NettoUnter, F1, F2, F3, FpOber
    // Rows whose content holds no usable [Options] keys give these defaults; reading applies no
    // bounds of its own.
    const QList<int> standard{160, 25, 10, 0, 80};
    QTest::newRow("leer") << QByteArray() << standard;
    QTest::newRow("ohne Abschnitt Options") << QByteArray("[Andere]\r\nNettoUnter=5\r\n") << standard;
    QTest::newRow("alle fuenf") << QByteArray("[Options]\r\nNettoUnter=150\r\nF1Zeichenabzug=20\r\nF2Zeichenabzug=5\r\n"
                                              "F3Zeichenabzug=1\r\nFpOber=105\r\n")
                                << QList<int>{150, 20, 5, 1, 105};
    // Section and key names match regardless of case, and spaces or tabs around names and values
    // are ignored.
    QTest::newRow("Gross/klein und Leerraum")
        << QByteArray("[ options ]\nnettounter = 12 \n  FPOBER=\t7\n") << QList<int>{12, 25, 10, 0, 7};
    // Each value must be a plain decimal integer: trailing letters, an empty value, hex or a
    // fraction leave that key at its default.
    QTest::newRow("falsche Form") << QByteArray("[Options]\nNettoUnter=12abc\nF1Zeichenabzug=\nF2Zeichenabzug=0x10\n"
                                                "F3Zeichenabzug=1.5\nFpOber=eins\n")
                                  << standard;
    // A value outside the 32-bit int range keeps the default, while 2147483647 itself is accepted.
    QTest::newRow("ausserhalb 32 Bit") << QByteArray("[Options]\nNettoUnter=99999999999\nFpOber=-2147483649\n"
                                                     "F1Zeichenabzug=2147483647\n")
                                       << QList<int>{160, 2147483647, 10, 0, 80};
    // A line without '=' and a line starting with ';' are skipped, so only NettoUnter=2 counts.
    QTest::newRow("Zeile ohne Gleich, Kommentar")
        << QByteArray("[Options]\nNettoUnter\n;NettoUnter=1\nNettoUnter=2\n") << QList<int>{2, 25, 10, 0, 80};
    // Only the first [Options] section is read, and within it the first FpOber wins: 90, not 95.
    // The NettoUnter in the second section is ignored.
    QTest::newRow("nur der erste Abschnitt, der erste Schluessel")
        << QByteArray("[Options]\nFpOber=90\nFpOber=95\n[Options]\nNettoUnter=1\n") << QList<int>{160, 25, 10, 0, 90};
    // A key before any section, or under a later section, does not belong to [Options], even when
    // an empty [Options] appears.
    QTest::newRow("Schluessel gehoeren zu ihrem Abschnitt")
        << QByteArray("FpOber=1\n[Options]\n[X]\nFpOber=2\n") << standard;
    // A leading sign is allowed: -5 stays -5 here and is bounded only when applied, and +3 reads
    // as 3.
    QTest::newRow("Vorzeichen") << QByteArray("[Options]\nNettoUnter=-5\nFpOber=+3\n") << QList<int>{-5, 25, 10, 0, 3};
}

void TestEinstellungsdatei::Lesen()
{
    QFETCH(QByteArray, inhalt);
    QFETCH(QList<int>, werte);
    // WerteAusInhalt works on the bytes alone, so these rows need no file.
    const EinstellungsWerte w = WerteAusInhalt(inhalt);
    QCOMPARE((QList<int>{w.NettoUnter, w.Zeichenabzug[1], w.Zeichenabzug[2], w.Zeichenabzug[3], w.FpOber}), werte);
}

void TestEinstellungsdatei::GrenzenAusDatei()
{
    // A file without the section gives the defaults; FpOber 3 reads 0.03 and is raised to 0.05;
    // a negative net limit becomes 0.
    const TAuswertungsGrenzen standard = Angewendet(WerteAusInhalt("[Andere]\r\nX=1\r\n"));
    QCOMPARE(standard.NettoanschlagsUntergrenze(), 160);
    QVERIFY(standard.FehlerprozentObergrenze() == 0.80L);
    const TAuswertungsGrenzen g = Angewendet(WerteAusInhalt("[Options]\r\nFpOber=3\r\nNettoUnter=-5\r\n"));
    QVERIFY(g.FehlerprozentObergrenze() == 0.05L);
    QCOMPARE(g.NettoanschlagsUntergrenze(), 0);
    // Converting back yields the raised value, 5 hundredths, so that is what a later save would
    // write.
    QCOMPARE(WerteVon(g).FpOber, 5);
}

void TestEinstellungsdatei::JedeObergrenzeUeberstehtSpeichernUndLaden()
{
    // Steps of 5 from 5 to 9995 give 1999 limits. Each is written into empty content, read back
    // and applied again, and both the raw hundredths and the applied limit must equal the start
    // value.
    for (int position = 5; position <= 9995; position += 5) {
        TAuswertungsGrenzen g;
        g.SetFehlerprozentObergrenze(Auswertungsgrenzen::FpOberAusHundertstel(position));
        const QByteArray inhalt = InhaltMitWerten(QByteArray(), WerteVon(g));
        const EinstellungsWerte gelesen = WerteAusInhalt(inhalt);
        QCOMPARE(gelesen.FpOber, position);
        QCOMPARE(Auswertungsgrenzen::FpOberZuHundertstel(Angewendet(gelesen).FehlerprozentObergrenze()), position);
    }
}

void TestEinstellungsdatei::SchreibenBehaeltAnderes_data()
{
    QTest::addColumn<QByteArray>("vorher");
    QTest::addColumn<QByteArray>("nachher");
    // New keys are written in this order with the file's line ending; a new file gets CR LF.
    const QByteArray neu =
        "NettoUnter=150\r\nF1Zeichenabzug=20\r\nF2Zeichenabzug=5\r\nF3Zeichenabzug=1\r\nFpOber=105\r\n";
    QTest::newRow("neue Datei") << QByteArray() << "[Options]\r\n" + neu;
    // Lines outside [Options], comments, unknown keys and a line without '=' stay untouched.
    // FpOber is replaced where it stands, and the missing keys go after the section's last
    // non-empty line, ahead of the blank line before [Z].
    QTest::newRow("andere Abschnitte und Kommentare")
        << QByteArray("; Saetze fuer die Pruefung\r\n[Andere]\r\nNettoUnter=7\r\n[Options]\r\n; Grenze\r\nFpOber=80\r\n"
                      "Eigenes=ja\r\nohne Gleichheitszeichen\r\n\r\n[Z]\r\nY=2\r\n")
        << QByteArray(
               "; Saetze fuer die Pruefung\r\n[Andere]\r\nNettoUnter=7\r\n[Options]\r\n; Grenze\r\nFpOber=105\r\n"
               "Eigenes=ja\r\nohne Gleichheitszeichen\r\nNettoUnter=150\r\nF1Zeichenabzug=20\r\n"
               "F2Zeichenabzug=5\r\nF3Zeichenabzug=1\r\n\r\n[Z]\r\nY=2\r\n");
    // A file that uses LF gets LF for the appended section, and its unterminated last line is
    // ended first so [Options] starts on a new line.
    QTest::newRow("Abschnitt fehlt, kein Zeilenende am Schluss")
        << QByteArray("[Andere]\nA=1") << "[Andere]\nA=1\n[Options]\n" + QByteArray(neu).replace("\r\n", "\n");
    // The existing key is rewritten in canonical spelling while the section header keeps its case.
    // mid(16) drops the 16 bytes of "NettoUnter=150\r\n" from the expected tail so that line is
    // not repeated.
    QTest::newRow("Abschnitt am Ende ohne Zeilenende")
        << QByteArray("[options]\r\nnettounter = 3") << "[options]\r\nNettoUnter=150\r\n" + neu.mid(16);
}

void TestEinstellungsdatei::SchreibenBehaeltAnderes()
{
    QFETCH(QByteArray, vorher);
    QFETCH(QByteArray, nachher);
    EinstellungsWerte w;
    w.NettoUnter = 150;
    w.Zeichenabzug = {0, 20, 5, 1};
    w.FpOber = 105;
    const QByteArray ergebnis = InhaltMitWerten(vorher, w);
    QCOMPARE(ergebnis, nachher);
    QCOMPARE(InhaltMitWerten(ergebnis, w), ergebnis); // writing again changes nothing
}

void TestEinstellungsdatei::DateiRundreise()
{
    // QTemporaryDir removes the folder and its files when it goes out of scope.
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("Einstellungen.SET"));
    EinstellungsWerte w;
    w.NettoUnter = 200;
    w.Zeichenabzug = {0, 30, 12, 3};
    w.FpOber = 9995;
    // All five values written by Speichern come back unchanged from Laden, including the largest
    // limit 9995.
    Speichern(name, w);
    const EinstellungsWerte gelesen = Laden(name);
    QCOMPARE(gelesen.NettoUnter, 200);
    QCOMPARE(gelesen.Zeichenabzug, w.Zeichenabzug);
    QCOMPARE(gelesen.FpOber, 9995);
    // A missing file, and a path into a missing folder, throw DateiFehler instead of giving
    // defaults.
    QVERIFY_THROWS_EXCEPTION(DateiFehler, Laden(dir.filePath(QStringLiteral("fehlt.SET"))));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, Speichern(dir.filePath(QStringLiteral("kein/Ordner.SET")), w));
}

void TestEinstellungsdatei::FeindlicheDateien()
{
    QTemporaryDir dir;
    // Too large: a clear error on loading, and saving leaves the file as it was.
    const QByteArray riesig = QByteArray("[Options]\r\nNettoUnter=1\r\n") + QByteArray(10 * 1024 * 1024, 'x');
    const QString gross = DateiSchreiben(dir.filePath(QStringLiteral("gross.SET")), riesig);
    QVERIFY_THROWS_EXCEPTION(DateiFehler, Laden(gross));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, Speichern(gross, EinstellungsWerte()));
    // The failed save must leave the file as it was, so its size is unchanged.
    QCOMPARE(QFileInfo(gross).size(), riesig.size());
    // A folder or a device is no settings file.
    QVERIFY_THROWS_EXCEPTION(DateiFehler, Laden(dir.path()));
    QVERIFY_THROWS_EXCEPTION(DateiFehler, Laden(QStringLiteral("/dev/zero")));
    // Binary content and huge numbers read as defaults; a save keeps the bytes around the values.
    const QByteArray binaer =
        QByteArrayLiteral("\x00\xff[Options]\x00\r\nFpOber=\xfe\xfe\r\nNettoUnter=1e99\r\nX=1\r\x01\x02\r\n");
    const QString bin = DateiSchreiben(dir.filePath(QStringLiteral("bin.SET")), binaer);
    const EinstellungsWerte w = Laden(bin);
    // "\xfe\xfe" and "1e99" are not plain integers, so both keys keep their defaults.
    QCOMPARE(w.FpOber, 80);
    QCOMPARE(w.NettoUnter, 160);
    Speichern(bin, w);
    const QByteArray danach = DateiInhalt(bin);
    // The explicit lengths make these QByteArrays include the NUL byte.
    QVERIFY(danach.startsWith(QByteArray("\x00\xff", 2)));
    QVERIFY(danach.contains(QByteArray("\x01\x02\r\n", 4)));
}

void TestEinstellungsdatei::ZufallsbytesStuerzenNicht()
{
    // A fixed seed draws the same 300 inputs on every run, so any failure can be reproduced.
    QRandomGenerator zufall(11);
    // The alphabet is weighted toward brackets, '=', ';', line breaks, signs, digits and the
    // letters of the key names, plus NUL and 0xff, so random content often resembles a near-valid
    // file.
    const QByteArray zeichen = QByteArrayLiteral("[]=;\r\n \t-+0123456789OptionsNettoUnterFpOber\x00\xff");
    for (int runde = 0; runde < 300; ++runde) {
        QByteArray inhalt;
        // Lengths range from 0 to 199 bytes.
        const int laenge = zufall.bounded(200);
        for (int i = 0; i < laenge; ++i)
            inhalt += zeichen.at(zufall.bounded(zeichen.size()));
        // Default values are written into the random bytes and then parsed back from the result.
        const QByteArray geschrieben = InhaltMitWerten(inhalt, EinstellungsWerte());
        const EinstellungsWerte w = WerteAusInhalt(geschrieben);
        // What was written reads back, whatever stood around it.
        QCOMPARE(w.NettoUnter, 160);
        QCOMPARE(w.FpOber, 80);
    }
}

void TestEinstellungsdatei::FehlerGruendeDeutsch()
{
    // The reason below the sentence is German, or there is none: never the system's English
    // text, nor "Unknown error" where no system call failed.
    QTemporaryDir dir;
    // Returns the text of the DateiFehler the action throws, or an empty string when nothing is
    // thrown.
    const auto meldung = [](const std::function<void()>& aktion) {
        try {
            aktion();
        } catch (const DateiFehler& e) {
            return e.Text();
        }
        return QString();
    };
    const QString geoeffnet = QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.");
    const QString fehlt = dir.filePath(QStringLiteral("fehlt.SET"));
    // A missing file gives the open sentence, a newline and the not-found reason.
    QCOMPARE(meldung([&] { Laden(fehlt); }),
             geoeffnet.arg(fehlt) + QLatin1Char('\n') + ResConst::DateiGrundText(ResConst::DateiGrund::NichtGefunden));
    // Opening a folder gives the IstOrdner reason instead.
    QCOMPARE(meldung([&] { Laden(dir.path()); }),
             geoeffnet.arg(dir.path()) + QLatin1Char('\n') + ResConst::DateiGrundText(ResConst::DateiGrund::IstOrdner));
    // For /dev/zero the message ends after the sentence, with no reason line.
    QCOMPARE(meldung([] { Laden(QStringLiteral("/dev/zero")); }), geoeffnet.arg(QStringLiteral("/dev/zero")));
    const QString ohneOrdner = dir.filePath(QStringLiteral("kein/Ordner.SET"));
    // A save into a missing folder uses the save sentence together with the not-found reason.
    QCOMPARE(meldung([&] { Speichern(ohneOrdner, EinstellungsWerte()); }),
             QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.\n").arg(ohneOrdner)
                 + ResConst::DateiGrundText(ResConst::DateiGrund::NichtGefunden));
}

QTEST_APPLESS_MAIN(TestEinstellungsdatei)
#include "test_einstellungsdatei.moc"
