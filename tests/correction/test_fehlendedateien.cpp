/*
 * Checks which of the three files (template, corrected text, protocol) are reported missing and
 * what follows from that. FehlendeDateiArten takes one flag per file, with true meaning present,
 * and lists the missing kinds in the fixed order Vorlage, Korrektur, Protokoll. The size of that
 * list then picks the action: zero gives Nichts, one gives SofortOeffnen, and two or three give
 * Liste.
 */
#include "correction/FehlendeDateien.h"

#include <QtTest>

using Art = FehlendeDateiArt;
using Vorgehen = FehlendeDateienVorgehen;

class TestFehlendeDateien : public QObject {
    Q_OBJECT
private slots:
    void arten_data()
    {
        QTest::addColumn<bool>("vorlage");
        QTest::addColumn<bool>("korrektur");
        QTest::addColumn<bool>("protokoll");
        QTest::addColumn<QList<Art>>("fehlend");
        QTest::addColumn<Vorgehen>("vorgehen");
        QTest::newRow("all there") << true << true << true << QList<Art>{} << Vorgehen::Nichts;
        QTest::newRow("only the template")
            << false << true << true << QList<Art>{Art::Vorlage} << Vorgehen::SofortOeffnen;
        QTest::newRow("only the corrected text")
            << true << false << true << QList<Art>{Art::Korrektur} << Vorgehen::SofortOeffnen;
        QTest::newRow("only the protocol")
            << true << true << false << QList<Art>{Art::Protokoll} << Vorgehen::SofortOeffnen;
        QTest::newRow("template and protocol")
            << false << true << false << QList<Art>{Art::Vorlage, Art::Protokoll} << Vorgehen::Liste;
        QTest::newRow("nothing there") << false << false << false
                                       << QList<Art>{Art::Vorlage, Art::Korrektur, Art::Protokoll} << Vorgehen::Liste;
    }

    void arten()
    {
        QFETCH(bool, vorlage);
        QFETCH(bool, korrektur);
        QFETCH(bool, protokoll);
        QFETCH(QList<Art>, fehlend);
        QFETCH(Vorgehen, vorgehen);
        const QList<Art> ist = FehlendeDateiArten(vorlage, korrektur, protokoll);
        QCOMPARE(ist, fehlend);
        // The action is chosen from the number of missing files alone, so the size of the list
        // above is passed in.
        QCOMPARE(FehlendeDateienVorgehenBestimmen(ist.size()), vorgehen);
    }
};

QTEST_APPLESS_MAIN(TestFehlendeDateien)
#include "test_fehlendedateien.moc"
