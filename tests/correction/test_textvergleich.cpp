// The comparison run without a window: manual stops, automatic error marks with their
// resynchronisation, the end messages, selections and highlights.
#include "correction/Textbereinigung.h"
#include "correction/Textvergleich.h"
#include "correction/Marken.h"

#include <QRandomGenerator>
#include <QtTest>

// These types are fetched as data columns, which needs them registered as metatypes; Einfuegungen
// and Bereiche are lists of them.
Q_DECLARE_METATYPE(TTextBereich)
Q_DECLARE_METATYPE(TTextEinfuegung)
Q_DECLARE_METATYPE(TVergleichsAusgang)

namespace {

using Bereiche = QList<TTextBereich>;
using Einfuegungen = QList<TTextEinfuegung>;

// Builds the request in the order corrected text, its selection, template, its selection, manual
// flag; selections that are left out stay default-constructed.
TVergleichsErgebnis Lauf(const QString& korrektur, const QString& vorlage, bool manuell, TTextBereich kAuswahl = {},
                         TTextBereich vAuswahl = {})
{
    return TexteVergleichen({korrektur, kAuswahl, vorlage, vAuswahl, manuell});
}

// Marks opened by the rule of TextOhneMarken.
int MarkenZahl(const QString& text)
{
    // A % followed by a digit opens a mark and the next % closes it. A closing % is never tested
    // for opening, so "a%1%2" counts one. A mark still open at the end counts too.
    int anzahl = 0;
    bool innen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (innen)
            innen = text.at(i) != u'%';
        else if (text.at(i) == u'%' && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            innen = true;
            ++anzahl;
        }
    }
    return anzahl;
}

// What every run must keep: the insertions turn the old text into the new one, no typed
// character is lost, moved or changed, every insertion stands as whole marks, and all ranges
// lie inside their texts.
void Pruefen(const QString& vorher, const QString& vorlage, const TVergleichsErgebnis& r)
{
    // The insertions are replayed in order, and each position is checked against the text as grown
    // by the earlier ones, so positions are given in after-insertion terms, not original ones.
    QString text = vorher;
    int neueMarken = 0;
    for (const TTextEinfuegung& e : r.Einfuegungen) {
        QVERIFY(e.Position >= 0 && e.Position <= text.size());
        text.insert(e.Position, e.Text);
        neueMarken += MarkenZahl(e.Text);
    }
    QCOMPARE(text, r.Korrektur);
    // Stripping every mark from both sides must give equal strings, so a run may add marks but may
    // not alter a typed character.
    QCOMPARE(TextOhneMarken(r.Korrektur), TextOhneMarken(vorher));
    // An insertion placed inside an existing mark or comment would merge with it or cut it, and
    // this count would no longer be the old count plus the inserted marks.
    QCOMPARE(MarkenZahl(r.Korrektur), MarkenZahl(vorher) + neueMarken);
    // An empty range is allowed, and so is one ending exactly at the text's end, so selections
    // collapsed at the end pass.
    const auto innen = [](TTextBereich b, qsizetype laenge) {
        return b.Start >= 0 && b.Laenge >= 0 && b.Start + b.Laenge <= laenge;
    };
    QVERIFY(innen(r.KorrekturAuswahl, r.Korrektur.size()));
    QVERIFY(innen(r.VorlagenAuswahl, vorlage.size()));
    // Unlike selections, highlights must cover at least one character.
    for (const TTextBereich b : r.KorrekturHervorhebungen)
        QVERIFY(innen(b, r.Korrektur.size()) && b.Laenge > 0);
    for (const TTextBereich b : r.VorlagenHervorhebungen)
        QVERIFY(innen(b, vorlage.size()) && b.Laenge > 0);
}

} // namespace

// Every case is a plain call to TexteVergleichen; no window is created.
class TestTextvergleich : public QObject {
    Q_OBJECT

private slots:
    // The typical errors (missing, extra, wrong and run-together words), each corrected by one
    // automatic run from the start; line ends as after normalisation.
    void automatischeBeispiele_data()
    {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<TVergleichsAusgang>("ausgang");
        QTest::addColumn<TTextBereich>("kAuswahl");
        QTest::addColumn<TTextBereich>("vAuswahl");
        QTest::addColumn<Einfuegungen>("einfuegungen");
        QTest::addColumn<Bereiche>("kHervor");
        QTest::addColumn<Bereiche>("vHervor");
        const auto zeile = [](const char* name, const QString& vorlage, const QString& vorher, const QString& nachher,
                              const Einfuegungen& einfuegungen, const Bereiche& kHervor, const Bereiche& vHervor) {
            // Each row gets a trailing line end on template, old text and new text, and expects
            // the run to reach the end with both selections collapsed at the end of their texts.
            const QString v = vorlage + u'\r';
            const QString n = nachher + u'\r';
            QTest::newRow(name) << v << vorher + u'\r' << n << TVergleichsAusgang::Ende
                                << TTextBereich{int(n.size()), 0} << TTextBereich{int(v.size()), 0} << einfuegungen
                                << kHervor << vHervor;
        };
        // The mark goes in at 4, then the comment for the missing word goes in at 4 in front of
        // it; the highlight of 17 is 10 for "%0<große>%", 3 for "%1%" and 4 for "Hund".
        zeile("1 fehlendes Wort", u"der große Hund bellt"_qs, u"der Hund bellt"_qs, u"der %0<große>%%1%Hund bellt"_qs,
              {{4, u"%1%"_qs}, {4, u"%0<große>%"_qs}}, {{4, 17}}, {{4, 5}});
        // "gr" agrees, so the mark goes at 6, before the first differing letter; the highlight
        // "gr%1%üne" is 2 + 3 + 3 = 8.
        zeile("2 falsches Wort", u"der große Hund"_qs, u"der grüne Hund"_qs, u"der gr%1%üne Hund"_qs, {{6, u"%1%"_qs}},
              {{4, 8}}, {{4, 5}});
        // The template highlight is "Hund", the word where both texts agree again.
        zeile("3 überzähliges Wort", u"der Hund bellt"_qs, u"der große Hund bellt"_qs, u"der %1%große Hund bellt"_qs,
              {{4, u"%1%"_qs}}, {{4, 8}}, {{4, 4}});
        // The second mark is at 12 in the text after the first insertion: 4, plus 3 for "%1%",
        // plus 5 for "sehr ".
        zeile("4 zwei überzählige Wörter", u"der Hund bellt"_qs, u"der sehr große Hund bellt"_qs,
              u"der %1%sehr %1%große Hund bellt"_qs, {{4, u"%1%"_qs}, {12, u"%1%"_qs}}, {{4, 7}, {12, 8}}, {{4, 4}});
        zeile("5 falsches und überzähliges Wort", u"der alte Hund bellt"_qs, u"der junge schwarze Hund bellt"_qs,
              u"der %1%junge %1%schwarze Hund bellt"_qs, {{4, u"%1%"_qs}, {13, u"%1%"_qs}}, {{4, 8}, {13, 11}},
              {{4, 4}});
        // Each missing word gets its own comment and mark. Later insertions go in front at 4, so
        // the words end up in template order. 31 = 10 + 3 + 11 + 3 + 4.
        zeile("6 zwei fehlende Wörter", u"der große braune Hund"_qs, u"der Hund"_qs,
              u"der %0<große>%%1%%0<braune>%%1%Hund"_qs,
              {{4, u"%1%"_qs}, {4, u"%0<braune>%"_qs}, {4, u"%0<große>%%1%"_qs}}, {{4, 31}}, {{4, 5}});
        // The mark stands where the template has its blank, after "eine große" at 10, and that
        // blank is the template highlight.
        zeile("7 zusammengeschrieben", u"eine große rote Kugel"_qs, u"eine großerote Kugel"_qs,
              u"eine große%1%rote Kugel"_qs, {{10, u"%1%"_qs}}, {{5, 12}}, {{10, 1}});
        // After the first insertion, "eine gr%1%üne " is 14 long, and the comment and mark for
        // "rote" go there; 17 = 9 + 3 + 5 for "Kugel".
        zeile("7 fehlendes zweites Wort", u"eine große rote Kugel"_qs, u"eine grüne Kugel"_qs,
              u"eine gr%1%üne %0<rote>%%1%Kugel"_qs, {{7, u"%1%"_qs}, {14, u"%0<rote>%%1%"_qs}}, {{5, 8}, {14, 17}},
              {{5, 5}});
        // The first letters already differ, so each mark goes in front of its word, unlike the
        // wrong-word row where "gr" agreed.
        zeile("8 zwei falsche Wörter", u"ein roter großer Ball"_qs, u"ein blauer kleiner Ball"_qs,
              u"ein %1%blauer %1%kleiner Ball"_qs, {{4, u"%1%"_qs}, {14, u"%1%"_qs}}, {{4, 9}, {14, 10}}, {{4, 5}});
        // No agreeing word: the blank behind the marked word and the blank behind the
        // template's second word are selected.
        QTest::newRow("9 kein Wort") << u"eins zwei drei vier\r"_qs << u"eins fünf sechs sieben acht\r"_qs
                                     << u"eins %1%fünf sechs sieben acht\r"_qs << TVergleichsAusgang::KeinWort
                                     << TTextBereich{12, 1} << TTextBereich{9, 1} << Einfuegungen{{5, u"%1%"_qs}}
                                     << Bereiche{{5, 7}} << Bereiche{{5, 4}};
    }
    void automatischeBeispiele()
    {
        QFETCH(QString, vorlage);
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        QFETCH(TVergleichsAusgang, ausgang);
        QFETCH(TTextBereich, kAuswahl);
        QFETCH(TTextBereich, vAuswahl);
        const TVergleichsErgebnis r = Lauf(vorher, vorlage, false);
        QCOMPARE(r.Korrektur, nachher);
        QCOMPARE(r.Ausgang, ausgang);
        // Meldung is 3 exactly when the outcome is Ende; the other outcome in these rows reports
        // -1.
        QCOMPARE(r.Meldung, ausgang == TVergleichsAusgang::Ende ? 3 : -1);
        QCOMPARE(r.KorrekturAuswahl, kAuswahl);
        QCOMPARE(r.VorlagenAuswahl, vAuswahl);
        QTEST(r.Einfuegungen, "einfuegungen");
        QTEST(r.KorrekturHervorhebungen, "kHervor");
        QTEST(r.VorlagenHervorhebungen, "vHervor");
        // Besides the exact values, the general invariants must hold as well.
        Pruefen(vorher, vorlage, r);
    }

    // One word repeated, every occurrence differing only in case: each template word goes in
    // as a comment in front of the first word, which takes every mark of the run. The result
    // as a rule of the count, so a long text checks the same as a short one.
    void gleichesWortNurGrossKlein_data()
    {
        QTest::addColumn<int>("anzahl");
        // The rule is checked on 500 words as well as the small counts, so length cannot change
        // the placement.
        for (const int anzahl : {1, 2, 3, 500})
            QTest::addRow("%d Wörter", anzahl) << anzahl;
    }
    void gleichesWortNurGrossKlein()
    {
        QFETCH(int, anzahl);
        QStringList korrektur;
        QStringList vorlage;
        for (int i = 0; i < anzahl; ++i) {
            korrektur << u"hund"_qs;
            vorlage << u"Hund"_qs;
        }
        // Both texts repeat one word joined by single blanks, so each template word starts 5
        // characters after the previous one.
        const QString vorher = korrektur.join(u' ') + u'\r';
        const QString v = vorlage.join(u' ') + u'\r';
        const TVergleichsErgebnis r = Lauf(vorher, v, false);

        // n - 1 comments, then n marks, all in front of the first typed word, which is left as
        // typed.
        const QString nachher = u"%0<Hund>%"_qs.repeated(anzahl - 1) + u"%1%"_qs.repeated(anzahl) + vorher;
        // The formula written out for three words, so a reader can see the expected shape.
        if (anzahl == 3)
            QCOMPARE(nachher, u"%0<Hund>%%0<Hund>%%1%%1%%1%hund hund hund\r"_qs);
        Einfuegungen einfuegungen{{0, u"%1%"_qs}};
        Bereiche vHervor{{0, 4}};
        for (int i = 1; i < anzahl; ++i) {
            // "%0<Hund>%" is 9 long and "%1%" is 3, so after i rounds the marks in front take 12 *
            // i characters. The new mark goes right behind them and the new comment at 0.
            einfuegungen << TTextEinfuegung{0, u"%0<Hund>%"_qs} << TTextEinfuegung{12 * i, u"%1%"_qs};
            vHervor << TTextBereich{5 * i, 4};
        }
        QCOMPARE(r.Korrektur, nachher);
        QCOMPARE(r.Ausgang, TVergleichsAusgang::Ende);
        QCOMPARE(r.Meldung, 3);
        QCOMPARE(r.KorrekturAuswahl, (TTextBereich{int(nachher.size()), 0}));
        QCOMPARE(r.VorlagenAuswahl, (TTextBereich{int(v.size()), 0}));
        QCOMPARE(r.Einfuegungen, einfuegungen);
        // All the marks take 12n - 9 characters, plus 4 for "hund", which gives 12n - 5.
        QCOMPARE(r.KorrekturHervorhebungen, (Bereiche{{0, 12 * anzahl - 5}}));
        QCOMPARE(r.VorlagenHervorhebungen, vHervor);
        Pruefen(vorher, v, r);
    }

    // The marks put in and the words that hold them are highlighted, in the template every
    // word at a difference.
    void automatischeHervorhebungen()
    {
        // The 17 highlighted characters are the comment, the mark and "Hund".
        const TVergleichsErgebnis r = Lauf(u"der Hund bellt\r"_qs, u"der große Hund bellt\r"_qs, false);
        QCOMPARE(r.KorrekturHervorhebungen, (Bereiche{{4, 17}}));
        QCOMPARE(r.VorlagenHervorhebungen, (Bereiche{{4, 5}}));
        // A mark in front of a blank is highlighted by itself, and the blank with it.
        const TVergleichsErgebnis b = Lauf(u"der Hu nd bellt\r"_qs, u"der Hund bellt\r"_qs, false);
        // The template's "n" faces the typed blank: one mark goes at 6, in front of the blank, and
        // after "%1% " the next goes at 10, in front of "nd"; "%1% %1%nd" is 3 + 1 + 3 + 2 = 9.
        QCOMPARE(b.Korrektur, u"der Hu%1% %1%nd bellt\r"_qs);
        QCOMPARE(b.KorrekturHervorhebungen, (Bereiche{{6, 9}}));
        QCOMPARE(b.Einfuegungen, (QList<TTextEinfuegung>{{6, u"%1%"_qs}, {10, u"%1%"_qs}}));
    }

    void automatischeRandfaelle_data()
    {
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<TTextBereich>("kAuswahl");
        QTest::addColumn<TTextBereich>("vAuswahl");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<int>("meldung");
        // Words are matched ignoring case, so "hund" resynchronises with "Hund", yet the character
        // comparison still marks its lower-case first letter.
        QTest::newRow("Groß/klein gleicht Wörter an, Zeichenvergleich nicht")
            << u"der große Hund bellt\r"_qs << u"der grüne hund bellt\r"_qs << TTextBereich{} << TTextBereich{}
            << u"der gr%1%üne %1%hund bellt\r"_qs << 3;
        // Uppercasing keeps ß, so the words never match, and the mark goes at the first differing
        // letter, after "S".
        QTest::newRow("ß bleibt ß: STRASSE gleicht Straße nicht an")
            << u"die Straße ist nass\r"_qs << u"die STRASSE ist nass\r"_qs << TTextBereich{} << TTextBereich{}
            << u"die S%1%TRASSE ist nass\r"_qs << 3;
        QTest::newRow("Unterschied im letzten Wort der Vorlage")
            << u"der Hund\r"_qs << u"der Hunt\r"_qs << TTextBereich{} << TTextBereich{} << u"der Hun%1%t\r"_qs << 3;
        QTest::newRow("Unterschied an einem Leerzeichen der Vorlage")
            << u"der Hund bellt\r"_qs << u"derHund bellt\r"_qs << TTextBereich{} << TTextBereich{}
            << u"der%1%Hund bellt\r"_qs << 3;
        // A mark already at the start of the word is skipped: "%3%" stays and the new mark goes
        // inside "grüne".
        QTest::newRow("Wort beginnt mit früherer Marke")
            << u"der große Hund bellt\r"_qs << u"der grüne %3%Hund bellt\r"_qs << TTextBereich{} << TTextBereich{}
            << u"der gr%1%üne %3%Hund bellt\r"_qs << 3;
        // Inside the comment, the template's % is written as U+FF05, so the inserted comment still
        // closes at its own final %.
        QTest::newRow("% im Vorlagenwort schließt den Kommentar nicht")
            << u"der 5% Rabatt gilt\r"_qs << u"der Rabatt gilt\r"_qs << TTextBereich{} << TTextBereich{}
            << u"der %0<5\uFF05>%%1%Rabatt gilt\r"_qs << 3;
        // The two emoji share their first UTF-16 unit, yet the mark goes in front of the whole
        // character.
        QTest::newRow("Marke nie zwischen die Hälften eines Zeichens")
            << u"a \U0001F601 b\r"_qs << u"a \U0001F600 b\r"_qs << TTextBereich{} << TTextBereich{}
            << u"a %1%\U0001F600 b\r"_qs << 3;
        // The caret at 8 lies inside "%0 Notiz %"; the run resumes after the comment and marks
        // "Hunt" against "Hund".
        QTest::newRow("Schreibmarke in einem Kommentar: er wird übersprungen")
            << u"der Hund\r"_qs << u"der %0 Notiz %Hunt\r"_qs << TTextBereich{8, 0} << TTextBereich{4, 0}
            << u"der %0 Notiz %Hun%1%t\r"_qs << 3;
        // The run continues at the end of each selection, 7 in both texts, where "ne" faces "ße",
        // so the mark goes at 7.
        QTest::newRow("fortsetzen hinter den Auswahlen")
            << u"der große Hund\r"_qs << u"der grüne Hund\r"_qs << TTextBereich{6, 1} << TTextBereich{6, 1}
            << u"der grü%1%ne Hund\r"_qs << 3;
        // Existing marks are skipped, so the same difference gets a second mark right behind the
        // first: repeating a run is not harmless.
        QTest::newRow("ein Lauf über sein Ergebnis setzt erneut Marken")
            << u"der große Hund\r"_qs << u"der gr%1%üne Hund\r"_qs << TTextBereich{} << TTextBereich{}
            << u"der gr%1%%1%üne Hund\r"_qs << 3;
    }
    void automatischeRandfaelle()
    {
        QFETCH(QString, vorlage);
        QFETCH(QString, vorher);
        QFETCH(TTextBereich, kAuswahl);
        QFETCH(TTextBereich, vAuswahl);
        QFETCH(QString, nachher);
        QFETCH(int, meldung);
        const TVergleichsErgebnis r = Lauf(vorher, vorlage, false, kAuswahl, vAuswahl);
        QCOMPARE(r.Korrektur, nachher);
        QCOMPARE(r.Meldung, meldung);
        Pruefen(vorher, vorlage, r);
    }

    void manuell_data()
    {
        QTest::addColumn<QString>("korrektur");
        QTest::addColumn<TTextBereich>("kAuswahl");
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<TTextBereich>("vAuswahl");
        QTest::addColumn<TVergleichsAusgang>("ausgang");
        QTest::addColumn<int>("meldung");
        QTest::addColumn<TTextBereich>("kNachher");
        QTest::addColumn<TTextBereich>("vNachher");
        QTest::addColumn<Bereiche>("kHervor");
        QTest::addColumn<Bereiche>("vHervor");
        const QString hund = u"der Hund bellt\r"_qs;
        // Texts identical from the start give Identisch and Meldung 0, and the selections stay as
        // they were.
        QTest::newRow("identisch") << hund << TTextBereich{} << hund << TTextBereich{} << TVergleichsAusgang::Identisch
                                   << 0 << TTextBereich{} << TTextBereich{} << Bereiche{} << Bereiche{};
        // Marks and comments are skipped before comparing.
        QTest::newRow("identisch trotz Marken")
            << u"der %1%Hund %0 gut %bellt\r"_qs << TTextBereich{} << hund << TTextBereich{}
            << TVergleichsAusgang::Identisch << 0 << TTextBereich{} << TTextBereich{} << Bereiche{} << Bereiche{};
        // Starting in mid-text, the same texts end as Ende with Meldung 3, and both carets move to
        // 15, the end.
        QTest::newRow("identisch, Schreibmarken nicht am Anfang")
            << hund << TTextBereich{4, 0} << hund << TTextBereich{4, 0} << TVergleichsAusgang::Ende << 3
            << TTextBereich{15, 0} << TTextBereich{15, 0} << Bereiche{} << Bereiche{};
        // In these rows Meldung 1 means the corrected text ran out first and 2 means the template
        // did; both selections then stand at 4.
        QTest::newRow("kürzer") << u"abc\r"_qs << TTextBereich{} << u"abc\rdef\r"_qs << TTextBereich{}
                                << TVergleichsAusgang::Ende << 1 << TTextBereich{4, 0} << TTextBereich{4, 0}
                                << Bereiche{} << Bereiche{};
        QTest::newRow("länger") << u"abc\rdef\r"_qs << TTextBereich{} << u"abc\r"_qs << TTextBereich{}
                                << TVergleichsAusgang::Ende << 2 << TTextBereich{4, 0} << TTextBereich{4, 0}
                                << Bereiche{} << Bereiche{};
        // The selections cover the differing character, and the highlights cover the whole word
        // holding it.
        QTest::newRow("erster Buchstabe groß")
            << u"der\r"_qs << TTextBereich{} << u"Der\r"_qs << TTextBereich{} << TVergleichsAusgang::Unterschied << -1
            << TTextBereich{0, 1} << TTextBereich{0, 1} << Bereiche{{0, 3}} << Bereiche{{0, 3}};
        const QString mitMarken = u"der %0 eine Notiz %Hund %5%bellt 50%\r"_qs;
        // The comment and "%5%" are skipped, but "50%" is compared as text because its % is
        // followed by a line end. The template's remaining "Ende\r" gives Meldung 1, with its
        // caret at 19, after "50%\r".
        QTest::newRow("Marken übersprungen, % am Zeilenende verglichen")
            << mitMarken << TTextBereich{} << u"der Hund bellt 50%\rEnde\r"_qs << TTextBereich{}
            << TVergleichsAusgang::Ende << 1 << TTextBereich{int(mitMarken.size()), 0} << TTextBereich{19, 0}
            << Bereiche{} << Bereiche{};
        QTest::newRow("letzter Buchstabe anders")
            << u"der Hunt bellt\r"_qs << TTextBereich{} << hund << TTextBereich{} << TVergleichsAusgang::Unterschied
            << -1 << TTextBereich{7, 1} << TTextBereich{7, 1} << Bereiche{{4, 4}} << Bereiche{{4, 4}};
        // Continuing from the end of the selections at 8, the rest agrees and the run reaches the
        // end.
        QTest::newRow("fortsetzen hinter dem Unterschied")
            << u"der Hunt bellt\r"_qs << TTextBereich{7, 1} << hund << TTextBereich{7, 1} << TVergleichsAusgang::Ende
            << 3 << TTextBereich{15, 0} << TTextBereich{15, 0} << Bereiche{} << Bereiche{};
        // In the corrected text the whole word "derHund" is highlighted; in the template, only its
        // blank.
        QTest::newRow("Unterschied an einem Leerzeichen der Vorlage")
            << u"derHund\r"_qs << TTextBereich{} << u"der Hund\r"_qs << TTextBereich{}
            << TVergleichsAusgang::Unterschied << -1 << TTextBereich{3, 1} << TTextBereich{3, 1} << Bereiche{{0, 7}}
            << Bereiche{{3, 1}};
        // Kept as it is: a mark that is never closed ends the corrected text and moves the
        // template on by one.
        QTest::newRow("offene Marke am Ende")
            << u"ab%1 offen\r"_qs << TTextBereich{} << u"abXY\r"_qs << TTextBereich{} << TVergleichsAusgang::Ende << 1
            << TTextBereich{11, 0} << TTextBereich{3, 0} << Bereiche{} << Bereiche{};
        // The selection beyond "abc\r" ends up at 4, the end, so the corrected text counts as
        // finished first: Meldung 1, with the template selection at 0.
        QTest::newRow("Auswahl hinter dem Textende")
            << u"abc\r"_qs << TTextBereich{9, 3} << u"abc\r"_qs << TTextBereich{} << TVergleichsAusgang::Ende << 1
            << TTextBereich{4, 0} << TTextBereich{0, 0} << Bereiche{} << Bereiche{};
    }
    void manuell()
    {
        QFETCH(QString, korrektur);
        QFETCH(TTextBereich, kAuswahl);
        QFETCH(QString, vorlage);
        QFETCH(TTextBereich, vAuswahl);
        const TVergleichsErgebnis r = Lauf(korrektur, vorlage, true, kAuswahl, vAuswahl);
        QTEST(r.Ausgang, "ausgang");
        QTEST(r.Meldung, "meldung");
        QTEST(r.KorrekturAuswahl, "kNachher");
        QTEST(r.VorlagenAuswahl, "vNachher");
        QTEST(r.KorrekturHervorhebungen, "kHervor");
        QTEST(r.VorlagenHervorhebungen, "vHervor");
        // A manual run never changes the text and inserts nothing.
        QCOMPARE(r.Korrektur, korrektur);
        QVERIFY(r.Einfuegungen.isEmpty());
    }

    // ß stays as it is, umlauts are uppercased and the emoji passes through unchanged.
    void grossbuchstaben() { QCOMPARE(Grossbuchstaben(u"straße äöü \U0001F600"_qs), u"STRAßE ÄÖÜ \U0001F600"_qs); }

    // Random texts against random templates: whatever the automatic run does, the typed text
    // stays as it was and every mark it puts in stands as a mark of its own.
    void zufallsTexte()
    {
        // The words include a lone %, % next to digits, a comment inside a word, ß and a surrogate
        // pair, so random texts hit the mark rules.
        const QStringList woerter{u"der"_qs,  u"Hund"_qs, u"hund"_qs,       u"große"_qs, u"bellt"_qs,
                                  u"laut"_qs, u"5%"_qs,   u"%"_qs,          u"ß"_qs,     u"Straße"_qs,
                                  u"a"_qs,    u"%2"_qs,   u"\U0001F600"_qs, u"x%0y"_qs};
        // "%7 offen" is never closed, so it swallows the rest of the text.
        const QStringList marken{u"%1%"_qs, u"%3%"_qs, u"%0 eine Notiz %"_qs, u"%0<Wort>%"_qs, u"%7 offen"_qs};
        const QStringList trenner{u" "_qs, u" "_qs, u" "_qs, u"  "_qs, u"\r"_qs, u"\t"_qs};
        // A fixed seed makes every failing round reproducible.
        QRandomGenerator zufall(20261214);
        const auto wahl = [&](const QStringList& l) { return l.at(zufall.bounded(int(l.size()))); };
        for (int runde = 0; runde < 3000; ++runde) {
            const int n = 1 + zufall.bounded(12);
            QString vorlage;
            QString korrektur;
            for (int i = 0; i < n; ++i) {
                const QString wort = wahl(woerter);
                const QString t = wahl(trenner);
                vorlage += wort + t;
                // Values 6 and 7 keep the word as it is, so two of the eight choices add no error.
                switch (zufall.bounded(8)) {
                case 0: break;                                            // word left out
                case 1: korrektur += wahl(woerter) + t; break;            // wrong word
                case 2: korrektur += wort + t + wahl(woerter) + t; break; // one too many
                case 3: korrektur += wort; break;                         // run together
                case 4: korrektur += wahl(marken) + wort + t; break;      // earlier mark
                case 5: korrektur += wort + wahl(marken) + t; break;
                default: korrektur += wort + t;
                }
            }
            vorlage += u'\r';
            korrektur += u'\r';
            TTextBereich kAuswahl;
            TTextBereich vAuswahl;
            // In about one round in four the run starts at random carets, which can be as far as
            // one past the last character.
            if (zufall.bounded(4) == 0) {
                kAuswahl.Start = zufall.bounded(int(korrektur.size()) + 1);
                vAuswahl.Start = zufall.bounded(int(vorlage.size()) + 1);
            }
            const TVergleichsErgebnis r = Lauf(korrektur, vorlage, false, kAuswahl, vAuswahl);
            Pruefen(korrektur, vorlage, r);
            // A failed check inside Pruefen only returns from Pruefen, so the loop stops here and
            // logs the inputs of the first failing round.
            if (QTest::currentTestFailed()) {
                qWarning() << "Vorlage" << vorlage << "Korrektur" << korrektur << "Auswahl" << kAuswahl.Start
                           << vAuswahl.Start << "Ergebnis" << r.Korrektur;
                return;
            }
        }
    }
};

// The comparison needs no application object.
QTEST_APPLESS_MAIN(TestTextvergleich)
#include "test_textvergleich.moc"
