/*
 * Checks three functions on corrected text with marks: TextOhneMarken strips marks,
 * FehlermarkenZaehlen counts error marks of kinds 1 to 3, and AnschlaegeZaehlen counts keystrokes.
 * A '%' followed by a digit opens a mark that runs to the next '%'. Digits 1 to 3 make error
 * marks, 0 makes a comment that may span lines, and 4 to 9 make marks that are removed but not
 * counted. A '%' followed by anything else, or at the end, is plain text, and an unclosed mark
 * swallows the rest of the text.
 */
#include "correction/Marken.h"

#include <QtTest>

using Anzahlen = std::array<int, 3>;
// QTest columns need a metatype, so std::array<int, 3> is declared one to hold the expected
// counts.
Q_DECLARE_METATYPE(Anzahlen)

class TestMarken : public QObject {
    Q_OBJECT
private slots:
    void textOhneMarken_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("leer") << ""
                              << "";
        QTest::newRow("ohne Marken") << "Haus und Hof"
                                     << "Haus und Hof";
        QTest::newRow("Fehlermarke zwischen Wörtern") << "Haus %2%Baum"
                                                      << "Haus Baum";
        QTest::newRow("Kommentar über zwei Zeilen") << "A%0 ein\r\nKommentar%B"
                                                    << "AB";
        QTest::newRow("leerer Kommentar") << "ab%0%cd"
                                          << "abcd";
        // The first '%' is followed by '%' and stays as text; the second opens the mark %1%.
        QTest::newRow("doppeltes Prozent, zweites öffnet") << "x%%1%y"
                                                           << "x%y";
        // After %1% is removed, '2' is plain text and the last '%' has nothing after it, so both
        // stay.
        QTest::newRow("Marke, Ziffer, Prozent am Ende") << "a%1%2%"
                                                        << "a2%";
        QTest::newRow("zwei Marken hintereinander") << "a%1%%3%b"
                                                    << "ab";
        QTest::newRow("Prozent mit Leerzeichen") << "50% mehr"
                                                 << "50% mehr";
        QTest::newRow("Prozent am Ende") << "50%"
                                         << "50%";
        // The mark is never closed, so everything after "ab", the line break included, is dropped.
        QTest::newRow("nie geschlossen") << "ab%7cd\r\nef"
                                         << "ab";
        QTest::newRow("Ziffern 4 bis 9 öffnen auch") << "a%9x%b"
                                                     << "ab";
        // CR LF becomes a single CR, while a lone LF or lone CR is left as it is.
        QTest::newRow("CR LF wird CR") << "a\r\nb"
                                       << "a\rb";
        QTest::newRow("einzelnes CR und LF bleiben") << "a\nb\rc\n\r"
                                                     << "a\nb\rc\n\r";
        QTest::newRow("Zeilenumbruch in Marke zählt nicht") << "a%1\r\n%b"
                                                            << "ab";
    }
    void textOhneMarken()
    {
        QFETCH(QString, text);
        QFETCH(QString, erwartet);
        QCOMPARE(TextOhneMarken(text), erwartet);
    }

    void fehlermarkenZaehlen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Anzahlen>("erwartet");
        QTest::newRow("leer") << "" << Anzahlen{0, 0, 0};
        // Counts are for kinds 1, 2 and 3 in that order: two %1%, one %2% and one %3%.
        QTest::newRow("jede Art") << "a%1%b%2%c%3%%1%" << Anzahlen{2, 1, 1};
        // Once %1% closes, "2%" is plain text and starts no second mark.
        QTest::newRow("Marke 1 und Ziffer 2") << "%1%2%" << Anzahlen{1, 0, 0};
        QTest::newRow("Kommentar und Ziffer") << "%0Kommentar%1" << Anzahlen{0, 0, 0};
        // The comment ends at the '%' after "siehe ", so "2" is text and "% unten" is a plain
        // percent; nothing is counted.
        QTest::newRow("Kommentar mit Marke im Text") << "%0siehe %2% unten" << Anzahlen{0, 0, 0};
        QTest::newRow("Ziffern 4 bis 9 zählen nicht") << "%4%%9%%7x%%1%" << Anzahlen{1, 0, 0};
        // An error mark counts even when it is never closed.
        QTest::newRow("ungeschlossen") << "ab%2cd" << Anzahlen{0, 1, 0};
        // "%%" is a plain percent, and then %3% counts.
        QTest::newRow("doppeltes Prozent") << "%%3%" << Anzahlen{0, 0, 1};
        QTest::newRow("Prozent am Ende") << "a%" << Anzahlen{0, 0, 0};
    }
    void fehlermarkenZaehlen()
    {
        QFETCH(QString, text);
        QFETCH(Anzahlen, erwartet);
        QCOMPARE(FehlermarkenZaehlen(text), erwartet);
    }

    void anschlaegeZaehlen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("erwartet");
        QTest::newRow("leer") << "" << 0;
        QTest::newRow("nur Leerraum") << " \t\r\n \r\n\t" << 0;
        // A capital letter counts 2 and each lowercase letter 1, so 2 + 3 = 5.
        QTest::newRow("Großbuchstabe und drei kleine") << "Haus" << 5;
        // Lowercase umlauts and ß count 1 and capitals 2, so four lowercase and three capitals
        // give 10.
        QTest::newRow("Umlaute") << QString::fromUtf8("äÄßöÖüÜ") << 10;
        QTest::newRow("CR LF zählt 1") << "ab\r\nc" << 4;
        // Only whitespace at the end is dropped, while the inner CR LF still counts 1.
        QTest::newRow("Leerraum am Ende zählt nicht") << "ab\r\nc\r\n \t\r\n" << 4;
        QTest::newRow("nur CR zählt 1") << "ab\rc" << 4;
        QTest::newRow("einzelnes LF zählt 0") << "a\nb" << 2;
        QTest::newRow("Seitenvorschub zählt 2") << "a\fb" << 4;
        QTest::newRow("Leerraum am Anfang bleibt") << "\r\n\tab" << 4;
        // The digits 5 and 0 count 1 each, '%' 2, the space 1 and the four letters 4, for 9 in
        // total.
        QTest::newRow("Prozent mit Leerzeichen") << "50% mehr" << 9;
        // Each of these twelve characters counts 1.
        QTest::newRow("Einertasten") << "\t #+,-.<09az" << 12;
        // Each of these ten characters counts 2.
        QTest::newRow("Zweiertasten") << QString::fromUtf8("!?:;=>%€AZ") << 20;
        // The no-break space counts 2 and is not trimmed as trailing whitespace, so 1 + 2 = 3.
        QTest::newRow("geschütztes Leerzeichen am Ende zählt") << QString::fromUtf8("a\u00A0") << 3;
        // The one code point outside the BMP, held as a surrogate pair, adds 4 to the 1 for 'a'.
        QTest::newRow("außerhalb der BMP zählt 4") << QString::fromUtf8("a\U0001F600") << 5;
    }
    void anschlaegeZaehlen()
    {
        QFETCH(QString, text);
        QFETCH(int, erwartet);
        QCOMPARE(AnschlaegeZaehlen(text), erwartet);
    }

    // The evaluation counts the text without its marks; CR LF or CR makes no difference.
    void anschlaegeNachMarken()
    {
        // Stripping gives "Der Hund\rbellt.\r". "Der Hund" counts 10 with its two capitals, the CR
        // 1, "bellt." 6, and the trailing CR nothing, for 17 in total.
        const QString text = QStringLiteral("Der %1%Hund\r\n%0ein\r\nKommentar%bellt.\r\n");
        QCOMPARE(TextOhneMarken(text), QStringLiteral("Der Hund\rbellt.\r"));
        QCOMPARE(AnschlaegeZaehlen(TextOhneMarken(text)), 17);
        // The count on the marked text itself is also unchanged when CR LF is replaced by CR.
        QCOMPARE(AnschlaegeZaehlen(text),
                 AnschlaegeZaehlen(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\r"))));
    }
};

QTEST_APPLESS_MAIN(TestMarken)
#include "test_marken.moc"
