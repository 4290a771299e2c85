// Normalisation of an editor's text and removal of all error marks or comments.
#include "correction/Textbereinigung.h"

#include <QtTest>

using namespace Textbereinigung;

class TestTextbereinigung : public QObject {
    Q_OBJECT

private slots:
    void bereinigen_data()
    {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::newRow("leer") << ""
                              << "";
        // Text of nothing but blanks, tabs and line ends becomes empty, and no line end is
        // appended to an empty result, unlike "abc", which gains one.
        QTest::newRow("nur Leerraum wird leer, ohne Zeilenende") << " \t\r\r  \r"
                                                                 << "";
        QTest::newRow("Zeilenende angehängt") << "abc"
                                              << "abc\r";
        QTest::newRow("schon richtig") << "abc\rdef\r"
                                       << "abc\rdef\r";
        // Trailing line ends mixed with blanks and tabs collapse to one line end after the last
        // visible character.
        QTest::newRow("mehrere Zeilenenden mit Leerzeichen: eines") << "abc\r \r\t\r "
                                                                    << "abc\r";
        QTest::newRow("Steuerzeichen am Ende zählen als Leerraum") << QStringLiteral("abc\x01\x1F") << "abc\r";
        QTest::newRow("Leerzeichen vor Zeilenende") << "ab \rcd\r"
                                                    << "ab\rcd\r";
        // A pass removes only the last blank before each line end, so "ab  \r" needs two passes to
        // lose both.
        QTest::newRow("zwei Leerzeichen: eines pro Durchgang") << "ab  \rcd\r"
                                                               << "ab \rcd\r";
        QTest::newRow("Auslassungszeichen") << QStringLiteral("so\u2026 ja") << "so... ja\r";
        // Only U+201E and U+201C become a straight quote; U+201D and the single quotes stay as
        // typed.
        QTest::newRow("typografische Anführungszeichen")
            << QStringLiteral("\u201EHallo\u201C \u201Dnein\u201D \u2018x\u2019")
            << QStringLiteral("\"Hallo\" \u201Dnein\u201D \u2018x\u2019\r");
        QTest::newRow("geschütztes Leerzeichen bleibt innen")
            << QStringLiteral("a\u00A0b") << QStringLiteral("a\u00A0b\r");
    }
    void bereinigen()
    {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        // The edits are computed on vorher and applied to that same vorher, so their positions
        // refer to that text as it is edited step by step.
        QCOMPARE(Anwenden(vorher, TextBereinigen(vorher)), nachher);
    }

    void zweiterDurchgangEntferntDasNaechsteLeerzeichen()
    {
        // The first pass turns "ab  \r" into "ab \r" and the second into "ab\r"; the third finds
        // nothing, so repeated passes come to an end.
        const QString einmal = Anwenden(QStringLiteral("ab  \r"), TextBereinigen(QStringLiteral("ab  \r")));
        QCOMPARE(Anwenden(einmal, TextBereinigen(einmal)), QStringLiteral("ab\r"));
        QVERIFY(TextBereinigen(QStringLiteral("ab\r")).isEmpty());
    }

    // The editor makes the edits one by one: an ellipsis moves what follows two places on.
    void aenderungenInReihenfolge()
    {
        // Input places: a 0, ellipsis 1, b 2, blank 3, line end 4, c 5, low quote 6. Each triple
        // reads as place, count replaced, new text. The quote at 6 goes first while its place is
        // still unshifted. "..." then replaces one character with three, so the blank and line end
        // move to 5 and 6 and become one line end. The text is then 8 long, and the final line end
        // goes at 8.
        const QList<TTextAenderung> a = TextBereinigen(QStringLiteral("a\u2026b \rc\u201E"));
        const QList<TTextAenderung> erwartet{{6, 1, QStringLiteral("\"")},
                                             {1, 1, QStringLiteral("...")},
                                             {5, 2, QStringLiteral("\r")},
                                             {8, 0, QStringLiteral("\r")}};
        // The list is compared as a whole, so the order of the edits is part of what is checked.
        QCOMPARE(a, erwartet);
    }

    void markenLoeschen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fehlermarken");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("anzahl");
        // With fehlermarken true, "%1%" and "%2%" go and the comment "%0gut%" stays; with false,
        // only the comment goes.
        const QString beispiel = QStringLiteral("Der %1%Hund %0gut%bellt%2% laut");
        QTest::newRow("zwei Fehlermarken, Kommentar bleibt") << beispiel << true << "Der Hund %0gut%bellt laut" << 2;
        QTest::newRow("ein Kommentar, Fehlermarken bleiben") << beispiel << false << "Der %1%Hund bellt%2% laut" << 1;
        QTest::newRow("keine") << "Preis 5% netto" << true << "Preis 5% netto" << 0;
        // The % closing the comment is followed by 5, but a closing % never opens a new mark, so
        // nothing is deleted.
        QTest::newRow("Text hinter Kommentar bleibt") << "Preis %0Notiz%5 Euro" << true << "Preis %0Notiz%5 Euro" << 0;
        QTest::newRow("schließendes % öffnet nie") << "a%1%2 b" << true << "a2 b" << 1;
        QTest::newRow("schließendes % öffnet keinen Kommentar") << "a%1%0 b" << false << "a%1%0 b" << 0;
        // "%7%" and "%9x%" go together with the text between their percent signs, leaving "abc".
        QTest::newRow("Ziffern 4 bis 9 sind Fehlermarken") << "a%7%b%9x%c" << true << "abc" << 2;
        QTest::newRow("offener Kommentar bis zum Ende") << "ab %0 offen\rbis hier" << false << "ab " << 1;
        QTest::newRow("offene Fehlermarke bis zum Ende") << "ab%1" << true << "ab" << 1;
        // The % in front of 1 closes the comment opened by "%0", so "1%" is plain text and nothing
        // is counted.
        QTest::newRow("offener Kommentar schützt beim Fehlermarken-Entfernen")
            << "ab%0 x %1%" << true << "ab%0 x %1%" << 0;
        QTest::newRow("% am Ende") << "50%" << true << "50%" << 0;
        // The first % is followed by another %, not a digit, so it stays; the second opens "%1%",
        // which is removed, giving "a%b".
        QTest::newRow("%% vor Marke") << "a%%1%b" << true << "a%b" << 1;
    }
    void markenLoeschen()
    {
        QFETCH(QString, text);
        QFETCH(bool, fehlermarken);
        QFETCH(QString, nachher);
        QFETCH(int, anzahl);
        const TMarkenLoeschung l = MarkenLoeschen(text, fehlermarken);
        QCOMPARE(l.Text, nachher);
        QCOMPARE(l.Anzahl, anzahl);
        // There is one deletion for each removed mark.
        QCOMPARE(l.Loeschungen.size(), anzahl);
        // The deletions, made back to front in the original, give the same text.
        QCOMPARE(Anwenden(text, l.Loeschungen), nachher);
    }
};

// These functions need no application object, so the appless main suffices.
QTEST_APPLESS_MAIN(TestTextbereinigung)
#include "test_textbereinigung.moc"
