/*
 * Checks the numbered text table in ResConst and the formatting helpers that fill and label with
 * it. initTestCase fills the table once, before any slot reads a text. The slots check the count
 * of texts over the numbered range, a few exact texts and the arrays built from table entries.
 * They also check the placeholder formatting with %s, %d, %1.4f and %%, grouped integers and
 * fixed-point rounding. Further slots cover the decimal separator per locale, replacing the value
 * at the end of a caption, reading up to three digits, and the German and Austrian names used when
 * formatting dates.
 */
#include "platform/ZahlenLesen.h"
#include "shared/DatumsNamen.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QtTest>

using namespace Formatieren;

class TestResConst : public QObject {
    Q_OBJECT
private slots:
    // Every later Text and HatText call depends on this filling having run first.
    void initTestCase() { ResConst::TexteFuellen(); }

    void tabelleHat131Texte()
    {
        int anzahl = 0;
        // Every number from ErsteNummer to LetzteNummer is counted, and 131 of them carry a text.
        for (int n = ResConst::ErsteNummer; n <= ResConst::LetzteNummer; ++n)
            anzahl += ResConst::HatText(n) ? 1 : 0;
        QCOMPARE(anzahl, 131);
        // This run of numbers inside the range has no text.
        for (int n = 65027; n <= 65039; ++n)
            QVERIFY(!ResConst::HatText(n));
        QCOMPARE(ResConst::Text(65044), QStringLiteral("  AUSWERTUNG:"));
        QCOMPARE(ResConst::Text(65095), QStringLiteral("Vorlagen-Datei: "));
        // Texts keep their embedded CR LF line breaks.
        QVERIFY(ResConst::Text(65070).contains(QStringLiteral("gefunden werden!\r\nMöchten")));
        QCOMPARE(ResConst::Text(65143), QStringLiteral("\"Datum:\" ddd., d. mmmm yyyy"));
    }

    void arrays()
    {
        // The arrays reuse table texts, while index 0 of ErgebnisTexte stays empty.
        QCOMPARE(ResConst::ErgebnisTexte[1], ResConst::Text(65054));
        QCOMPARE(ResConst::ErgebnisTexte[5], QStringLiteral("Nicht bewertet"));
        QVERIFY(ResConst::ErgebnisTexte[0].isEmpty());
        QCOMPARE(ResConst::MarkenEntferntMeldungen[0], ResConst::Text(65071));
        QCOMPARE(ResConst::MarkenEntferntMeldungen[1], ResConst::Text(65040));
        QCOMPARE(ResConst::EinAusTexte[true], QStringLiteral("Ein"));
        // Entry 2 pairs the carriage return, character 13, with its display name.
        QCOMPARE(ResConst::TastenNamen[2].Zeichen, QChar(13));
        QCOMPARE(ResConst::TastenNamen[2].Name, QStringLiteral("[Eingabe]"));
    }

    void format_data()
    {
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<QString>("erwartet");
        // Placeholders inside an argument are not expanded again, so a file name containing %1 and
        // %s comes through unchanged.
        QTest::newRow("datei mit %1 und %s") << Format(ResConst::Text(65141), {"C:/a%1b%s.rtf"})
                                             << QStringLiteral("Änderungen in \"C:/a%1b%s.rtf\" speichern?");
        QTest::newRow("%d und %s") << Format(ResConst::Text(65046), {2, "1.234"})
                                   << QStringLiteral("Fehlermarke 2 ist 1.234 Mal vorhanden");
        // Fractions use the program's decimal comma and are rounded to the given precision:
        // 1.23456 at four places gives 1,2346.
        QTest::newRow("%1.4f") << Format(ResConst::Text(65049), {1.23456L}) << QStringLiteral("Fehlerprozent: 1,2346");
        QTest::newRow("%1.2f") << Format(ResConst::Text(65051), {0.8L})
                               << QStringLiteral("Fehlerprozent-Obergrenze = 0,80");
        // A placeholder with no argument left stays as written. %% yields one percent sign, and
        // the %d inside the argument is not expanded.
        QTest::newRow("fehlendes Argument") << Format(QStringLiteral("a %s b %d"), {"x"}) << QStringLiteral("a x b %d");
        QTest::newRow("%%") << Format(QStringLiteral("100%% %s"), {"%d"}) << QStringLiteral("100% %d");
        // Grouping puts a dot after every three digits counted from the right and keeps the sign
        // in front.
        QTest::newRow("gruppiert") << GanzzahlGruppiert(1234567) << QStringLiteral("1.234.567");
        QTest::newRow("gruppiert klein") << GanzzahlGruppiert(999) << QStringLiteral("999");
        QTest::newRow("gruppiert negativ") << GanzzahlGruppiert(-1000) << QStringLiteral("-1.000");
        // Halves round to the even digit: 0.125 becomes 0,12 and 2.5 becomes 2, while 0.0001 stays
        // in fixed notation.
        QTest::newRow("halb gerade") << Festkomma(0.125L, 2) << QStringLiteral("0,12");
        QTest::newRow("halb gerade 2") << Festkomma(2.5L, 0) << QStringLiteral("2");
        QTest::newRow("klein") << Festkomma(0.0001L, 4) << QStringLiteral("0,0001");
    }
    void format()
    {
        QFETCH(QString, ergebnis);
        QFETCH(QString, erwartet);
        QCOMPARE(ergebnis, erwartet);
    }

    // Fractions take the locale's decimal separator; grouped counts keep "." whatever the locale.
    void beschriftung_data()
    {
        QTest::addColumn<QString>("alt");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("neu");
        // The last word, counted by spaces, is replaced by the value and three dots, so an earlier
        // value such as 25 is replaced as well.
        QTest::newRow("net limit") << "&Nettoanschlags-Untergrenze pro Minute = 0..."
                                   << "160"
                                   << "&Nettoanschlags-Untergrenze pro Minute = 160...";
        QTest::newRow("upper limit") << "&Fehlerprozent-Obergrenze = 0,0..." << Festkomma(0.8L, 2)
                                     << "&Fehlerprozent-Obergrenze = 0,80...";
        QTest::newRow("rewritten again") << "Abzug von Anschlägen bei Fehlermarke &1 = 25..."
                                         << "0"
                                         << "Abzug von Anschlägen bei Fehlermarke &1 = 0...";
        QTest::newRow("block size") << "Eingabetasten pro Block = 0..."
                                    << "10"
                                    << "Eingabetasten pro Block = 10...";
        // Empty or blank-only text leaves only the value, and trailing spaces are dropped before
        // the last word is found.
        QTest::newRow("empty") << ""
                               << "5"
                               << "5...";
        QTest::newRow("blanks only") << "   "
                                     << "5"
                                     << "5...";
        QTest::newRow("one word") << "Wert"
                                  << "7"
                                  << "7...";
        QTest::newRow("trailing blanks") << "a = 1  "
                                         << "2"
                                         << "a = 2...";
        // Only spaces separate words, so "=\t1" is one word and "a =\t1" becomes "a 2...".
        QTest::newRow("tab belongs to word") << "a =\t1"
                                             << "2"
                                             << "a 2...";
    }

    void beschriftung()
    {
        QFETCH(QString, alt);
        QFETCH(QString, wert);
        QFETCH(QString, neu);
        QCOMPARE(BeschriftungMitWert(alt, wert), neu);
    }

    void dezimaltrenner_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("prozent");
        QTest::addColumn<QString>("grenze");
        QTest::newRow("Deutschland") << QLocale(QLocale::German, QLocale::Germany)
                                     << QStringLiteral("Fehlerprozent: 1,2346")
                                     << QStringLiteral("Fehlerprozent-Obergrenze = 0,80");
        QTest::newRow("Österreich") << QLocale(QLocale::German, QLocale::Austria)
                                    << QStringLiteral("Fehlerprozent: 1,2346")
                                    << QStringLiteral("Fehlerprozent-Obergrenze = 0,80");
        // In Switzerland the fraction takes a point, while the grouped count keeps its dots in
        // every row.
        QTest::newRow("Schweiz") << QLocale(QLocale::German, QLocale::Switzerland)
                                 << QStringLiteral("Fehlerprozent: 1.2346")
                                 << QStringLiteral("Fehlerprozent-Obergrenze = 0.80");
    }
    void dezimaltrenner()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, prozent);
        QFETCH(QString, grenze);
        // The locale is restored before comparing, because a failing QCOMPARE returns at once and
        // would otherwise leave later slots with this separator.
        DezimaltrennerSetzen(locale);
        const QString p = Format(ResConst::Text(65049), {1.23456L});
        const QString g = Format(ResConst::Text(65051), {0.8L});
        const QString gruppiert = GanzzahlGruppiert(1234567);
        DezimaltrennerSetzen(DatumsNamen::ProgrammLocale());
        QCOMPARE(p, prozent);
        QCOMPARE(g, grenze);
        QCOMPARE(gruppiert, QStringLiteral("1.234.567"));
    }

    void dreiStellen()
    {
        // At most the first three characters are read: 12345 gives 123 and a lone 7 gives 7. Empty
        // text, or a non-digit among the characters read as in 1a2, gives 0.
        QCOMPARE(DreiStellenLesen(QStringLiteral("12345")), 123);
        QCOMPARE(DreiStellenLesen(QStringLiteral("7")), 7);
        QCOMPARE(DreiStellenLesen(QStringLiteral("abc")), 0);
        QCOMPARE(DreiStellenLesen(QString()), 0);
        QCOMPARE(DreiStellenLesen(QStringLiteral("1a2")), 0);
    }

    void datumsNamen()
    {
        DatumsNamen::Namen n;
        n.KurzeTage = {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."};
        n.KurzeMonate = {"jan", "Feb", "MRZ", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov"};
        n.LangeMonate = {"Februar", "Januar", "januar", "", "", "", "", "", "", "", "", ""};
        // Trimming drops the dot from the short day names, so Mo. becomes Mo.
        DatumsNamen::TrimShortDayNameDots(n);
        DatumsNamen::ApplyAustrianMonthNames(n);
        QCOMPARE(n.KurzeTage[1], QStringLiteral("Mo"));
        // In the short months jan becomes Jän and MRZ becomes Mär, while an existing Mär and Feb
        // stay as they are.
        QCOMPARE(n.KurzeMonate[0], QStringLiteral("Jän"));
        QCOMPARE(n.KurzeMonate[1], QStringLiteral("Feb"));
        QCOMPARE(n.KurzeMonate[2], QStringLiteral("Mär"));
        QCOMPARE(n.KurzeMonate[3], QStringLiteral("Mär"));
        // Among the long names the first Januar is replaced even though it sits at position 1, and
        // the later januar stays.
        QCOMPARE(n.LangeMonate[1], QStringLiteral("Jänner"));
        QCOMPARE(n.LangeMonate[2], QStringLiteral("januar")); // only the first one
    }

    void summaryDatum()
    {
        // The day name with and without its dot gives the same text, because the format itself
        // supplies the dot after ddd and trimming prevents a doubled one.
        for (bool mitPunkt : {true, false}) {
            // Laden reloads the German names each round, so the edit to KurzeTage[1] and the
            // Austrian names act on fresh data.
            DatumsNamen::Laden(QLocale(QLocale::German, QLocale::Germany));
            auto& n = DatumsNamen::Aktuell();
            n.KurzeTage[1] = mitPunkt ? QStringLiteral("Mo.") : QStringLiteral("Mo");
            DatumsNamen::TrimShortDayNameDots();
            DatumsNamen::ApplyAustrianMonthNames();
            QCOMPARE(DatumsNamen::DatumFormatieren(ResConst::Text(65143), QDate(2028, 1, 3)),
                     QStringLiteral("Datum: Mo., 3. Jänner 2028"));
        }
    }
};

QTEST_APPLESS_MAIN(TestResConst)
#include "test_resconst.moc"
