/*
 * Tests the conversion between stored settings and a TSchrift. Name, size, colour and character
 * set are copied across, and an empty name becomes Arial. The style number is read as bit flags,
 * and the size is cut into the font dialog's range. A font written back into settings reads back
 * equal.
 */
#include "writing/EinstellungenSchrift.h"

#include <QtTest>

class TestEinstellungenSchrift : public QObject {
    Q_OBJECT
private slots:
    // The style bits as the rows use them are 1 italic, 2 bold, 4 underlined and 8 struck out. For
    // example, 6 = 2 + 4 gives bold and underlined, and 15 gives all four.
    void ausEinstellungen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("stil");
        QTest::addColumn<QString>("schriftName");
        QTest::addColumn<bool>("fett");
        QTest::addColumn<bool>("kursiv");
        QTest::addColumn<bool>("unterstrichen");
        QTest::addColumn<bool>("durchgestrichen");
        QTest::newRow("plain") << "Courier New" << 0 << "Courier New" << false << false << false << false;
        QTest::newRow("empty name is the default") << "" << 0 << "Arial" << false << false << false << false;
        QTest::newRow("italic") << "Arial" << 1 << "Arial" << false << true << false << false;
        QTest::newRow("bold underlined") << "Arial" << 6 << "Arial" << true << false << true << false;
        QTest::newRow("all styles") << "Arial" << 15 << "Arial" << true << true << true << true;
        // A stored style of -1 yields no style at all, although every bit of it is set in two's
        // complement.
        QTest::newRow("missing style") << "Arial" << -1 << "Arial" << false << false << false << false;
    }

    void ausEinstellungen()
    {
        QFETCH(QString, name);
        QFETCH(int, stil);
        TEinstellungen e;
        e.FontName = name;
        e.FontSize = 14;
        e.FontColor = 0x00123456u;
        e.FontCharSet = 2;
        e.FontStyle = stil;
        const TSchrift s = SchriftAusEinstellungen(e);
        QTEST(s.Name, "schriftName");
        QCOMPARE(s.Groesse, 14);
        QCOMPARE(s.Farbe, 0x00123456u);
        QCOMPARE(s.Zeichensatz, 2);
        QTEST(s.Fett, "fett");
        QTEST(s.Kursiv, "kursiv");
        QTEST(s.Unterstrichen, "unterstrichen");
        QTEST(s.Durchgestrichen, "durchgestrichen");
    }

    // 513 and INT_MAX are cut down to 512, while 0 and INT_MIN are raised to 1.
    void groesseWieImSchriftDialog_data()
    {
        QTest::addColumn<int>("gespeichert");
        QTest::addColumn<int>("groesse");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("512") << 512 << 512;
        QTest::newRow("513") << 513 << 512;
        QTest::newRow("riesig") << INT_MAX << 512;
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("negativ") << INT_MIN << 1;
    }

    void groesseWieImSchriftDialog()
    {
        // The font dialog offers 1 to 512 points; a stored size beyond that is cut to it.
        TEinstellungen e;
        QFETCH(int, gespeichert);
        e.FontSize = gespeichert;
        QTEST(SchriftAusEinstellungen(e).Groesse, "groesse");
    }

    // What is saved loads back as the same font.
    void rundlauf()
    {
        TSchrift s;
        s.Name = QStringLiteral("Times New Roman");
        s.Groesse = 20;
        s.Farbe = 0x000000FFu;
        s.Zeichensatz = 1;
        s.Fett = s.Durchgestrichen = true;
        TEinstellungen e;
        SchriftInEinstellungen(s, e);
        // Bold (2) plus struck out (8) is stored as style 10.
        QCOMPARE(e.FontStyle, 10);
        QCOMPARE(SchriftAusEinstellungen(e), s);
    }
};

// No application object is created, since only plain value conversions run.
QTEST_APPLESS_MAIN(TestEinstellungenSchrift)
#include "test_einstellungenschrift.moc"
