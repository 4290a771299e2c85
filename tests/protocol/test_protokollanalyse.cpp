// Keystroke analysis, averages, views and table rows of the result protocol, without windows.
#include "ProtokollTesthilfen.h"

#include "protocol/ProtokollAnalyse.h"
#include "protocol/ProtokollAnsichten.h"
#include "protocol/ProtokollTabelle.h"
#include "shared/ResConst.h"

#include <QtTest>

using namespace Protokoll;

namespace {
// Builds the key log the way the writing window hands it over, then runs the conversion with true,
// which rebuilds the keys and words and not only the blocks (nurBloeckeNeu shows that false leaves
// the first two untouched). block is the number of inputs per block.
ProtokollListen Analysiert(const QString& tasten, const QList<int>& ms, int block)
{
    ProtokollListen l;
    l.Tasten = TastenLog(tasten, ms);
    SteuerzeichenInTextUmwandeln(l, true, block);
    return l;
}

// The sample run most tests share: a, b, blank, c, Enter, d, with the milliseconds before each
// key after the first.
const QString Beispiel = QStringLiteral("ab c\rd");
// Five intervals for six keys, one per consecutive pair; all of them sum to 955, and the four up
// to and including the pair ending at Enter sum to 555.
const QList<int> BeispielMs = {120, 95, 210, 130, 400};

// Collects the second field of each view line, which in the key views is the interval, so orders
// can be compared as plain numbers.
QStringList Zeiten(const QStringList& zeilen)
{
    QStringList z;
    for (const QString& s : zeilen)
        z << Felder(s).value(1);
    return z;
}
} // namespace

class TestProtokollAnalyse : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test function, so every test sees the texts it fills.
    void initTestCase() { ResConst::TexteFuellen(); }

    void analyse_data()
    {
        QTest::addColumn<QString>("tasten");
        QTest::addColumn<QList<int>>("ms");
        QTest::addColumn<int>("block");
        QTest::addColumn<QStringList>("tastenZeilen");
        QTest::addColumn<QStringList>("woerter");
        QTest::addColumn<QStringList>("bloecke");
        // Each position is the 1-based column where the interval field starts: the longest first
        // field plus two blanks, with every interval right-aligned under the widest one. For
        // example, "c-[Eingabe]" in quotes is 13 characters, so the column is 16.
        QTest::addColumn<QList<int>>("msPos"); // keys, words, blocks, block-number width

        // Key names are replaced by labels, and each interval is padded so that 95 ends in the
        // same column as 400.
        const QStringList beispielTasten = {
            QStringLiteral("\"a-b\"          120"), QStringLiteral("\"b-[Leer]\"      95"),
            QStringLiteral("\"[Leer]-c\"     210"), QStringLiteral("\"c-[Eingabe]\"  130"),
            QStringLiteral("\"[Eingabe]-d\"  400")};
        // A word adds up the intervals between its own keys: "ab" is 120, while the one-key words
        // "c" and "d" are 0; the blank and Enter end words.
        const QStringList beispielWoerter = {QStringLiteral("ab  120"), QStringLiteral("c     0"),
                                             QStringLiteral("d     0")};
        // With 10 inputs per block, the single Enter splits the run into two inputs and both fall
        // in one block, which holds all 955 ms.
        QTest::newRow("Beispiel, Block 10")
            << Beispiel << BeispielMs << 10 << beispielTasten << beispielWoerter
            << QStringList{QStringLiteral("Block_1/(2):  955")} << QList<int>{16, 5, 15, 1};
        // With one input per block, the first block closes at Enter with 120 + 95 + 210 + 130 =
        // 555, and no further block line follows for "d".
        QTest::newRow("Beispiel, Block 1: Enter schliesst, Rest 0 fehlt")
            << Beispiel << BeispielMs << 1 << beispielTasten << beispielWoerter
            << QStringList{QStringLiteral("Block_1/(1):  555")} << QList<int>{16, 5, 15, 1};
        // A single key makes no pair, so every list is empty and every column comes out as 1.
        QTest::newRow("keine Zeile") << QStringLiteral("a") << QList<int>{} << 10 << QStringList{} << QStringList{}
                                     << QStringList{} << QList<int>{1, 1, 1, 1};
        QTest::newRow("ein Paar") << QStringLiteral("ab") << QList<int>{100} << 10
                                  << QStringList{QStringLiteral("\"a-b\"  100")}
                                  << QStringList{QStringLiteral("ab  100")}
                                  << QStringList{QStringLiteral("Block_1/(1):  100")} << QList<int>{8, 5, 15, 1};
        // Without any Enter the whole run is one input: the word "xyz" sums to 7 + 1000 = 1007,
        // and 7 is padded to the width of 1000.
        QTest::newRow("ohne Eingabetaste ein Block")
            << QStringLiteral("xyz") << QList<int>{7, 1000} << 10
            << QStringList{QStringLiteral("\"x-y\"     7"), QStringLiteral("\"y-z\"  1000")}
            << QStringList{QStringLiteral("xyz  1007")} << QStringList{QStringLiteral("Block_1/(1):  1007")}
            << QList<int>{8, 6, 15, 1};
        // Each Enter closes a block when the block size is 1; the second block is listed with 0,
        // right-aligned to the width of 10.
        QTest::newRow("zwei Eingabetasten, Block 1: Block mit 0")
            << QStringLiteral("a\r\rb") << QList<int>{10, 20, 30} << 1
            << QStringList{QStringLiteral("\"a-[Eingabe]\"          10"), QStringLiteral("\"[Eingabe]-[Eingabe]\"  20"),
                           QStringLiteral("\"[Eingabe]-b\"          30")}
            << QStringList{QStringLiteral("a  0"), QStringLiteral("b  0")}
            << QStringList{QStringLiteral("Block_1/(1):  10"), QStringLiteral("Block_2/(1):   0")}
            << QList<int>{24, 4, 15, 1};
        // Blank, Enter, Tab and Backspace all become labels and form no word, so the word list
        // stays empty and its column is 1; the block still sums to 5 + 6 + 7 = 18.
        QTest::newRow("nur Steuertasten: keine Woerter")
            << QStringLiteral(" \r\t\b") << QList<int>{5, 6, 7} << 10
            << QStringList{QStringLiteral("\"[Leer]-[Eingabe]\"  5"), QStringLiteral("\"[Eingabe]-[Tab]\"   6"),
                           QStringLiteral("\"[Tab]-[Rück]\"      7")}
            << QStringList{} << QStringList{QStringLiteral("Block_1/(2):  18")} << QList<int>{21, 1, 15, 1};
        // Brackets, the hyphen and the quote are taken as ordinary keys, even where they look like
        // the separators in a pair field; all four form one word of 1 + 2 + 3 = 6 ms.
        QTest::newRow("Klammern, Strich und Anfuehrungszeichen sind Zeichen")
            << QStringLiteral("[-]\"") << QList<int>{1, 2, 3} << 10
            << QStringList{QStringLiteral("\"[--\"  1"), QStringLiteral("\"--]\"  2"), QStringLiteral("\"]-\"\"  3")}
            << QStringList{QStringLiteral("[-]\"  6")} << QStringList{QStringLiteral("Block_1/(1):  6")}
            << QList<int>{8, 7, 15, 1};
    }

    void analyse()
    {
        QFETCH(QString, tasten);
        QFETCH(QList<int>, ms);
        QFETCH(int, block);
        const ProtokollListen l = Analysiert(tasten, ms, block);
        QTEST(l.Tasten, "tastenZeilen");
        QTEST(l.Woerter, "woerter");
        QTEST(l.Bloecke, "bloecke");
        // The braces build a QList<int> from the four fields in the order named in the msPos
        // column.
        QTEST((QList<int>{l.TastenMsPos, l.WoerterMsPos, l.BloeckeMsPos, l.BlockNumBreite}), "msPos");
    }

    // Each line pairs an emoji with another key, so the pair field must be split without cutting
    // the two UTF-16 units apart.
    void zeichenJenseits16BitImWort()
    {
        // An emoji is one key of two UTF-16 units, at the start of a pair and at its end.
        const QString e = QStringLiteral("\U0001F600");
        ProtokollListen l;
        l.Tasten = {QStringLiteral("\"a-") + e + QStringLiteral("\" 100"),
                    QLatin1Char('"') + e + QStringLiteral("-b\" 50"), QStringLiteral("\"b- \" 30"),
                    QStringLiteral("\" -") + e + QStringLiteral("\" 20")};
        SteuerzeichenInTextUmwandeln(l, true, 10);
        // The longest key field, in quotes with "[Leer]" and the two-unit emoji, is 11 units; the
        // interval 20 is padded to the width of 100, which leaves three blanks.
        QCOMPARE(l.Tasten.at(3), QStringLiteral("\"[Leer]-") + e + QStringLiteral("\"   20"));
        QCOMPARE(l.Woerter.size(), 2);
        // "a", the emoji and "b" form one word whose intervals are 100 + 50; the blank ends it, so
        // its 30 is left out.
        QCOMPARE(Felder(l.Woerter.at(0)),
                 (QStringList{QStringLiteral("a") + e + QStringLiteral("b"), QStringLiteral("150")}));
        QCOMPARE(Felder(l.Woerter.at(1)), (QStringList{e, QStringLiteral("0")}));
        // There is no Enter, so there is one input and one block holding 100 + 50 + 30 + 20 = 200.
        QCOMPARE(l.Bloecke, QStringList{QStringLiteral("Block_1/(1):  200")});
    }

    void blockNummern_data()
    {
        QTest::addColumn<int>("eingaben");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("90 Eingaben, Block 10: 01 bis 10") << 90 << 10 << 2 << 10;
        QTest::newRow("89 Eingaben, Block 10: 1 bis 9") << 89 << 10 << 1 << 9;
        QTest::newRow("8 Eingaben, Block 1: zweistellig") << 8 << 1 << 2 << 9;
        // A block size of 0 is treated as 1: 3 Enters give 4 inputs, and so 4 blocks.
        QTest::newRow("Block 0 gilt als 1") << 3 << 0 << 1 << 4;
    }

    void blockNummern()
    {
        QFETCH(int, eingaben);
        QFETCH(int, block);
        // The key string is one "a", then eingaben Enters, then "bc". The interval list has one
        // entry more than there are pairs, and TastenLog never reads the last entry.
        const QString tasten = QStringLiteral("a") + QString(eingaben, QLatin1Char('\r')) + QStringLiteral("bc");
        const ProtokollListen l = Analysiert(tasten, QList<int>(tasten.size(), 10), block);
        QTEST(l.BlockNumBreite, "breite");
        QTEST(int(l.Bloecke.size()), "anzahl");
        // The first block number is zero-padded to BlockNumBreite digits, and the loop below
        // requires every block line to have the same length.
        const QString erste =
            QStringLiteral("Block_") + QString(l.BlockNumBreite - 1, QLatin1Char('0')) + QStringLiteral("1/");
        QVERIFY2(l.Bloecke.constFirst().startsWith(erste), qPrintable(l.Bloecke.constFirst()));
        for (const QString& z : l.Bloecke)
            QCOMPARE(z.size(), l.Bloecke.constFirst().size());
    }

    void nurBloeckeNeu()
    {
        ProtokollListen l = Analysiert(Beispiel, BeispielMs, 10);
        const QStringList tasten = l.Tasten;
        const QStringList woerter = l.Woerter;
        // The second pass runs on lines that already carry labels such as "[Eingabe]". It still
        // finds the Enter and gives the same 555 as the row computed from raw keys with block 1.
        SteuerzeichenInTextUmwandeln(l, false, 1);
        QCOMPARE(l.Tasten, tasten);
        QCOMPARE(l.Woerter, woerter);
        QCOMPARE(l.Bloecke, QStringList{QStringLiteral("Block_1/(1):  555")});
    }

    void fremdeZeilenOhneUeberlauf()
    {
        // Lines of a loaded text file are no key pairs; they pass without reading past their end.
        ProtokollListen l;
        // None of these lines has the quoted pair form; "\"\"" is empty in quotes, and "[" and "]"
        // stand alone.
        l.Tasten = QStringList{QStringLiteral("x 5"), QStringLiteral("\"\" 7"), QStringLiteral("[ 2"),
                               QStringLiteral("] 3"), QStringLiteral("Hallo 4")};
        SteuerzeichenInTextUmwandeln(l, true, 10);
        QCOMPARE(l.Tasten.size(), 5);
        // The longest first field, "Hallo", sets the interval column at 5 + 2 blanks, so "x" is
        // followed by six blanks.
        QCOMPARE(l.Tasten.at(0), QStringLiteral("x      5"));
        // The intervals are still read: (5 + 7 + 2 + 3 + 4) / 5 = 21 / 5, truncated to 4.
        QCOMPARE(Durchschnitt(l.Tasten), 4);
    }

    void durchschnitt_data()
    {
        QTest::addColumn<QList<qint64>>("zeiten");
        QTest::addColumn<QString>("text");
        // The expected texts show that a single line gives 0, two lines of 1 and 2 give 1 (1.5
        // truncated), and 400, 600 and 1400 give 2400 / 3 = 800. Thousands are grouped with dots.
        QTest::newRow("eine Zeile zaehlt 0") << QList<qint64>{500} << QStringLiteral("0");
        QTest::newRow("abgeschnitten") << QList<qint64>{1, 2} << QStringLiteral("1");
        QTest::newRow("800") << QList<qint64>{400, 600, 1400} << QStringLiteral("800");
        QTest::newRow("999") << QList<qint64>{999, 999} << QStringLiteral("999");
        QTest::newRow("1.000") << QList<qint64>{1000, 1000} << QStringLiteral("1.000");
        QTest::newRow("1.234.567") << QList<qint64>{1234567, 1234567} << QStringLiteral("1.234.567");
        // The three intervals sum to 6,000,000,000, which does not fit in 32 bits, and the average
        // must still come out exactly.
        QTest::newRow("Summe ueber 32 Bit")
            << QList<qint64>{2000000000, 2000000000, 2000000000} << QStringLiteral("2.000.000.000");
        // The log holds 32-bit unsigned intervals: an average above 2^31 stays positive.
        QTest::newRow("Durchschnitt ueber 31 Bit")
            << QList<qint64>{4294967295, 4294967295, 4000000000} << QStringLiteral("4.196.644.863");
    }

    void durchschnitt()
    {
        QFETCH(QList<qint64>, zeiten);
        QFETCH(QString, text);
        ProtokollListen l;
        for (qint64 z : zeiten)
            l.Tasten << QStringLiteral("\"a-b\"  %1").arg(z);
        QCOMPARE(DurchschnittZeilen(l, 10).at(0), QStringLiteral("Durchschnitt Tasten in MS: ") + text);
    }

    void durchschnittBeispiel()
    {
        const ProtokollListen l = Analysiert(Beispiel, BeispielMs, 10);
        // Keys give 955 / 5 = 191 and words give (120 + 0 + 0) / 3 = 40. The single block line
        // counts as 0, as a single line does above.
        QCOMPARE(DurchschnittZeilen(l, 10), (QStringList{QStringLiteral("Durchschnitt Tasten in MS: 191"),
                                                         QStringLiteral("Durchschnitt Wörter in MS: 40"),
                                                         QStringLiteral("Durchschnitt Blöcke/(10) in MS: 0")}));
    }

    void auswertungSelStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        // The result is the offset where the last line starting with a blank begins. It is 0 when
        // there is no such line, and also when only the first line starts with one.
        QTest::newRow("ohne Bericht") << QStringLiteral("Datum: x\rSchreibdauer: 1 Min. und 2 Sek.") << 0;
        QTest::newRow("nur erste Zeile mit Leerzeichen") << QStringLiteral(" erste\rzweite") << 0;
        QTest::newRow("Bericht") << QStringLiteral("a\r\r  AUSWERTUNG:\rx") << 3;
        // CR LF counts as one position, so the report line still starts at 3, just as with single
        // CRs.
        QTest::newRow("CR LF zaehlt eins") << QStringLiteral("a\r\n\r\n  AUSWERTUNG:\r\nx") << 3;
        // In "a\r b\r c" both later lines start with a blank, and the last one, at offset 5, is
        // chosen.
        QTest::newRow("letzter zaehlt") << QStringLiteral("a\r b\r c") << 5;
    }

    void auswertungSelStart()
    {
        QFETCH(QString, text);
        QTEST(AuswertungSelStart(text), "start");
    }

    void zweiAuswertungen()
    {
        const QString kopf = QStringLiteral("Datum: x\rDurchschnitt Tasten in MS: 1");
        // The report is appended after an empty line, with its lines joined by CR.
        const QString einmal = AuswertungEinsetzen(kopf, {QStringLiteral("  AUSWERTUNG:"), QStringLiteral("alt")});
        QCOMPARE(einmal, kopf + QStringLiteral("\r\r  AUSWERTUNG:\ralt"));
        // A second report replaces the first instead of being stacked below it.
        const QString zweimal = AuswertungEinsetzen(einmal, {QStringLiteral("  AUSWERTUNG:"), QStringLiteral("neu")});
        QCOMPARE(zweimal, kopf + QStringLiteral("\r\r  AUSWERTUNG:\rneu"));
    }

    void ansichten_data()
    {
        QTest::addColumn<int>("sortieren");
        QTest::addColumn<QStringList>("erste"); // first field of every view line
        QTest::newRow("Tasten alpha auf")
            << int(sortTaAlAuf)
            << QStringList{"\"[Eingabe]-d\"", "\"[Leer]-c\"", "\"a-b\"", "\"b-[Leer]\"", "\"c-[Eingabe]\""};
        QTest::newRow("Tasten alpha ab") << int(
            sortTaAlAb) << QStringList{"\"c-[Eingabe]\"", "\"b-[Leer]\"", "\"a-b\"", "\"[Leer]-c\"", "\"[Eingabe]-d\""};
        QTest::newRow("Tasten ms auf") << int(sortTaMsAuf) << QStringList{"95", "120", "130", "210", "400"};
        QTest::newRow("Tasten ms ab") << int(sortTaMsAb) << QStringList{"400", "210", "130", "120", "95"};
        QTest::newRow("Tasten unsortiert")
            << int(sortTaUnv)
            << QStringList{"\"a-b\"", "\"b-[Leer]\"", "\"[Leer]-c\"", "\"c-[Eingabe]\"", "\"[Eingabe]-d\""};
        QTest::newRow("Woerter alpha ab") << int(sortWoAlAb) << QStringList{"d", "c", "ab"};
        // "c" and "d" both take 0 ms, and the tie is broken by text.
        QTest::newRow("Woerter ms auf, gleiche Zeit nach Text") << int(sortWoMsAuf) << QStringList{"c", "d", "ab"};
        // The descending order is the full reverse of the ascending one, so the tie between "c"
        // and "d" is reversed too.
        QTest::newRow("Woerter ms ab kehrt alles um") << int(sortWoMsAb) << QStringList{"ab", "d", "c"};
        QTest::newRow("Woerter unsortiert") << int(sortWoUnv) << QStringList{"ab", "c", "d"};
        QTest::newRow("Bloecke ms ab") << int(sortBlMsAb) << QStringList{"Block_1/(2):"};
    }

    void ansichten()
    {
        QFETCH(int, sortieren);
        QFETCH(QStringList, erste);
        const ProtokollListen l = Analysiert(Beispiel, BeispielMs, 10);
        const QStringList ansicht = AnsichtBilden(l, TSortieren(sortieren), ProtokollCollator());
        QStringList ist;
        for (const QString& z : ansicht)
            ist << (erste.constFirst().front().isDigit() ? Felder(z).value(1) : Felder(z).value(0));
        QCOMPARE(ist, erste);
    }

    void zeitOrdnung()
    {
        // 999 before 1000 and 95 before 120: the slot's blanks weigh before its digits.
        const ProtokollListen l = Analysiert(QStringLiteral("abcdef"), {120, 95, 1000, 999, 5}, 10);
        const QCollator c = ProtokollCollator();
        QCOMPARE(Zeiten(AnsichtBilden(l, sortTaMsAuf, c)), (QStringList{"5", "95", "120", "999", "1000"}));
        QCOMPARE(Zeiten(AnsichtBilden(l, sortTaMsAb, c)), (QStringList{"1000", "999", "120", "95", "5"}));
    }

    void textOrdnung()
    {
        // German collation: letter case ignored, "ä" beside "a", punctuation before letters.
        ProtokollListen l;
        l.Tasten = QStringList{QStringLiteral("\"a-b\"  1")};
        l.Woerter = QStringList{QStringLiteral("Bc  1"), QStringLiteral("äx  1"), QStringLiteral("ab  1"),
                                QStringLiteral("Zu  1"), QStringLiteral("-a  1")};
        // Set by hand because no analysis ran to derive it; 5 matches the two-character words
        // followed by two blanks.
        l.WoerterMsPos = 5;
        QStringList ist;
        for (const QString& z : AnsichtBilden(l, sortWoAlAuf, ProtokollCollator()))
            ist << Felder(z).value(0);
        QCOMPARE(ist, (QStringList{"-a", "ab", "äx", "Bc", "Zu"}));
    }

    void bloeckeNachNummer()
    {
        // Eleven one-letter inputs with block size 1 give eleven blocks, so the numbers get two
        // digits. The 21 characters need 20 intervals, and the extra one is never read.
        const ProtokollListen l = Analysiert(QStringLiteral("a\rb\rc\rd\re\rf\rg\rh\ri\rj\rk"), QList<int>(21, 10), 1);
        QCOMPARE(l.BlockNumBreite, 2);
        const QCollator c = ProtokollCollator();
        const QStringList auf = AnsichtBilden(l, sortBlAlAuf, c);
        // The ascending alphabetic view equals the block list in number order, and the descending
        // one is its exact reverse.
        QCOMPARE(auf, l.Bloecke);
        QStringList ab = AnsichtBilden(l, sortBlAlAb, c);
        std::reverse(ab.begin(), ab.end());
        QCOMPARE(ab, l.Bloecke);
    }

    void leereAnsichten()
    {
        const QCollator c = ProtokollCollator();
        const ProtokollListen leer = Analysiert(QString(), {}, 10);
        const ProtokollListen ohneWoerter = Analysiert(QStringLiteral(" \r\t"), {4, 5}, 10);
        // The loop covers the modes numbered 0 to SortierenAnzahl - 1. An empty run gives an empty
        // view in each of them, and a run of control keys only gives empty word views.
        for (int s = 0; s < SortierenAnzahl; ++s) {
            QVERIFY(AnsichtBilden(leer, TSortieren(s), c).isEmpty());
            if (IstWoerterAnsicht(TSortieren(s)))
                QVERIFY(AnsichtBilden(ohneWoerter, TSortieren(s), c).isEmpty());
        }
    }

    void labelZyklen()
    {
        QList<TSortieren> tasten{sortTaAlAuf};
        QList<TSortieren> ms{sortTaMsAuf};
        for (int i = 0; i < 6; ++i) {
            tasten << LabelTastenWeiter(tasten.constLast());
            ms << LabelMsWeiter(ms.constLast());
        }
        // The keys label steps through keys, words and blocks. Within words it goes descending
        // before ascending, and it comes back to where it started after six steps.
        QCOMPARE(tasten, (QList<TSortieren>{sortTaAlAuf, sortTaAlAb, sortWoAlAb, sortWoAlAuf, sortBlAlAuf, sortBlAlAb,
                                            sortTaAlAuf}));
        QCOMPARE(ms, (QList<TSortieren>{sortTaMsAuf, sortTaMsAb, sortWoMsAb, sortWoMsAuf, sortBlMsAuf, sortBlMsAb,
                                        sortTaMsAuf}));
        // From a mode of the other label, or from an unsorted mode, the next step starts at that
        // label's ascending key view.
        QCOMPARE(LabelMsWeiter(sortWoAlAuf), sortTaMsAuf);
        QCOMPARE(LabelTastenWeiter(sortTaUnv), sortTaAlAuf);
    }

    void tabellenZeile_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<int>("sortieren");
        QTest::addColumn<QString>("zeile2");
        // Key pairs become three tab-separated columns: the first key, the second key and the
        // interval. A hyphen used as a key stays one column, even next to the separating hyphen.
        QTest::newRow("Buchstaben") << "\"a-b\"  120" << int(sortTaMsAb) << "a\tb\t120";
        QTest::newRow("Strich zuerst") << "\"--x\"  1" << int(sortTaUnv) << "-\tx\t1";
        QTest::newRow("Strich zuletzt") << "\"x--\"  1" << int(sortTaUnv) << "x\t-\t1";
        QTest::newRow("drei Striche") << "\"---\"  1" << int(sortTaUnv) << "-\t-\t1";
        QTest::newRow("Klammer und Strich") << "\"[--\"  1" << int(sortTaUnv) << "[\t-\t1";
        QTest::newRow("Leer und Buchstabe") << "\"[Leer]-x\"  1" << int(sortTaUnv) << "[Leer]\tx\t1";
        QTest::newRow("Leer und Tab") << "\"[Leer]-[Tab]\"  1" << int(sortTaUnv) << "[Leer]\t[Tab]\t1";
        QTest::newRow("Rueck und Strich") << "\"[Rück]--\"  1" << int(sortTaUnv) << "[Rück]\t-\t1";
        QTest::newRow("Strich und Eingabe") << "\"--[Eingabe]\"  1" << int(sortTaUnv) << "-\t[Eingabe]\t1";
        QTest::newRow("Emoji und Strich") << "\"\U0001F600--\"  1" << int(sortTaUnv) << "\U0001F600\t-\t1";
        QTest::newRow("Strich und Emoji") << "\"--\U0001F600\"  1" << int(sortTaUnv) << "-\t\U0001F600\t1";
        QTest::newRow("zwei Emoji") << "\"\U0001F600-\U0001F600\"  1" << int(sortTaUnv) << "\U0001F600\t\U0001F600\t1";
        // Block and word lines become two columns. The hyphen inside "E-Mail" is kept, and an
        // empty line still yields one tab.
        QTest::newRow("Block") << "Block_01/(10):  955" << int(sortBlMsAb) << "Block_01/(10):\t955";
        QTest::newRow("Wort mit Strich") << "E-Mail  300" << int(sortWoAlAuf) << "E-Mail\t300";
        QTest::newRow("leere Zeile") << "" << int(sortTaUnv) << "\t";
    }

    void tabellenZeile()
    {
        QFETCH(QString, zeile);
        QFETCH(int, sortieren);
        QTEST(TabellenZeileBilden(zeile, TSortieren(sortieren)), "zeile2");
    }

    void tabelleBehaeltOrdnung()
    {
        const ProtokollListen l = Analysiert(Beispiel, BeispielMs, 10);
        const QString t = TabellenText(AnsichtBilden(l, sortTaMsAb, ProtokollCollator()), sortTaMsAb);
        QCOMPARE(t.split(QLatin1Char('\n')).constFirst(), QStringLiteral("[Eingabe]\td\t400"));
        // Every row has exactly two tabs, so it has three columns. A trailing newline would add an
        // empty row with no tab and fail this check.
        for (const QString& zeile : t.split(QLatin1Char('\n')))
            QCOMPARE(zeile.count(QLatin1Char('\t')), 2);
    }
};

// Starts the tests without a QApplication object, which none of these functions needs.
QTEST_APPLESS_MAIN(TestProtokollAnalyse)
#include "test_protokollanalyse.moc"
