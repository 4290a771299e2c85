/*
 * Checks the evaluation limits of TAuswertungsGrenzen: the defaults, the lower bounds the setters
 * enforce, the result level chosen from net count and error percentage, and the conversion of the
 * error-percentage limit to and from whole hundredths. Each slot builds a fresh object, so no
 * limit values carry from one slot to the next. Levels 1 to 4 read "Positiv" and level 5 "Nicht
 * bewertet". The four thresholds in Fehlerprozente() move with the limit, and the last one lies
 * 0.0001 below it.
 */
#include "correction/Auswertungsgrenzen.h"
#include "shared/ResConst.h"

#include <QtTest>

using namespace Auswertungsgrenzen;

class TestAuswertungsgrenzen : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the other slots, so the ResConst texts compared in
    // ergebnisStufe are read only after this call.
    void initTestCase() { ResConst::TexteFuellen(); }

    void standardwerte()
    {
        const TAuswertungsGrenzen g;
        QCOMPARE(g.NettoanschlagsUntergrenze(), 160);
        // Compared with == so the stored long double must equal the literal 0.80L exactly.
        QVERIFY(g.FehlerprozentObergrenze() == 0.80L);
        QCOMPARE(g.GetFehlerZeichenabzug(1), 25);
        QCOMPARE(g.GetFehlerZeichenabzug(2), 10);
        QCOMPARE(g.GetFehlerZeichenabzug(3), 0);
        QVERIFY(g.Fehlerprozente()[0] == 0.2L);
        // The top threshold sits 0.0001 below the limit, so with the default 0.80 it is 0.7999.
        QVERIFY(g.Fehlerprozente()[3] == 0.80L - 0.0001L);
        // The default limit is exactly what the stored default 80 reads back as.
        QVERIFY(FpOberAusHundertstel(StandardFpOberHundertstel) == StandardFehlerprozentObergrenze);
    }

    void untereSchranken()
    {
        TAuswertungsGrenzen g;
        // Negative values are raised to 0, while large values pass unchanged.
        g.SetNettoanschlagsUntergrenze(-5);
        QCOMPARE(g.NettoanschlagsUntergrenze(), 0);
        g.SetNettoanschlagsUntergrenze(5000); // no upper bound
        QCOMPARE(g.NettoanschlagsUntergrenze(), 5000);
        for (int i = 1; i <= 3; ++i) {
            g.SetFehlerZeichenabzug(i, -1);
            QCOMPARE(g.GetFehlerZeichenabzug(i), 0);
        }
        g.SetFehlerZeichenabzug(2, 1234);
        QCOMPARE(g.GetFehlerZeichenabzug(2), 1234);
        QCOMPARE(g.GetFehlerZeichenabzug(1), 0);
        // Outside 1..3 nothing is written and 0 is read.
        g.SetFehlerZeichenabzug(0, 7);
        g.SetFehlerZeichenabzug(4, 7);
        QCOMPARE(g.GetFehlerZeichenabzug(0), 0);
        QCOMPARE(g.GetFehlerZeichenabzug(4), 0);

        // Stored hundredths 0, 1, 3 and even -80 all give a limit below 0.05, which the setter
        // raises to exactly 0.05; WertText shows it with a decimal comma.
        for (long long gespeichert : {0LL, 1LL, 3LL, -80LL}) {
            g.SetFehlerprozentObergrenze(FpOberAusHundertstel(gespeichert));
            QVERIFY(g.FehlerprozentObergrenze() == 0.05L);
            QCOMPARE(WertText(g.FehlerprozentObergrenze()), QStringLiteral("0,05"));
        }
        // A limit passed directly in extended precision is raised the same way, and the top
        // threshold follows it to 0.0499.
        g.SetFehlerprozentObergrenze(0.01L);
        QVERIFY(g.FehlerprozentObergrenze() == 0.05L);
        QVERIFY(g.Fehlerprozente()[3] == 0.05L - 0.0001L);
    }

    void ergebnisStufe_data()
    {
        QTest::addColumn<int>("untergrenze");
        QTest::addColumn<double>("obergrenze");
        QTest::addColumn<qlonglong>("netto");
        QTest::addColumn<QString>("fehlerprozent"); // read as long double
        QTest::addColumn<int>("stufe");
        // With limit 0.8 the thresholds are 0.2, 0.4, 0.6 and 0.7999. A percentage equal to a
        // threshold stays in that level, and 0.2000001 already moves up to level 2.
        QTest::newRow("0.2 level 1") << 160 << 0.8 << 200LL << "0.2" << 1;
        QTest::newRow("0.4 level 2") << 160 << 0.8 << 200LL << "0.4" << 2;
        QTest::newRow("0.6 level 3") << 160 << 0.8 << 200LL << "0.6" << 3;
        QTest::newRow("just above level 1") << 160 << 0.8 << 200LL << "0.2000001" << 2;
        QTest::newRow("0.7999 level 4") << 160 << 0.8 << 200LL << "0.7999" << 4;
        QTest::newRow("limit itself") << 160 << 0.8 << 200LL << "0.8" << 5;
        // 0.79995 lies above the top threshold 0.7999, so it is not rated even though it is below
        // the limit.
        QTest::newRow("within 0.0001 of limit") << 160 << 0.8 << 200LL << "0.79995" << 5;
        QTest::newRow("net at lower limit") << 160 << 0.8 << 160LL << "0" << 1;
        // A net count below the lower limit is not rated, whatever the percentage; 160 itself
        // still counts.
        QTest::newRow("net below lower limit") << 160 << 0.8 << 159LL << "0" << 5;
        // Even with lower limit 0, a negative net count gives level 5.
        QTest::newRow("negative net") << 0 << 0.8 << -1LL << "0" << 5;
        // A net count beyond 32 bits, 5000000000, is rated like any count above the lower limit.
        QTest::newRow("large net") << 160 << 0.8 << 5000000000LL << "0" << 1;
        QTest::newRow("not a number") << 160 << 0.8 << 200LL << "nan" << 5;
        // Under limit 1.05, 0.78 is above 0.6 yet gives level 3, so the lower thresholds move with
        // the limit rather than staying at 0.2, 0.4 and 0.6.
        QTest::newRow("limit 1.05 level 3") << 0 << 1.05 << 0LL << "0.78" << 3;
    }

    void ergebnisStufe()
    {
        QFETCH(int, untergrenze);
        QFETCH(double, obergrenze);
        QFETCH(qlonglong, netto);
        QFETCH(QString, fehlerprozent);
        QFETCH(int, stufe);
        TAuswertungsGrenzen g;
        g.SetNettoanschlagsUntergrenze(untergrenze);
        // The limit as it comes from a store: whole hundredths divided in extended precision.
        g.SetFehlerprozentObergrenze(FpOberAusHundertstel(qRound64(obergrenze * 100)));
        // Parsing the text with strtold gives the value at long double precision instead of
        // rounding it through double first; "nan" yields NaN.
        const long double p = std::strtold(fehlerprozent.toLatin1().constData(), nullptr);
        QCOMPARE(g.ErgebnisStufeBerechnen(netto, p), stufe);
        // Level 5 has its own text, and every other level shares "Positiv".
        QCOMPARE(ResConst::ErgebnisTexte[stufe],
                 stufe == 5 ? QStringLiteral("Nicht bewertet") : QStringLiteral("Positiv"));
    }

    void hundertstelUeberlebenSpeichernUndLaden()
    {
        TAuswertungsGrenzen g;
        // Each hundredth from 5 to 9995 must come back unchanged after the setter stores it as a
        // long double, so saving and loading loses nothing to rounding.
        for (int h = 5; h <= 9995; ++h) {
            g.SetFehlerprozentObergrenze(FpOberAusHundertstel(h));
            QCOMPARE(FpOberZuHundertstel(g.FehlerprozentObergrenze()), h);
        }
        // Literals with no exact binary form still convert to the expected hundredths: 105, 210
        // and 495.
        QCOMPARE(FpOberZuHundertstel(1.05L), 105);
        QCOMPARE(FpOberZuHundertstel(2.10L), 210);
        QCOMPARE(FpOberZuHundertstel(4.95L), 495);
        QCOMPARE(WertText(FpOberAusHundertstel(105)), QStringLiteral("1,05"));
        QCOMPARE(WertText(FpOberAusHundertstel(9995)), QStringLiteral("99,95"));
    }

    void zuruecksetzen()
    {
        TAuswertungsGrenzen g;
        g.SetNettoanschlagsUntergrenze(1);
        g.SetFehlerprozentObergrenze(3);
        g.SetFehlerZeichenabzug(1, 1);
        g.SetFehlerZeichenabzug(3, 9);
        // Zuruecksetzen restores every default, including the thresholds derived from the limit:
        // index 1 is 0.4 again after the limit was set to 3.
        g.Zuruecksetzen();
        QCOMPARE(g.NettoanschlagsUntergrenze(), 160);
        QVERIFY(g.FehlerprozentObergrenze() == 0.80L);
        QVERIFY(g.Fehlerprozente()[1] == 0.4L);
        QCOMPARE(g.GetFehlerZeichenabzug(1), 25);
        QCOMPARE(g.GetFehlerZeichenabzug(3), 0);
    }
};

QTEST_APPLESS_MAIN(TestAuswertungsgrenzen)
#include "test_auswertungsgrenzen.moc"
