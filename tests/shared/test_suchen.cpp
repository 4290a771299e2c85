// Caret notation, the search step and the replace loop on plain strings.
#include "shared/Suchen.h"
#include "shared/TextDateien.h"

#include <QTest>

// Data-driven QtTest cases for the search helpers on plain strings: caret decoding of find and
// replace texts, reversal, single search steps, walking through all hits, and computing
// replacements without an editor.
class TestSuchen : public QObject {
    Q_OBJECT
private slots:
    // Each slot with a _data partner runs once per row that the partner adds with QTest::newRow,
    // and reads that row's columns with QFETCH.
    void Umwandeln_data();
    void Umwandeln();
    void ErsatzUmwandeln_data();
    void ErsatzUmwandeln();
    void ReverseTextUmkehren();
    void Schritt_data();
    void Schritt();
    void SchritteLaufenDurchAlleTreffer_data();
    void SchritteLaufenDurchAlleTreffer();
    void Ersetzen_data();
    void Ersetzen();
};

void TestSuchen::Umwandeln_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("crLf");
    QTest::addColumn<QString>("erwartet");
    // Builds a one-character string from a UTF-16 code, for expected control and Latin-1
    // characters that a literal would not show plainly.
    const auto z = [](int code) { return QString(QChar(char16_t(code))); };
    QTest::newRow("leer") << QString() << false << QString();
    QTest::newRow("ohne Caret") << "Abc def" << false << "Abc def";
    // ^a and ^A both mean a line break: a lone CR without crLf, and CR LF with it, as the next
    // rows show.
    QTest::newRow("^a") << "^a" << false << "\r";
    QTest::newRow("^A") << "^A" << false << "\r";
    QTest::newRow("^a CrLf") << "^a" << true << "\r\n";
    QTest::newRow("^A CrLf") << "x^Ay" << true << "x\r\ny";
    // Two carets give one literal caret, read from the left: "^^^a" is a pair followed by ^a, a
    // break.
    QTest::newRow("^^a") << "^^a" << false << "^a";
    QTest::newRow("^^^a") << "^^^a" << false << "^\r";
    QTest::newRow("vier Carets") << "^^^^" << false << "^^";
    QTest::newRow("drei Carets") << "^^^" << false << "^^";
    QTest::newRow("Paar und Leerzeichen") << "^^ x" << false << "^ x";
    QTest::newRow("^^1") << "^^1" << false << "^1";
    QTest::newRow("^9") << "^9" << false << "\t";
    QTest::newRow("^65^66") << "^65^66" << false << "AB";
    // Up to three digits are read as a decimal code: "^1234" takes 123 and leaves "4" as text.
    QTest::newRow("^1234") << "^1234" << false << z(123) + "4";
    QTest::newRow("^123") << "^123" << false << z(123);
    QTest::newRow("^255") << "^255" << false << z(255);
    // A code may be at most 255, so "^256" falls back to two digits, code 25, and keeps "6";
    // likewise "^300" gives code 30 and "0".
    QTest::newRow("^256") << "^256" << false << z(25) + "6";
    QTest::newRow("^300") << "^300" << false << z(30) + "0";
    QTest::newRow("^150 C1-Bereich") << "^150" << false << z(150);
    // A number that begins with zero is not decoded at all, so "^065" and "^0" stay unchanged.
    QTest::newRow("^065 fuehrende Null") << "^065" << false << "^065";
    QTest::newRow("^0") << "^0" << false << "^0";
    // ^b and ^B decode to code 12, and ^t and ^T to a tab; an unknown letter such as ^x stays as
    // written.
    QTest::newRow("^b") << "^b" << false << z(12);
    QTest::newRow("^B") << "^B" << false << z(12);
    QTest::newRow("^t ^T") << "^t^T" << false << "\t\t";
    QTest::newRow("^x") << "^x" << false << "^x";
    QTest::newRow("Caret am Ende") << "ab^" << false << "ab^";
    QTest::newRow("Caret allein") << "^" << false << "^";
    QTest::newRow("Grossschreibung bleibt") << "Ab^tCD" << false << "Ab\tCD";
    // A decoded character never joins the digits after it.
    QTest::newRow("^1^50") << "^1^50" << false << z(1) + "2";
    // A caret produced by ^94 does not start a new sequence: "^9412" gives "^12", not code 12.
    QTest::newRow("^9412") << "^9412" << false << "^12";
    QTest::newRow("^94^94 ") << "^94^94 " << false << "^^ ";
    QTest::newRow("^94a") << "^94a" << false << "^a";
}

void TestSuchen::Umwandeln()
{
    QFETCH(QString, eingabe);
    QFETCH(bool, crLf);
    QFETCH(QString, erwartet);
    QCOMPARE(SuchTextUmwandeln(eingabe, crLf), erwartet);
}

// A decoded replacement holds every line break as one CR, whatever codes gave it.
void TestSuchen::ErsatzUmwandeln_data()
{
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("ohne Umbruch") << "a^116b"
                                  << "atb";
    QTest::newRow("^a") << "^a"
                        << "\r";
    // CR and LF written as codes merge into one CR when CR comes first.
    QTest::newRow("CR LF") << "^13^10"
                           << "\r";
    QTest::newRow("CR") << "^13"
                        << "\r";
    QTest::newRow("LF") << "^10"
                        << "\r";
    QTest::newRow("zwei CR LF") << "a^13^10^13^10b"
                                << "a\r\rb";
    // Only the order CR then LF forms a pair; LF then CR stays two breaks.
    QTest::newRow("LF CR sind zwei") << "^10^13"
                                     << "\r\r";
    // ^a counts as a CR here, so an LF that follows it joins it.
    QTest::newRow("^a und LF sind ein Paar") << "^a^10"
                                             << "\r";
    // After a CR LF pair, the next LF stands alone and becomes its own CR, which gives two breaks.
    QTest::newRow("CR LF LF") << "x^13^10^10y"
                              << "x\r\ry";
}

void TestSuchen::ErsatzUmwandeln()
{
    QFETCH(QString, eingabe);
    QFETCH(QString, erwartet);
    QCOMPARE(ErsatzTextUmwandeln(eingabe), erwartet);
}

void TestSuchen::ReverseTextUmkehren()
{
    QCOMPARE(ReverseText(QString()), QString());
    QCOMPARE(ReverseText(QStringLiteral("x")), QStringLiteral("x"));
    // Reversal works on single characters, so a CR keeps its place among its neighbours: "ab\rc"
    // becomes "c\rba".
    QCOMPARE(ReverseText(QStringLiteral("ab\rc")), QStringLiteral("c\rba"));
}

void TestSuchen::Schritt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLaenge");
    QTest::addColumn<QString>("muster"); // caret notation
    QTest::addColumn<bool>("abwaerts");
    QTest::addColumn<bool>("grossKlein");
    QTest::addColumn<bool>("ganzesWort");
    QTest::addColumn<int>("erwartet");
    // Offsets in this text: breaks at 4, 9 and 14, "vier" at 15 and 24, length 28.
    const QString zeilen = QStringLiteral("eins\rzwei\rdrei\rvier und vier");
    // Downward, the step begins at the selection's end: the selection (0,2) skips the first "ab"
    // and finds the one at 3.
    QTest::newRow("ab Selektionsende") << "ab ab" << 0 << 2 << "ab" << true << false << false << 3;
    QTest::newRow("nach drittem Umbruch abwaerts") << zeilen << 0 << 0 << "vier" << true << false << false << 15;
    // Upward, a hit must end at or before the caret: from 24, the "vier" at 24 would end at 28, so
    // the one at 15 is found.
    QTest::newRow("nach drittem Umbruch aufwaerts") << zeilen << 24 << 0 << "vier" << false << false << false << 15;
    QTest::newRow("aufwaerts vom Ende") << zeilen << 28 << 0 << "vier" << false << false << false << 24;
    // "bc" at 1 ends at 3, exactly at the caret, so it counts; with the caret at 2 it would end
    // behind the caret, and the next row finds nothing.
    QTest::newRow("endet genau am Caret") << "abc" << 3 << 0 << "bc" << false << false << false << 1;
    QTest::newRow("aufwaerts Ende nach Caret") << "abc" << 2 << 0 << "bc" << false << false << false << -1;
    QTest::newRow("^a findet Umbruch") << zeilen << 0 << 0 << "^a" << true << false << false << 4;
    QTest::newRow("^a aufwaerts") << zeilen << 28 << 0 << "^a" << false << false << false << 14;
    QTest::newRow("Gross/klein egal") << "xx ABC" << 0 << 0 << "abc" << true << false << false << 3;
    QTest::newRow("Gross/klein genau") << "xx ABC abc" << 0 << 0 << "abc" << true << true << false << 7;
    QTest::newRow("ganzes Wort") << "abcd abc" << 0 << 0 << "abc" << true << false << true << 5;
    // Upward with whole words, the "abc" inside "abcd" at 4 is skipped because a word character
    // follows it, which leaves the hit at 0.
    QTest::newRow("ganzes Wort aufwaerts") << "abc abcd" << 8 << 0 << "abc" << false << false << true << 0;
    // ä counts as a word character, so neither "M" nor "m" stands alone, and the whole-word search
    // fails.
    QTest::newRow("Umlaut ist Wortzeichen") << "Mäh mäh" << 0 << 0 << "m" << true << false << true << -1;
    // An empty pattern never matches in either direction; -1 means no hit.
    QTest::newRow("leeres Muster") << "abc" << 0 << 0 << "" << true << false << false << -1;
    QTest::newRow("leeres Muster aufwaerts") << "abc" << 3 << 0 << "" << false << false << false << -1;
    QTest::newRow("leerer Text") << "" << 0 << 0 << "a" << true << false << false << -1;
}

void TestSuchen::Schritt()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLaenge);
    QFETCH(QString, muster);
    QFETCH(bool, abwaerts);
    QFETCH(bool, grossKlein);
    QFETCH(bool, ganzesWort);
    QFETCH(int, erwartet);
    // The pattern is decoded without CrLf, so ^a searches for a single CR, the break that the text
    // holds.
    QCOMPARE(
        SuchSchritt(text, selStart, selLaenge, SuchTextUmwandeln(muster, false), {abwaerts, grossKlein, ganzesWort}),
        erwartet);
}

// Repeated steps, each from the hit selected before, as F3 walks through a text; then the
// message the failing step picks.
void TestSuchen::SchritteLaufenDurchAlleTreffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("muster");
    QTest::addColumn<bool>("abwaerts");
    QTest::addColumn<QList<int>>("treffer");
    QTest::addColumn<bool>("nichtGefundenMeldung");
    QTest::newRow("abwaerts") << "ab ab ab" << 0 << "ab" << true << QList<int>{0, 3, 6} << false;
    QTest::newRow("abwaerts ohne Treffer") << "ab ab ab" << 0 << "xy" << true << QList<int>{} << true;
    QTest::newRow("aufwaerts") << "ab ab" << 5 << "ab" << false << QList<int>{3, 0} << false;
    QTest::newRow("aufwaerts vom Ende ohne Treffer") << "ab ab" << 5 << "xy" << false << QList<int>{} << true;
    QTest::newRow("ueber Zeilen abwaerts") << "a\r\ra\rba" << 0 << "a" << true << QList<int>{0, 3, 6} << false;
    QTest::newRow("ueber Zeilen aufwaerts") << "a\r\ra\rba" << 7 << "a" << false << QList<int>{6, 3, 0} << false;
}

void TestSuchen::SchritteLaufenDurchAlleTreffer()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, muster);
    QFETCH(bool, abwaerts);
    QFETCH(QList<int>, treffer);
    QFETCH(bool, nichtGefundenMeldung);
    // The first step starts from an empty selection at the caret; each later step starts from the
    // hit before, with the pattern's length selected.
    int start = caret;
    int laenge = 0;
    QList<int> gefunden;
    for (int f;
         (f = SuchSchritt(text, start, laenge, muster, {abwaerts, false, false})) >= 0 && gefunden.size() < 10;) {
        gefunden << f;
        start = f;
        // With the hit selected, a downward step continues behind it and an upward step ends
        // before its start, so no row finds a hit twice.
        laenge = int(muster.size());
    }
    QCOMPARE(gefunden, treffer);
    // In these rows the not-found message is expected exactly when no hit moved start away from
    // the caret at the text's edge, that is 0 downward and the text's length upward.
    QCOMPARE(SucheAmTextrandBegonnen(start, int(text.size()), abwaerts), nichtGefundenMeldung);
}

void TestSuchen::Ersetzen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("ab");
    QTest::addColumn<QString>("muster"); // caret notation
    QTest::addColumn<QString>("ersatz"); // caret notation
    QTest::addColumn<bool>("ganzesWort");
    QTest::addColumn<bool>("alle");
    QTest::addColumn<QString>("ergebnis");
    QTest::addColumn<int>("caret");
    // Hits 0 and 2 are replaced; the first insertion shifts the second by one, so the caret lands
    // behind it at 2 + 1 + 2 = 5.
    QTest::newRow("alle a durch aa") << "a a" << 0 << "a"
                                     << "aa" << false << true << "aa aa" << 5;
    QTest::newRow("alle ab zweitem a") << "a a" << 1 << "a"
                                       << "aa" << false << true << "a aa" << 4;
    // Replacing once takes the next hit from ab, here the one at 3; the caret goes behind the
    // inserted "X", at 3 + 1 = 4.
    QTest::newRow("einmal: naechstes nach Selektion") << "ab ab ab" << 2 << "ab"
                                                      << "X" << false << false << "ab X ab" << 4;
    // The search resumes behind each insertion, so the "ab" inside an inserted "abab" is not
    // replaced again.
    QTest::newRow("Ersatz enthaelt Muster") << "ab ab" << 0 << "ab"
                                            << "abab" << false << true << "abab abab" << 9;
    QTest::newRow("Gross/klein egal") << "Ab aB" << 0 << "ab"
                                      << "x" << false << true << "x x" << 3;
    QTest::newRow("Zeilenumbrueche") << "a\rb\rc" << 0 << "^a"
                                     << "^t" << false << true << "a\tb\tc" << 4;
    QTest::newRow("Umbruch einfuegen") << "a,b" << 0 << ","
                                       << "^a" << false << true << "a\rb" << 2;
    // Hits at 1 and 3; the first removal moves the second to 2, and an empty replacement leaves
    // the caret there.
    QTest::newRow("leer ersetzen") << "a-b-c" << 0 << "-"
                                   << "" << false << true << "abc" << 2;
    // A caret of -1 means that nothing was replaced, whether the pattern is empty or absent.
    QTest::newRow("leeres Muster") << "abc" << 0 << ""
                                   << "x" << false << true << "abc" << -1;
    QTest::newRow("kein Treffer") << "abc" << 0 << "z"
                                  << "x" << false << true << "abc" << -1;
    // Each search starts behind the inserted text and sees its last character in front.
    QTest::newRow("ganzes Wort nach Einfuegung") << "--" << 0 << "-"
                                                 << "x" << true << true << "x-" << 1;
    // Once the first "-" is removed, the second has nothing in front of it and is a whole word, so
    // both go.
    QTest::newRow("ganzes Wort leerer Ersatz") << "--" << 0 << "-"
                                               << "" << true << true << "" << 0;
    // The "-" at 1 follows the word character "a" and is skipped; only the one at 2 is removed,
    // which leaves the caret at 2.
    QTest::newRow("ganzes Wort nach Zeichen") << "a--" << 1 << "-"
                                              << "" << true << true << "a-" << 2;
}

void TestSuchen::Ersetzen()
{
    QFETCH(QString, text);
    QFETCH(int, ab);
    QFETCH(QString, muster);
    QFETCH(QString, ersatz);
    QFETCH(bool, ganzesWort);
    QFETCH(bool, alle);
    QFETCH(QString, ergebnis);
    QFETCH(int, caret);
    const QString m = SuchTextUmwandeln(muster, false);
    const QString e = SuchTextUmwandeln(ersatz, false);
    // The positions are hits in the original text; case never matters here, and the row
    // "Gross/klein egal" relies on that.
    const QList<qsizetype> p = ErsetzenPositionen(text, ab, m, e, false, ganzesWort, alle);
    QCOMPARE(TextMitErsetzungen(text, p, m.size(), e), ergebnis);
    // The caret is derived from the positions and the two lengths alone, without the text.
    QCOMPARE(CaretNachErsetzungen(p, m.size(), e.size()), qsizetype(caret));

    // The same result as replacing one hit at a time in the changing text, each search
    // starting behind the text inserted last.
    QString schrittweise = text;
    qsizetype von = ab;
    // The cap of 100 steps ends the loop even if a search kept finding hits.
    for (int n = 0; n < 100; ++n) {
        const qsizetype f = TextSuchenAb(schrittweise, m, von, false, ganzesWort);
        if (f < 0)
            break;
        schrittweise.replace(f, m.size(), e);
        // With "abab" for "ab", starting at f instead would find the inserted copy again and keep
        // replacing inside its own insertions until the cap.
        von = f + e.size();
        if (!alle)
            break;
    }
    QCOMPARE(schrittweise, ergebnis);
}

// QTEST_APPLESS_MAIN creates no application object; these tests touch only strings.
QTEST_APPLESS_MAIN(TestSuchen)
#include "test_suchen.moc"
