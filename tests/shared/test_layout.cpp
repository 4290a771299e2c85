/*
 * Checks the layout arithmetic of Layout and the colour and font-style tables with fixed numbers
 * and exact expected results. The areas covered are centring a window on a screen, control heights
 * from a font height, the width of a small two-button dialog and where its buttons go, the
 * rectangles of the background dialog, the background colour table and the font style bits. The
 * checks need no windows, so the test runs without an application object. Each data-driven slot
 * reads one row of its _data table through QFETCH.
 */
#include "shared/AnzeigeWerte.h"
#include "shared/Layout.h"

#include <QtTest>

using namespace Layout;

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void fensterZentrieren_data()
    {
        QTest::addColumn<QSize>("bildschirm");
        QTest::addColumn<QSize>("fenster");
        QTest::addColumn<QPoint>("erwartet");
        // Each axis is handled on its own: half the spare room, truncated, minus one, never below
        // zero. 1024 and 400 give 624/2 - 1 = 311, 768 and 300 give 233, and an odd 1025 loses its
        // remainder and also gives 311.
        QTest::newRow("mittig, ein Pixel nach oben links") << QSize(1024, 768) << QSize(400, 300) << QPoint(311, 233);
        QTest::newRow("ungerader Rest wird abgeschnitten") << QSize(1025, 769) << QSize(400, 300) << QPoint(311, 233);
        QTest::newRow("größer als der Bildschirm") << QSize(800, 600) << QSize(900, 700) << QPoint(0, 0);
        // One or two spare pixels give 0 - 1 or 1 - 1, which the floor at zero turns into 0; four
        // spare pixels give 2 - 1 = 1.
        QTest::newRow("ein Pixel kleiner") << QSize(800, 600) << QSize(799, 599) << QPoint(0, 0);
        QTest::newRow("zwei Pixel kleiner") << QSize(800, 600) << QSize(798, 598) << QPoint(0, 0);
        QTest::newRow("vier Pixel kleiner") << QSize(800, 600) << QSize(796, 596) << QPoint(1, 1);
        QTest::newRow("nur zu breit") << QSize(800, 600) << QSize(1000, 200) << QPoint(0, 199);
    }
    void fensterZentrieren()
    {
        QFETCH(QSize, bildschirm);
        QFETCH(QSize, fenster);
        QFETCH(QPoint, erwartet);
        QCOMPARE(FensterZentrieren(bildschirm, fenster), erwartet);
    }

    void controlHoehe()
    {
        // At font height 13 the expected heights add 0, 8, 12, 6 and 8 by control kind; only this
        // one height is checked.
        QCOMPARE(ControlHoehe(13, ControlArt::Sonstiges), 13);
        QCOMPARE(ControlHoehe(13, ControlArt::Edit), 21);
        QCOMPARE(ControlHoehe(13, ControlArt::Knopf), 25);
        QCOMPARE(ControlHoehe(13, ControlArt::StatusZeile), 19);
        QCOMPARE(ControlHoehe(13, ControlArt::RadioGruppe), 21);
    }

    void kleinerDialog_data()
    {
        QTest::addColumn<int>("titelBreite");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("links1");
        QTest::addColumn<int>("links2");
        // The width is the larger of five button widths and the title width plus 20, with the rows
        // assuming KnopfBreite is 125: a title of 300 gives 625, one of 700 gives 720.
        QTest::newRow("schmaler Titel: fünf Knopfbreiten") << 300 << 625 << 125 << 375;
        QTest::newRow("Titel genau passend") << 605 << 625 << 125 << 375;
        QTest::newRow("breiter Titel wächst mit") << 700 << 720 << 156 << 437;
        // The buttons split the spare width into three gaps: (721 - 250) / 3 = 157 on the left and
        // 157 between, so the second button starts at 157 + 125 + 157 = 439. With 720 the spare
        // 470 gives 156, and the right gap takes the 2 left over.
        QTest::newRow("Rest der Drittelung fällt ab") << 701 << 721 << 157 << 439;
    }
    void kleinerDialog()
    {
        QFETCH(int, titelBreite);
        QFETCH(int, breite);
        QFETCH(int, links1);
        QFETCH(int, links2);
        QCOMPARE(KleinerDialogBreite(KnopfBreite, titelBreite), breite);
        const TKnopfReihe reihe = ZweiKnoepfeVerteilen(breite, KnopfBreite);
        QCOMPARE(reihe.Links1, links1);
        QCOMPARE(reihe.Links2, links2);
        // Three gaps: left, between, right; equal up to the remainder of the division.
        const int rechts = breite - (reihe.Links2 + KnopfBreite);
        QCOMPARE(reihe.Links2 - (reihe.Links1 + KnopfBreite), reihe.Links1);
        QVERIFY(rechts - reihe.Links1 >= 0 && rechts - reihe.Links1 <= 2);
        // 44 is 40 plus half of 21 minus 13.
        QCOMPARE(MittigAuf(40, 21, 13), 44);
    }

    void hintergrundLayout()
    {
        const THintergrundLayout l = HintergrundLayout(90, 25, 13, 10);
        // The list is 20 rows of height 13, so 260 high, and as wide as both buttons and the
        // margin between them, so 190. The buttons sit one margin below it at 10 + 260 + 10 = 280,
        // and the client area adds a margin on every outer edge.
        QCOMPARE(l.Knopf1, QRect(10, 280, 90, 25));
        QCOMPARE(l.Knopf2, QRect(110, 280, 90, 25));
        QCOMPARE(l.Liste, QRect(10, 10, 190, 260));
        QCOMPARE(l.Client, QSize(210, 315));
        // A wider margin moves everything and keeps it symmetrical.
        const THintergrundLayout g = HintergrundLayout(90, 25, 13, 20);
        QCOMPARE(g.Knopf2.x(), 2 * 20 + 90);
        QCOMPARE(g.Client, QSize(20 + 90 + 20 + 90 + 20, 20 + 260 + 20 + 25 + 20));
    }

    void hintergrundFarben()
    {
        QCOMPARE(Hintergrund::Anzahl, 19);
        QCOMPARE(Hintergrund::Name(0), QStringLiteral("Schwarz"));
        QCOMPARE(Hintergrund::Name(1), QString::fromUtf8("Weiß"));
        QCOMPARE(Hintergrund::Name(18), QStringLiteral("Braun"));
        QCOMPARE(Hintergrund::Farbe(1), TColor(0xFFFFFF));
        QCOMPARE(Hintergrund::Farbe(3), TColor(0xFF0000)); // blue: red sits in the low byte
        QCOMPARE(Hintergrund::Farbe(5), TColor(0xF0CAA6));
        QCOMPARE(Hintergrund::Farbe(8), TColor(0xC0DCC0));
        QCOMPARE(Hintergrund::Farbe(14), TColor(0x0000FF));
        // Two pairs of entries share a colour under different names, so a colour alone does not
        // identify an entry.
        QCOMPARE(Hintergrund::Farbe(12), Hintergrund::Farbe(11));
        QCOMPARE(Hintergrund::Farbe(17), Hintergrund::Farbe(13));
        QCOMPARE(Hintergrund::Name(12), QStringLiteral("Dunkelgrau"));
        // Any number outside 0..18 falls back to entry 0.
        for (int falsch : {19, -1, 1000})
            QCOMPARE(Hintergrund::NrGueltig(falsch), 0);
        QCOMPARE(Hintergrund::NrGueltig(18), 18);
        // AlsRrGgBb reverses the byte order of the stored value.
        QCOMPARE(Farben::AlsRrGgBb(Hintergrund::Farbe(5)), quint32(0xA6CAF0));
    }

    void schriftStil_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("gelesen");
        QTest::newRow("keiner") << 0 << 0;
        QTest::newRow("fehlend (-1) bleibt leer") << -1 << 0;
        QTest::newRow("kursiv") << 1 << 1;
        QTest::newRow("fett") << 2 << 2;
        QTest::newRow("alle") << 15 << 15;
        QTest::newRow("fremde Bits fallen weg") << 16 + 4 << 4;
    }
    void schriftStil()
    {
        QFETCH(int, bits);
        QFETCH(int, gelesen);
        TSchrift schrift;
        // Setting all four bits first shows that StilSetzen replaces the style instead of adding
        // to it: -1 clears it, and bits above the lowest four are dropped, so 20 reads as 4.
        schrift.StilSetzen(15);
        schrift.StilSetzen(bits);
        QCOMPARE(schrift.Stil(), gelesen);
        // The bit with value 2 is the one mirrored in Fett.
        QCOMPARE(schrift.Fett, bool(gelesen & 2));
    }
};

QTEST_APPLESS_MAIN(TestLayout)
#include "test_layout.moc"
