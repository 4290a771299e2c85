// The evaluation without a window: values, report lines, the writing duration read from the
// general information and the report appended to the corrected text.
#include "correction/Auswertung.h"
#include "protocol/ProtokollAnalyse.h"
#include "shared/DatumsNamen.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QtTest>
#include <limits>

using namespace Auswertung;

namespace {

// n lower-case letters (one keystroke each) with the given marks spread between them.
QString TextMit(int buchstaben, int m1, int m2, int m3)
{
    // Each mark is written right after one 'w', so every mark adds one counted letter.
    // TextMit(1000, 5, 2, 3) gives ten "w<mark>" pairs and 990 'a', which is 1000 letters in all;
    // a mark total above the letter count would make the count of 'a' negative.
    QString t;
    const auto marken = [&t](int anzahl, const QString& marke) {
        for (int i = 0; i < anzahl; ++i)
            t += QLatin1Char('w') + marke;
    };
    marken(m1, QStringLiteral("%1%"));
    marken(m2, QStringLiteral("%2%"));
    marken(m3, QStringLiteral("%3%"));
    t += QString(buchstaben - (m1 + m2 + m3), QLatin1Char('a'));
    return t;
}

// Only the three mark deductions are set here; every other limit keeps the default of
// TAuswertungsGrenzen, such as the 160 lower limit and the 0,80 upper limit seen in the report.
TAuswertungsGrenzen Grenzen(int abzug1, int abzug2, int abzug3)
{
    TAuswertungsGrenzen g;
    g.SetFehlerZeichenabzug(1, abzug1);
    g.SetFehlerZeichenabzug(2, abzug2);
    g.SetFehlerZeichenabzug(3, abzug3);
    return g;
}

// A fixed moment, so the date and time lines of every report are known in advance.
const QDateTime Zeitpunkt(QDate(2026, 12, 14), QTime(9, 5, 7));

} // namespace

class TestAuswertung : public QObject {
    Q_OBJECT
private slots:
    // The report texts, the German day and month names and the comma as decimal separator must be
    // set before any report line is built; grouping "1.000" and "0,7" both depend on this.
    void initTestCase()
    {
        ResConst::TexteFuellen();
        DatumsNamen::Laden(QLocale(QLocale::German, QLocale::Germany));
        DatumsNamen::TrimShortDayNameDots();
        Formatieren::DezimaltrennerSetzen(QLocale(QLocale::German, QLocale::Germany));
    }

    void beispielMitProtokoll()
    {
        // 1000 gross keystrokes, marks 5/2/3, deductions 25/10/0, 300 seconds.
        const TAuswertungsGrenzen g = Grenzen(25, 10, 0);
        // Mark 3 has deduction 0, so only marks 1 and 2 count as errors (5 + 2 = 7), and netto is
        // 1000 − 5·25 − 2·10 − 3·0 = 855.
        Werte w = Berechnen(TextMit(1000, 5, 2, 3), g);
        // 300 seconds are 5 minutes, so netto per minute is 855 / 5 = 171.
        DauerEinrechnen(w, 300, g);
        QCOMPARE(w.Brutto, 1000);
        QCOMPARE(w.Fehler, 7);
        QCOMPARE(w.Netto, 855);
        QCOMPARE(w.NettoProMinute, 171);
        QCOMPARE(w.Stufe, 4);
        // With the protocol there are 17 lines; the error percent is 7 / 1000 · 100 = 0,7 after
        // trailing zeros are dropped.
        const QStringList erwartet = {
            QStringLiteral("  AUSWERTUNG:"),
            QStringLiteral("Datum: Mo., 14. Dezember 2026"),
            QStringLiteral("Uhrzeit: 09:05:07"),
            QStringLiteral("Abzug von Anschlägen bei Fehlermarke 1 = 25"),
            QStringLiteral("Abzug von Anschlägen bei Fehlermarke 2 = 10"),
            QStringLiteral("Abzug von Anschlägen bei Fehlermarke 3 = 0"),
            QStringLiteral("Schreibdauer: 5 Min. und 0 Sek."),
            QStringLiteral("Fehlermarke 1 ist 5 Mal vorhanden"),
            QStringLiteral("Fehlermarke 2 ist 2 Mal vorhanden"),
            QStringLiteral("Fehlermarke 3 ist 3 Mal vorhanden"),
            QStringLiteral("Bruttoanschläge: 1.000"),
            QStringLiteral("Nettoanschläge/Punkte: 855"),
            QStringLiteral("Nettoanschläge pro Minute: 171"),
            QStringLiteral("Nettoanschlags-Untergrenze pro Minute = 160"),
            QStringLiteral("Fehlerprozent: 0,7"),
            QStringLiteral("Fehlerprozent-Obergrenze = 0,80"),
            QStringLiteral("Ergebnis: Positiv"),
        };
        QCOMPARE(BerichtZeilen(w, g, true, Zeitpunkt), erwartet);

        // Without the protocol: twelve lines, the first opening a comment.
        const QStringList ohne = BerichtZeilen(Berechnen(TextMit(1000, 5, 2, 3), g), g, false, Zeitpunkt);
        QStringList erwartetOhne = erwartet;
        // Removing from the highest index down keeps the lower indices valid: the result, the
        // upper limit, the lower limit, the per-minute value and the writing duration go, leaving
        // 12 lines.
        for (int zeile : {16, 15, 13, 12, 6})
            erwartetOhne.removeAt(zeile);
        // Without the protocol the report goes into the corrected text, and "%0" opens it as a
        // comment there.
        erwartetOhne[0].prepend(QStringLiteral("%0"));
        QCOMPARE(ohne, erwartetOhne);
    }

    void werte_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("abzug1");
        QTest::addColumn<int>("abzug2");
        QTest::addColumn<int>("abzug3");
        QTest::addColumn<long long>("brutto");
        QTest::addColumn<QList<long long>>("anzahl");
        QTest::addColumn<long long>("fehler");
        QTest::addColumn<long long>("netto");
        QTest::addColumn<QString>("prozentZeile");

        using L = QList<long long>;
        // A capital counts two keystrokes, so "Ab c" gives 2 + 1 + 1 + 1 = 5.
        QTest::newRow("no marks") << QStringLiteral("Ab c") << 25 << 10 << 0 << 5LL << L{0, 0, 0} << 0LL << 5LL
                                  << QStringLiteral("Fehlerprozent: 0,0");
        // A mark whose deduction is 0 is still counted in Anzahl but adds nothing to Fehler.
        QTest::newRow("deduction 0 counts, no error")
            << QStringLiteral("ab%2%cd%2%") << 25 << 0 << 0 << 4LL << L{0, 2, 0} << 0LL << 4LL
            << QStringLiteral("Fehlerprozent: 0,0");
        // The digit right after "%1%" belongs to the text, so a, b, 2, c, d give 5, and one
        // deduction of 1 leaves 4, 1 / 5 = 20 %.
        QTest::newRow("digit after error mark") << QStringLiteral("ab%1%2cd") << 1 << 1 << 1 << 5LL << L{1, 0, 0} << 1LL
                                                << 4LL << QStringLiteral("Fehlerprozent: 20,0");
        // The comment "%0x%" is skipped entirely, but the '5' after its closing '%' counts.
        QTest::newRow("digit after comment") << QStringLiteral("ab%0x%5cd") << 1 << 1 << 1 << 5LL << L{0, 0, 0} << 0LL
                                             << 5LL << QStringLiteral("Fehlerprozent: 0,0");
        // With a gross of 0 the percent line still reads 0,0 and netto does not go below 0.
        QTest::newRow("marks only") << QStringLiteral("%1%%2%%0Kommentar%") << 25 << 10 << 0 << 0LL << L{1, 1, 0} << 2LL
                                    << 0LL << QStringLiteral("Fehlerprozent: 0,0");
        // 3 − 25 is clamped to 0; the percent is 1 / 3 = 33,3333 with four decimals.
        QTest::newRow("deductions above gross") << QStringLiteral("abc%1%") << 25 << 10 << 0 << 3LL << L{1, 0, 0} << 1LL
                                                << 0LL << QStringLiteral("Fehlerprozent: 33,3333");
        // 3000 deductions of the largest int would overflow an int sum; netto still ends at 0, and
        // 3000 errors over 3 keystrokes give 100000,0 %.
        QTest::newRow("huge deduction does not wrap")
            << (QStringLiteral("%1%%2%%3%").repeated(1000) + QStringLiteral("abc")) << std::numeric_limits<int>::max()
            << std::numeric_limits<int>::max() << std::numeric_limits<int>::max() << 3LL << L{1000, 1000, 1000}
            << 3000LL << 0LL << QStringLiteral("Fehlerprozent: 100000,0");
        // 1 / 640 · 100 = 0,15625, shown with four decimals as 0,1563; netto is 640 − 25 = 615.
        QTest::newRow("1 in 640 rounds the 5 up")
            << (QStringLiteral("%1%") + QString(640, QLatin1Char('a'))) << 25 << 10 << 0 << 640LL << L{1, 0, 0} << 1LL
            << 615LL << QStringLiteral("Fehlerprozent: 0,1563");
        // 3 / 7 · 100 = 42,857142…, cut to 42,8571; netto 7 − 3 = 4.
        QTest::newRow("three errors in 7") << QStringLiteral("abcdefg%1%%1%%1%") << 1 << 1 << 1 << 7LL << L{3, 0, 0}
                                           << 3LL << 4LL << QStringLiteral("Fehlerprozent: 42,8571");
        // Each CR LF pair counts as one break; the one mark 3 takes 2, so netto is 5 − 2 = 3 and 1
        // / 5 = 20 %.
        QTest::newRow("CR LF as one") << QStringLiteral("ab\r\ncd%3%\r\n") << 0 << 0 << 2 << 5LL << L{0, 0, 1} << 1LL
                                      << 3LL << QStringLiteral("Fehlerprozent: 20,0");
    }

    void werte()
    {
        QFETCH(QString, text);
        QFETCH(int, abzug1);
        QFETCH(int, abzug2);
        QFETCH(int, abzug3);
        const TAuswertungsGrenzen g = Grenzen(abzug1, abzug2, abzug3);
        const Werte w = Berechnen(text, g);
        QTEST(w.Brutto, "brutto");
        // Anzahl holds the three kinds in order, index 0 for mark 1.
        QTEST((QList<long long>{w.Anzahl[0], w.Anzahl[1], w.Anzahl[2]}), "anzahl");
        QTEST(w.Fehler, "fehler");
        QTEST(w.Netto, "netto");
        // Without the protocol the percent line is the last of the report.
        QTEST(BerichtZeilen(w, g, false, Zeitpunkt).last(), "prozentZeile");
    }

    void nettoProMinute_data()
    {
        QTest::addColumn<long long>("netto");
        QTest::addColumn<long long>("sekunden");
        QTest::addColumn<long long>("erwartet");
        QTest::newRow("12.5 to even") << 5LL << 24LL << 12LL;
        QTest::newRow("17.5 to even") << 7LL << 24LL << 18LL;
        QTest::newRow("315 in 600") << 315LL << 600LL << 31LL;
        QTest::newRow("855 in 300") << 855LL << 300LL << 171LL;
        QTest::newRow("nothing") << 0LL << 60LL << 0LL;
        // Zero seconds give 0 instead of dividing by zero.
        QTest::newRow("no seconds") << 100LL << 0LL << 0LL;
    }

    void nettoProMinute()
    {
        QFETCH(long long, netto);
        QFETCH(long long, sekunden);
        QTEST(NettoProMinute(netto, sekunden), "erwartet");
    }

    void zahlenImBericht()
    {
        // Counts are grouped, deductions and the lower limit are plain; the limit has two
        // decimals; a level of 5 reads "Nicht bewertet".
        TAuswertungsGrenzen g = Grenzen(1000, 0, 0);
        // The lower limit is shown without grouping ("20000"), unlike the counts.
        g.SetNettoanschlagsUntergrenze(20000);
        g.SetFehlerprozentObergrenze(1.05L);
        Werte w = Berechnen(QString(1000000, QLatin1Char('a')) + QStringLiteral("%1%"), g);
        // 3675 seconds are 61 minutes and 15 seconds; 999000 · 60 / 3675 ≈ 16310,2 gives 16.310.
        DauerEinrechnen(w, 3600 + 75, g);
        const QStringList z = BerichtZeilen(w, g, true, Zeitpunkt);
        QCOMPARE(z.size(), 17);
        QCOMPARE(z[3], QStringLiteral("Abzug von Anschlägen bei Fehlermarke 1 = 1000"));
        QCOMPARE(z[6], QStringLiteral("Schreibdauer: 61 Min. und 15 Sek."));
        QCOMPARE(z[10], QStringLiteral("Bruttoanschläge: 1.000.000"));
        QCOMPARE(z[11], QStringLiteral("Nettoanschläge/Punkte: 999.000"));
        QCOMPARE(z[12], QStringLiteral("Nettoanschläge pro Minute: 16.310"));
        QCOMPARE(z[13], QStringLiteral("Nettoanschlags-Untergrenze pro Minute = 20000"));
        // 1 error in 1 000 000 keystrokes is 0,0001 %, which still fits the four decimals.
        QCOMPARE(z[14], QStringLiteral("Fehlerprozent: 0,0001"));
        QCOMPARE(z[15], QStringLiteral("Fehlerprozent-Obergrenze = 1,05"));
        QCOMPARE(z[16], QStringLiteral("Ergebnis: Nicht bewertet"));
    }

    void endNullen_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("2,5000") << "x: 2,5000"
                                << "x: 2,5";
        QTest::newRow("0,0000") << "x: 0,0000"
                                << "x: 0,0";
        QTest::newRow("12,3400") << "x: 12,3400"
                                 << "x: 12,34";
        QTest::newRow("100,0000") << "x: 100,0000"
                                  << "x: 100,0";
        QTest::newRow("no zeros") << "x: 1,2345"
                                  << "x: 1,2345";
        // Without a separator, trailing zeros go down to a single digit.
        QTest::newRow("only zeros") << "000"
                                    << "0";
    }

    void endNullen()
    {
        QFETCH(QString, zeile);
        QTEST(EndNullenEntfernen(zeile, QLatin1Char(',')), "erwartet");
    }

    void schweizerTrenner()
    {
        // With "." as the program's separator the zeros stop after it just the same.
        Formatieren::DezimaltrennerSetzen(QLocale(QLocale::German, QLocale::Switzerland));
        const QString ohne =
            BerichtZeilen(Berechnen(QStringLiteral("abc"), Grenzen(25, 10, 0)), Grenzen(25, 10, 0), false, Zeitpunkt)
                .last();
        // FehlerprozentText keeps all four decimals; only the report line drops trailing zeros.
        const QString mit = FehlerprozentText(7, 1000);
        Formatieren::DezimaltrennerSetzen(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(ohne, QStringLiteral("Fehlerprozent: 0.0"));
        QCOMPARE(mit, QStringLiteral("0.7000"));
    }

    void schreibdauer_data()
    {
        QTest::addColumn<QString>("infos");
        QTest::addColumn<long long>("sekunden");
        // Seconds above 59 are taken as they are: 3 · 60 + 75 = 255.
        QTest::newRow("summary") << "Datum: Mo., 5. Juni 2023\rSchreibdauer: 3 Min. und 75 Sek.\rBruttoanschläge: 5"
                                 << 255LL;
        QTest::newRow("other letter case") << "schreibDAUER: 1 Min. und 2 Sek." << 62LL;
        // The first matching line from the top wins, even when a later report repeats the key.
        QTest::newRow("first from the top")
            << "Schreibdauer: 10 Min. und 0 Sek.\r\r  AUSWERTUNG:\rSchreibdauer: 2 Min. und 0 Sek." << 600LL;
        QTest::newRow("CR LF and several blanks") << "x\r\nSchreibdauer:  2   Min. und 3 Sek.  \r\ny" << 123LL;
        QTest::newRow("plus sign") << "Schreibdauer: +1 Min. und +0 Sek." << 60LL;
        // Only the positions count: first and fourth word are the numbers, so 1 minute and 5
        // seconds give 65 whatever the other words say.
        QTest::newRow("other words ignored") << "Schreibdauer: 1 Std. oder 5 min" << 65LL;
        // A minus, letters, non-ASCII digits, a bare plus, a fifth word or a tab as separator each
        // make the line unusable, and the result is 0.
        QTest::newRow("minus") << "Schreibdauer: -1 Min. und 5 Sek." << 0LL;
        QTest::newRow("letters") << "Schreibdauer: 1a Min. und 5 Sek." << 0LL;
        QTest::newRow("other digits") << QString::fromUtf8("Schreibdauer: \u0663 Min. und 5 Sek.") << 0LL;
        QTest::newRow("bare plus") << "Schreibdauer: + Min. und 5 Sek." << 0LL;
        QTest::newRow("too many words") << "Schreibdauer: 1 Min. und 5 Sek. x" << 0LL;
        QTest::newRow("tab belongs to the word") << "Schreibdauer:\t1 Min. und 5 Sek." << 0LL;
        // A number that does not fit makes that line unusable, and the next matching line is read
        // instead.
        QTest::newRow("too big, next line used")
            << "Schreibdauer: 99999999999999999999 Min. und 5 Sek.\rSchreibdauer: 0 Min. und 7 Sek." << 7LL;
        // The minutes fit in a long long, but times 60 they overflow, so the line yields 0.
        QTest::newRow("sum too big") << "Schreibdauer: 922337203685477580 Min. und 0 Sek." << 0LL;
        // The seconds alone may reach the largest long long when the minutes are 0.
        QTest::newRow("largest") << "Schreibdauer: 0 Min. und 9223372036854775807 Sek."
                                 << std::numeric_limits<long long>::max();
        QTest::newRow("zero") << "Schreibdauer: 0 Min. und 0 Sek." << 0LL;
        QTest::newRow("none") << "" << 0LL;
    }

    void schreibdauer()
    {
        QFETCH(QString, infos);
        QTEST(GeschriebenInSekunden(infos), "sekunden");
    }

    void dreiAuswertungenEinBericht()
    {
        const QString oben = QStringLiteral("Datum: Mo., 5. Juni 2023\rSchreibdauer: 5 Min. und 0 Sek.\r"
                                            "Durchschnitt Tasten in MS: 120");
        const TAuswertungsGrenzen g = Grenzen(25, 10, 0);
        QString infos = oben;
        // Each round reads the duration from the infos as they are so far; the original line stays
        // first from the top, so every round gets 300 even after a report with its own duration
        // line has been added.
        for (int i = 0; i < 3; ++i) {
            Werte w = Berechnen(TextMit(1000, 5, 2, 3), g);
            DauerEinrechnen(w, GeschriebenInSekunden(infos), g);
            QCOMPARE(w.Sekunden, 300);
            // AuswertungEinsetzen replaces the earlier report instead of adding another one.
            infos = Protokoll::AuswertungEinsetzen(infos, BerichtZeilen(w, g, true, Zeitpunkt));
        }
        const QStringList zeilen = infos.split(QLatin1Char('\r'));
        // Three original lines, one empty separator line and a single 17-line report.
        QCOMPARE(zeilen.size(), 3 + 1 + 17);
        QCOMPARE(zeilen.mid(0, 3).join(QLatin1Char('\r')), oben);
        QCOMPARE(zeilen.count(QStringLiteral("  AUSWERTUNG:")), 1);
        QCOMPARE(zeilen.last(), QStringLiteral("Ergebnis: Positiv"));
    }

    void anhang_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("abMarkierung");
        // After a final line break the highlight starts at the two blanks after "%0"; without
        // one it starts at the "0".
        QTest::newRow("final break") << "Text\r"
                                     << "  AUSWERTUNG:\rzwei%";
        // Without a final break one is added first, so "Text" + "\r%0…" puts the highlight at
        // index 6, the '0'.
        QTest::newRow("no final break") << "Text"
                                        << "0  AUSWERTUNG:\rzwei%";
        // MarkierungVon counts in the text with CR LF turned into CR, so the caller must normalise
        // the same way before using it.
        QTest::newRow("CR LF counts one") << "a\r\nb\r\n"
                                          << "  AUSWERTUNG:\rzwei%";
    }

    void anhang()
    {
        QFETCH(QString, text);
        const Anhang a = BerichtAnhang(text, {QStringLiteral("%0  AUSWERTUNG:"), QStringLiteral("zwei")});
        // The report ends with '%', which closes the "%0" comment in the corrected text.
        const QString ganz = text.replace(QStringLiteral("\r\n"), QStringLiteral("\r")) + a.Zusatz;
        QTEST(ganz.mid(a.MarkierungVon), "abMarkierung");
        QVERIFY(ganz.endsWith(QStringLiteral("\r%0  AUSWERTUNG:\rzwei%")));
    }
};

// No QApplication is needed here, since nothing in this file opens a window.
QTEST_APPLESS_MAIN(TestAuswertung)
#include "test_auswertung.moc"
