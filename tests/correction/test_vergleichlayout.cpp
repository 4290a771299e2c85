#include "correction/VergleichLayout.h"

#include <QtTest>

class TestVergleichLayout : public QObject {
    Q_OBJECT
private slots:
    void geometrie_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("statusTop");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("knopf");
        QTest::newRow("1024x768") << 1024 << 700 << 13 << 25;
        QTest::newRow("odd sizes") << 1365 << 701 << 16 << 28;
        QTest::newRow("large font") << 1920 << 1000 << 40 << 52;
    }

    void geometrie()
    {
        QFETCH(int, breite);
        QFETCH(int, statusTop);
        QFETCH(int, zeile);
        QFETCH(int, knopf);
        const TVergleichLayout l = VergleichLayoutBerechnen(breite, statusTop, zeile, VergleichKnopfBreite, knopf);
        QCOMPARE(l.LabelRe1, QRect(10, 10, breite - 20, zeile));
        QCOMPARE(l.RichEdit1.top(), 10 + zeile + 5);
        const int hoehe = (statusTop - l.RichEdit1.top() - knopf - 30 - zeile - 5) / 2;
        QCOMPARE(l.RichEdit1, QRect(10, 15 + zeile, breite - 20, hoehe));
        QCOMPARE(l.RichEdit2, QRect(10, l.RichEdit1.y() + hoehe + 10, breite - 20, hoehe));
        QCOMPARE(l.LabelRe2, QRect(10, l.RichEdit2.y() + hoehe + 5, breite - 20, zeile));
        const int top = l.LabelRe2.y() + zeile + 10;
        const int g = (breite - 4 * 166) / 5;
        QCOMPARE(l.ButtonVerglFort, QRect(g, top, 166, knopf));
        QCOMPARE(l.ButtonVerglBeg, QRect(2 * g + 166, top, 166, knopf));
        QCOMPARE(l.ButtonAutoFort.x(), l.ButtonVerglBeg.x() + 166 + g);
        QCOMPARE(l.ButtonAutoBeg.x(), l.ButtonAutoFort.x() + 166 + g);
        // Everything fits above the status bar with about one margin to spare.
        QVERIFY(l.ButtonAutoBeg.y() + knopf <= statusTop);
        QVERIFY(statusTop - (l.ButtonAutoBeg.y() + knopf) <= 11);
    }

    void winzigerBildschirm()
    {
        const TVergleichLayout l = VergleichLayoutBerechnen(300, 50, 13, VergleichKnopfBreite, 25);
        QCOMPARE(l.RichEdit1.height(), 0);
        QCOMPARE(l.RichEdit2.height(), 0);
    }
};

QTEST_APPLESS_MAIN(TestVergleichLayout)
#include "test_vergleichlayout.moc"
