#include "correction/VergleichLayout.h"

#include <QtTest>

class TestVergleichLayout : public QObject {
    Q_OBJECT
private slots:
    // Rectangles worked out by hand for a few window and font sizes, so a change of the
    // arithmetic shows up here instead of being recomputed alongside it.
    void geometrie_data()
    {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("statusTop");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QRect>("label1");
        QTest::addColumn<QRect>("edit1");
        QTest::addColumn<QRect>("edit2");
        QTest::addColumn<QRect>("label2");
        QTest::addColumn<QList<QRect>>("knoepfe"); // VerglFort, VerglBeg, AutoFort, AutoBeg
        QTest::newRow("1024x768") << 1024 << 700 << 13 << 25 << QRect(10, 10, 1004, 13) << QRect(10, 28, 1004, 299)
                                  << QRect(10, 337, 1004, 299) << QRect(10, 641, 1004, 13)
                                  << QList<QRect>{QRect(72, 664, 166, 25), QRect(310, 664, 166, 25),
                                                  QRect(548, 664, 166, 25), QRect(786, 664, 166, 25)};
        // Odd free height and gap: both divisions truncate.
        QTest::newRow("odd sizes") << 1365 << 701 << 16 << 28 << QRect(10, 10, 1345, 16) << QRect(10, 31, 1345, 295)
                                   << QRect(10, 336, 1345, 295) << QRect(10, 636, 1345, 16)
                                   << QList<QRect>{QRect(140, 662, 166, 28), QRect(446, 662, 166, 28),
                                                   QRect(752, 662, 166, 28), QRect(1058, 662, 166, 28)};
        QTest::newRow("large font") << 1920 << 1000 << 40 << 52 << QRect(10, 10, 1900, 40) << QRect(10, 55, 1900, 409)
                                    << QRect(10, 474, 1900, 409) << QRect(10, 888, 1900, 40)
                                    << QList<QRect>{QRect(251, 938, 166, 52), QRect(668, 938, 166, 52),
                                                    QRect(1085, 938, 166, 52), QRect(1502, 938, 166, 52)};
    }

    void geometrie()
    {
        QFETCH(int, breite);
        QFETCH(int, statusTop);
        QFETCH(int, zeile);
        QFETCH(int, knopf);
        QFETCH(QList<QRect>, knoepfe);
        const TVergleichLayout l = VergleichLayoutBerechnen(breite, statusTop, zeile, VergleichKnopfBreite, knopf);
        QTEST(l.LabelRe1, "label1");
        QTEST(l.RichEdit1, "edit1");
        QTEST(l.RichEdit2, "edit2");
        QTEST(l.LabelRe2, "label2");
        QCOMPARE((QList<QRect>{l.ButtonVerglFort, l.ButtonVerglBeg, l.ButtonAutoFort, l.ButtonAutoBeg}), knoepfe);
        // Everything fits above the status bar with about one margin to spare.
        QVERIFY(l.ButtonAutoBeg.y() + knopf <= statusTop);
        QVERIFY(statusTop - (l.ButtonAutoBeg.y() + knopf) <= 11);
    }

    // A caption wider than 166 with its padding widens all four buttons alike; the gaps stay
    // (client width - 4 x button width) / 5, truncated.
    void knopfBreite_data()
    {
        QTest::addColumn<QList<int>>("beschriftungen"); // VerglFort, VerglBeg, AutoFort, AutoBeg
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QList<int>>("links");
        QTest::newRow("small captions") << QList<int>{80, 110, 95, 120} << 1024 << 166 << QList<int>{72, 310, 548, 786};
        QTest::newRow("exactly 166") << QList<int>{166, 166, 166, 166} << 1024 << 166 << QList<int>{72, 310, 548, 786};
        QTest::newRow("one caption wider")
            << QList<int>{150, 167, 160, 140} << 1024 << 167 << QList<int>{71, 309, 547, 785};
        QTest::newRow("large font") << QList<int>{171, 212, 186, 219} << 1024 << 219 << QList<int>{29, 277, 525, 773};
        // Odd remainder: the gap truncates, the last button ends short of the right edge.
        QTest::newRow("odd gap") << QList<int>{203, 250, 233, 251} << 1365 << 251 << QList<int>{72, 395, 718, 1041};
    }

    void knopfBreite()
    {
        QFETCH(QList<int>, beschriftungen);
        QFETCH(int, breite);
        QFETCH(int, knopf);
        QFETCH(QList<int>, links);
        const int b =
            VergleichKnopfBreiteFuer({beschriftungen[0], beschriftungen[1], beschriftungen[2], beschriftungen[3]});
        QCOMPARE(b, knopf);
        const TVergleichLayout l = VergleichLayoutBerechnen(breite, 700, 13, b, 25);
        const QList<QRect> knoepfe{l.ButtonVerglFort, l.ButtonVerglBeg, l.ButtonAutoFort, l.ButtonAutoBeg};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(knoepfe[i].x(), links[i]);
            QCOMPARE(knoepfe[i].width(), knopf);
            QVERIFY(knoepfe[i].width() >= beschriftungen[i]);
        }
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
