// The byte scrambler: wrap-around both ways, round trip, a rotation of the byte values,
// and the fixed offsets the stored files depend on.
#include "shared/Verschluesseln.h"

#include <QTest>

#include <set>

class TestVerschluesseln : public QObject {
    Q_OBJECT
private slots:
    // Each row checks the rule (b + k1 + k2) mod 256: 200+50+10=260 gives 4, 255·3=765 wraps twice
    // to 253, and 1+255=256 gives exactly 0.
    void werte_data()
    {
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("k1");
        QTest::addColumn<int>("k2");
        QTest::addColumn<int>("verschluesselt");
        QTest::newRow("ohne Ueberlauf") << 10 << 20 << 30 << 60;
        QTest::newRow("Ueberlauf") << 200 << 50 << 10 << 4;
        QTest::newRow("doppelter Ueberlauf") << 255 << 255 << 255 << 253;
        QTest::newRow("Null") << 0 << 0 << 0 << 0;
        QTest::newRow("genau 256") << 1 << 255 << 0 << 0;
    }
    void werte()
    {
        QFETCH(int, b);
        QFETCH(int, k1);
        QFETCH(int, k2);
        QFETCH(int, verschluesselt);
        // Each row is checked in both directions, so decoding must undo the wrap-around as well.
        QCOMPARE(int(ByteVerschluesseln(quint8(b), k1, k2)), verschluesselt);
        QCOMPARE(int(ByteEntschluesseln(quint8(verschluesselt), k1, k2)), b);
    }

    void rundlaufUndDrehung_data()
    {
        QTest::addColumn<int>("k1");
        QTest::addColumn<int>("k2");
        QTest::newRow("Protokoll") << ProtokollVersatz.Erster << ProtokollVersatz.Zweiter;
        QTest::newRow("Passwort") << PasswortVersatz.Erster << PasswortVersatz.Zweiter;
        QTest::newRow("Grenzwerte") << 255 << 255;
        QTest::newRow("Null") << 0 << 0;
    }
    // Runs through all 256 byte values for each offset pair and checks round trip, formula and
    // that every value is hit.
    void rundlaufUndDrehung()
    {
        QFETCH(int, k1);
        QFETCH(int, k2);
        std::set<int> bilder;
        for (int b = 0; b < 256; ++b) {
            const quint8 v = ByteVerschluesseln(quint8(b), k1, k2);
            QCOMPARE(int(ByteEntschluesseln(v, k1, k2)), b);
            QCOMPARE(int(v), (b + k1 + k2) % 256);
            bilder.insert(v);
        }
        // 256 different images of 256 inputs prove that no two bytes collide: the scrambler is a
        // pure rotation.
        QCOMPARE(bilder.size(), size_t(256));
    }

    void festeVersaetze()
    {
        // Stored protocol files and passwords depend on these values.
        QCOMPARE(ProtokollVersatz.Erster, 0x5A);
        QCOMPARE(PasswortVersatz.Erster, 0x2F);
        QCOMPARE(ProtokollVersatz.Zweiter, 0xC3);
        // Both offset pairs share the second value and differ only in the first.
        QCOMPARE(PasswortVersatz.Zweiter, ProtokollVersatz.Zweiter);
        QVERIFY(PasswortVersatz.Erster != ProtokollVersatz.Erster);
        // Worked with 0x5A+0xC3=0x11D: 0x00 gives 0x1D, 0xA5 gives 0x1C2, which is 0xC2, and 0xFF
        // gives 0x21C, which is 0x1C.
        QCOMPARE(BytesVerschluesseln(QByteArray("\x00\xA5\xFF", 3), ProtokollVersatz), QByteArray("\x1D\xC2\x1C", 3));
        // A round trip over several bytes with the password offsets.
        QCOMPARE(BytesEntschluesseln(BytesVerschluesseln(QByteArray("Protokoll"), PasswortVersatz), PasswortVersatz),
                 QByteArray("Protokoll"));
    }
};

QTEST_APPLESS_MAIN(TestVerschluesseln)
#include "test_verschluesseln.moc"
