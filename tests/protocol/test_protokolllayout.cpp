/*
 * Checks ProtokollLayoutBerechnen against hand-computed rectangles. Each data row gives a window
 * width, the top of the status bar, the edit height and four label sizes. The test then compares
 * all seven returned rectangles and the client width.
 */
#include "protocol/ProtokollLayout.h"

#include <QtTest>

// Rectangles worked out by hand for a few window and font sizes.
class TestProtokollLayout : public QObject {
    Q_OBJECT
private slots:
    void Rechtecke_data();
    void Rechtecke();
};

void TestProtokollLayout::Rechtecke_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("statusTop");
    QTest::addColumn<int>("editHoehe");
    QTest::addColumn<QList<QSize>>("labels"); // Edit, RichEdit1, Tasten, Ms
    QTest::addColumn<QList<QRect>>(
        "erwartet"); // LabelEdit, Edit, LabelRichEdit1, RichEdit1, LabelTasten, RichEdit2, LabelMs
    QTest::addColumn<int>("clientBreite");

    // In every row the controls start 15 past the widest of the first three labels (here 15 + 50 =
    // 65), and each of those labels ends where the controls begin. LabelMs ends 15 short of the
    // width (600 − 15 = 585), the controls stop 5 before it, and the client width is the width
    // less 5.
    QTest::newRow("mittlere Schrift") << 600 << 400 << 24 << QList<QSize>{{40, 16}, {50, 16}, {45, 16}, {20, 16}}
                                      << QList<QRect>{{25, 14, 40, 16},   {65, 10, 495, 24}, {15, 44, 50, 16},
                                                      {65, 44, 495, 112}, {20, 166, 45, 16}, {65, 166, 495, 224},
                                                      {565, 166, 20, 16}}
                                      << 595;
    // The two lower boxes share the space from the top of RichEdit1 (10 + 21 + 10 = 41) to 10
    // above the status bar, less a 10 gap: 302 − 10 − 41 − 10 = 241. RichEdit1 gets 241 / 3 = 80,
    // RichEdit2 gets twice that, 160, and the leftover 1 stays unused.
    QTest::newRow("Hoehe nicht durch drei teilbar")
        << 800 << 302 << 21 << QList<QSize>{{60, 15}, {30, 15}, {70, 15}, {18, 15}}
        << QList<QRect>{{25, 13, 60, 15},  {85, 10, 677, 21},   {55, 41, 30, 15},  {85, 41, 677, 80},
                        {15, 131, 70, 15}, {85, 131, 677, 160}, {767, 131, 18, 15}}
        << 795;
    // The edit label is centred with the odd slack 20 − 17 = 3 rounded down, giving 10 + 1 = 11,
    // while the two box labels sit level with their boxes' tops; 40 / 3 gives box heights 13 and
    // 26.
    QTest::newRow("kleines Fenster, Label ungerade mittig")
        << 300 << 100 << 20 << QList<QSize>{{40, 17}, {40, 17}, {40, 17}, {10, 17}}
        << QList<QRect>{{15, 11, 40, 17}, {55, 10, 215, 20}, {15, 40, 40, 17}, {55, 40, 215, 13},
                        {15, 63, 40, 17}, {55, 63, 215, 26}, {275, 63, 10, 17}}
        << 295;
}

void TestProtokollLayout::Rechtecke()
{
    QFETCH(int, breite);
    QFETCH(int, statusTop);
    QFETCH(int, editHoehe);
    QFETCH(QList<QSize>, labels);
    QFETCH(QList<QRect>, erwartet);
    QFETCH(int, clientBreite);
    const TProtokollLayout l =
        ProtokollLayoutBerechnen(breite, statusTop, editHoehe, labels[0], labels[1], labels[2], labels[3]);
    QCOMPARE(l.LabelEdit, erwartet[0]);
    QCOMPARE(l.Edit, erwartet[1]);
    QCOMPARE(l.LabelRichEdit1, erwartet[2]);
    QCOMPARE(l.RichEdit1, erwartet[3]);
    QCOMPARE(l.LabelTasten, erwartet[4]);
    QCOMPARE(l.RichEdit2, erwartet[5]);
    QCOMPARE(l.LabelMs, erwartet[6]);
    QCOMPARE(l.ClientBreite, clientBreite);
}

QTEST_APPLESS_MAIN(TestProtokollLayout)
#include "test_protokolllayout.moc"
