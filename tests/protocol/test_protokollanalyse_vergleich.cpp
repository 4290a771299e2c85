// Splitting, analysis and views of the protocol against plain reference implementations, on
// thousands of small random inputs: many duplicate lines, letter-case variants, blanks, control
// keys and times of every width. The fast versions must give exactly the same lists.
#include "protocol/ProtokollAnalyse.h"
#include "protocol/ProtokollAnsichten.h"
#include "protocol/ProtokollDatei.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>

using namespace Protokoll;

namespace Referenz {

// The protocol text split into its whole lines and every line into its fields.
ProtokollInhalt Zerlegen(const QString& text)
{
    // Zeilen splits the text into its lines, and value(0) leaves the title empty for an empty
    // text.
    const QStringList zeilen = Zeilen(text);
    ProtokollInhalt inhalt;
    inhalt.Titel = zeilen.value(0);
    qsizetype p = 0;
    if (zeilen.size() >= 3) {
        p = zeilen.size();
        for (qsizetype i = 2; i < zeilen.size(); ++i) {
            if (zeilen.at(i) == Trennlinie()) {
                p = i;
                break;
            }
            inhalt.AllgemeineInfos << zeilen.at(i);
        }
    }
    for (qsizetype i = p + 1; i < zeilen.size(); ++i) {
        const QStringList felder = Felder(zeilen.at(i));
        // The time is digits only, a whole number above 0 that fits 32 bits.
        const QString zeit = felder.value(1);
        const bool ziffern = std::all_of(zeit.begin(), zeit.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool ok = false;
        // Exactly two fields are needed, so "a b 3" fails. all_of is true on an empty time, but
        // toUInt then fails. "+5" fails the digit check, "4294967296" overflows and leaves ok
        // false, and "0" is not above 0, while "007" passes. The line is rebuilt with one blank,
        // so "\"a-b\"   120" becomes "\"a-b\" 120".
        if (felder.size() == 2 && ziffern && zeit.toUInt(&ok) > 0 && ok)
            inhalt.Tasten << felder.at(0) + QLatin1Char(' ') + felder.at(1);
    }
    return inhalt;
}

// The last field and where it starts (-1 without a field).
qsizetype LetztesFeldStart(const QString& zeile)
{
    // Trailing blanks are stepped over, then the length of the last field is taken off: for "x 5
    // " ende is 3 and the field "5" has length 1, so the result is 2.
    const QStringList felder = Felder(zeile);
    if (felder.isEmpty())
        return -1;
    qsizetype ende = zeile.size();
    while (zeile.at(ende - 1) == QLatin1Char(' '))
        --ende;
    return ende - felder.constLast().size();
}

qint64 Zeit(const QString& zeile)
{
    bool ok = false;
    // A line without a field asks for value(-1), an empty string, which like any non-number gives
    // 0.
    const qint64 wert = Felder(zeile).value(Felder(zeile).size() - 1).toLongLong(&ok);
    return ok ? wert : 0;
}

// Outside the string a null QChar comes back, so short or empty lines can be probed at any index.
QChar ZeichenAn(const QString& s, qsizetype i) { return (i >= 0 && i < s.size()) ? s[i] : QChar(); }

struct Eintrag {
    QString Links;
    QString Rechts;
};

// Every line gets the width col1 + col2 + 2, with the right parts right-aligned and at least two
// blanks after the widest left part. Lefts "ab" and "abcd" with rights "5" and "120" give col1 4,
// col2 3 and width 9: "ab", six blanks and "5", then "abcd  120". The return value col1 + 3, here
// 7, is one more than the index where the right column may start; an empty list gives 1.
int Ausrichten(const QList<Eintrag>& eintraege, QStringList& zeilen)
{
    qsizetype col1 = 0;
    qsizetype col2 = 0;
    for (const Eintrag& e : eintraege) {
        col1 = std::max(col1, e.Links.size());
        col2 = std::max(col2, e.Rechts.size());
    }
    zeilen.clear();
    for (const Eintrag& e : eintraege)
        zeilen << e.Links + QString(col1 + col2 + 2 - e.Links.size() - e.Rechts.size(), QLatin1Char(' ')) + e.Rechts;
    return eintraege.isEmpty() ? 1 : int(col1 + 3);
}

// Each line is cut one character before its last field. Key characters in the left part are
// replaced by their names, in the order of ResConst::TastenNamen, and the last field goes to the
// right. A line without a field stays whole on the left with an empty right part, and l.Tasten is
// then replaced by the aligned lines.
void TastenBenennen(ProtokollListen& l)
{
    QList<Eintrag> eintraege;
    for (const QString& zeile : std::as_const(l.Tasten)) {
        const qsizetype p = LetztesFeldStart(zeile);
        Eintrag e{zeile, QString()};
        if (p >= 0) {
            e.Links = zeile.left(std::max<qsizetype>(p - 1, 0));
            for (const ResConst::TastenName& n : ResConst::TastenNamen)
                e.Links.replace(n.Zeichen, n.Name);
            e.Rechts = Felder(zeile).constLast();
        }
        eintraege << e;
    }
    l.TastenMsPos = Ausrichten(eintraege, l.Tasten);
}

// A word collects the character at index 1 of each line that IstEinzelzeichen accepts, and any
// other line ends the current word. The word's value is the sum of its times less the time of its
// last character.
void WoerterBilden(ProtokollListen& l)
{
    QList<Eintrag> eintraege;
    QString wort;
    qint64 summe = 0;
    qint64 letzte = 0;
    const auto abschliessen = [&] {
        if (!wort.isEmpty())
            eintraege << Eintrag{wort, QString::number(summe - letzte)};
        wort.clear();
        summe = letzte = 0;
    };
    const auto taste = [&](bool einzelzeichen, QChar zeichen, qint64 zeit) {
        if (!einzelzeichen)
            return abschliessen();
        wort += zeichen;
        letzte = zeit;
        summe += zeit;
    };
    for (const QString& zeile : std::as_const(l.Tasten))
        taste(IstEinzelzeichen(zeile), ZeichenAn(zeile, 1), Zeit(zeile));
    // After the loop the second key of the last line is added as well, with that line's time
    // counted a second time. If "\"a-b\" 100" and "\"b-c\" 50" both count as single characters,
    // the word "abc" sums 100 + 50 + 50 = 200 and keeps 200 - 50 = 150.
    if (!l.Tasten.isEmpty()) {
        // The second key of the last pair: the character before the closing quote of the pair.
        const QString& z = l.Tasten.constLast();
        const qsizetype paar = Felder(z).value(0).size();
        // A bracket counts as a single character only right after the dash, as in "\"a-[\"". A
        // bracket elsewhere, such as the end of "[Leer]", is taken as no single character and
        // closes the word.
        const bool klammer = ZeichenAn(z, paar - 2) == QLatin1Char('[') || ZeichenAn(z, paar - 2) == QLatin1Char(']');
        taste(!klammer || ZeichenAn(z, paar - 3) == QLatin1Char('-'), ZeichenAn(z, paar - 2), Zeit(z));
        abschliessen();
    }
    l.WoerterMsPos = Ausrichten(eintraege, l.Woerter);
}

// Enter lines are counted in anzahl, which starts at 1. The Enter that finds anzahl equal to n
// closes the block, and its own time goes into no block. With n 2 and the lines x 10, Enter 20, y
// 30, Enter 40, z 5, the blocks are (2, 60) and, at the end, (1, 5).
void BloeckeBilden(ProtokollListen& l, int n)
{
    QList<QPair<int, qint64>> bloecke;
    qint64 eingaben = 0;
    int anzahl = 1;
    qint64 summe = 0;
    for (const QString& zeile : std::as_const(l.Tasten)) {
        if (IstEingabetaste(zeile)) {
            ++eingaben;
            if (anzahl == n) {
                bloecke << qMakePair(anzahl, summe);
                summe = 0;
                anzahl = 1;
                continue;
            }
            ++anzahl;
        }
        summe += Zeit(zeile);
    }
    // A trailing block is kept only with a positive sum, so lines after the last closed block that
    // add up to 0 give no block.
    if (!l.Tasten.isEmpty() && summe > 0)
        bloecke << qMakePair(anzahl, summe);
    // Block numbers are zero-padded to the digits of the larger of (2 + Enter count) / n and the
    // block count; 2 Enter lines with n 2 and 2 blocks give width 1.
    l.BlockNumBreite = int(QString::number(std::max<qint64>((2 + eingaben) / n, bloecke.size())).size());
    QList<Eintrag> eintraege;
    for (qsizetype i = 0; i < bloecke.size(); ++i) {
        const QString nummer = QString::number(i + 1).rightJustified(l.BlockNumBreite, QLatin1Char('0'));
        eintraege << Eintrag{Formatieren::Format(ResConst::Text(65114), {nummer, bloecke[i].first}).trimmed(),
                             QString::number(bloecke[i].second)};
    }
    l.BloeckeMsPos = Ausrichten(eintraege, l.Bloecke);
}

// Words and blocks read l.Tasten after TastenBenennen has renamed and aligned it, so the order of
// the calls matters. A block size below 1 is taken as 1.
void Umwandeln(ProtokollListen& l, bool alleS, int n)
{
    if (alleS) {
        TastenBenennen(l);
        WoerterBilden(l);
    }
    BloeckeBilden(l, std::max(n, 1));
}

// A view as one stable sort by the documented comparison; descending views turned round.
QStringList Ansicht(const ProtokollListen& l, TSortieren s, const QCollator& collator)
{
    // Without key lines every view is empty, even when the word or block list holds lines.
    if (l.Tasten.isEmpty())
        return {};
    QStringList liste = IstTastenAnsicht(s) ? l.Tasten : IstWoerterAnsicht(s) ? l.Woerter : l.Bloecke;
    const int msPos = IstTastenAnsicht(s) ? l.TastenMsPos : IstWoerterAnsicht(s) ? l.WoerterMsPos : l.BloeckeMsPos;
    if (s == sortTaUnv || s == sortWoUnv)
        return liste;
    const bool nachZeit = s == sortTaMsAuf || s == sortTaMsAb || s == sortWoMsAuf || s == sortWoMsAb || s == sortBlMsAuf
                          || s == sortBlMsAb;
    const bool abwaerts =
        s == sortTaAlAb || s == sortTaMsAb || s == sortWoAlAb || s == sortWoMsAb || s == sortBlAlAb || s == sortBlMsAb;
    // The time column starts at index msPos - 1, clamped into the line. With msPos 7, "ab      5"
    // splits at 6 and its time is 5; with msPos 0 the whole line is parsed as the time. A rest
    // that is no number counts as 0.
    const auto p = [msPos](const QString& z) { return std::clamp<qsizetype>(msPos - 1, 0, z.size()); };
    const auto zeit = [&](const QString& z) { return z.mid(p(z)).trimmed().toLongLong(); };
    // Time views compare the times first and then the left parts by the collator. stable_sort
    // keeps equal lines in input order, and for descending views the later reverse turns that
    // order round as well.
    std::stable_sort(liste.begin(), liste.end(), [&](const QString& a, const QString& b) {
        if (!nachZeit)
            return collator.compare(a, b) < 0;
        if (zeit(a) != zeit(b))
            return zeit(a) < zeit(b);
        return collator.compare(a.left(p(a)), b.left(p(b))) < 0;
    });
    if (abwaerts)
        std::reverse(liste.begin(), liste.end());
    return liste;
}
} // namespace Referenz

namespace {
class Zufall {
public:
    // A fixed seed makes every run draw the same cases.
    explicit Zufall(quint32 saat) : FGenerator(saat) { }
    // Returns a number from 0 to n - 1.
    int Bis(int n) { return int(FGenerator.bounded(n)); }
    template <typename T> const T& Eines(const QList<T>& aus) { return aus.at(Bis(int(aus.size()))); }

    QChar Taste()
    {
        // Letters of both cases, umlauts, a digit, blank, backspace, carriage return, tab,
        // brackets, dash, quote and underscore.
        static const QString tasten = QStringLiteral("aAbBäÄz1 \b\r\t[]-\"_é");
        return tasten.at(Bis(int(tasten.size())));
    }

    // A time of any width, now and then one that is no whole number above 0.
    QString Zeit()
    {
        // One draw in twelve gives an odd value and one a single digit from 0 to 9, including 0.
        // The rest give one of twenty values from 1 to 40000.
        switch (Bis(12)) {
        case 0:
            return Eines<QString>({"0", "-5", "abc", "12x", "+7", "007", "4294967295", "4294967296", "2147483648",
                                   "99999999999", "1e3", "\t8"});
        case 1: return QString::number(Bis(10));
        default:
            // Few distinct times, so that lines repeat.
            return QString::number((Bis(4) + 1) * Eines<int>({1, 10, 100, 1000, 10000}));
        }
    }

    // A log line as the writing window hands it over, or now and then an odd one.
    QString LogZeile()
    {
        // One line in ten is a fixed odd one. The rest are a quoted key pair, one blank (or two,
        // one time in six) and a time.
        if (Bis(10) == 0)
            return Eines<QString>({"", "   ", "x", "120", "a b c 5", "\"a-b\"   5  ", "  \"a-b\" 5",
                                   "\"[Eingabe]-x\" 4", "\"a-[Eingabe]\" 3", "\" -\t\" 9", "[ 1", "x-] 2"});
        return QStringLiteral("\"%1-%2\"%3%4")
            .arg(QString(Taste()), QString(Taste()), QString(Bis(6) == 0 ? 2 : 1, QLatin1Char(' ')), Zeit());
    }

    QStringList Log()
    {
        // A small pool of lines drawn again and again: duplicates are the rule.
        QStringList vorrat;
        // The pool holds 1 to 8 lines and the log 0 to 29 lines, three in four of them taken from
        // the pool.
        for (int i = 0, n = 1 + Bis(8); i < n; ++i)
            vorrat << LogZeile();
        QStringList log;
        for (int i = 0, n = Bis(30); i < n; ++i)
            log << (Bis(4) == 0 ? LogZeile() : Eines(vorrat));
        return log;
    }

    // Lines of a list such as the word list, with letter-case variants and odd time slots.
    QStringList Liste()
    {
        QStringList vorrat;
        // The pool holds 1 to 6 lines, each a word, 0 to 3 blanks and a time, and the list holds 1
        // to 25 of them.
        for (int i = 0, n = 1 + Bis(6); i < n; ++i) {
            const QString wort = Eines<QString>({"ab", "Ab", "AB", "äb", "a b", "", " ", "-a", "a\tb", "[Leer]"});
            vorrat << wort + QString(Bis(4), QLatin1Char(' ')) + Zeit();
        }
        QStringList liste;
        for (int i = 0, n = 1 + Bis(25); i < n; ++i)
            liste << Eines(vorrat);
        return liste;
    }

    // A protocol text: title, separators, information, key lines of every sort, mixed breaks.
    QString ProtokollText()
    {
        const QString trenn = Trennlinie();
        // Exact separators stand next to one an underscore short and one an underscore too long,
        // so only an exact match may end the information.
        const QList<QString> zeilen = {trenn,
                                       trenn,
                                       trenn.left(29),
                                       trenn + QLatin1Char('_'),
                                       QStringLiteral("Titel"),
                                       QStringLiteral("Datum: heute"),
                                       QString(),
                                       QStringLiteral("  "),
                                       QStringLiteral("k 1"),
                                       QStringLiteral("\"a-b\"  120"),
                                       QStringLiteral("  x   5  "),
                                       QStringLiteral("a b 5"),
                                       QStringLiteral("x"),
                                       QStringLiteral("x\t5"),
                                       QStringLiteral("x 5\t"),
                                       QStringLiteral("\"[Leer]-c\" 4294967295")};
        const QList<QString> umbrueche = {QStringLiteral("\r\n"), QStringLiteral("\r"), QStringLiteral("\n"),
                                          QStringLiteral("\n\r")};
        QString text;
        // The text has 0 to 8 pieces, a third of them "x " plus a time. Each piece but the last is
        // followed by a break and the last one half the time, with the four kinds of break mixed
        // at random.
        const int n = Bis(9);
        for (int i = 0; i < n; ++i) {
            text += Bis(3) == 0 ? QStringLiteral("x ") + Zeit() : Eines(zeilen);
            if (i + 1 < n || Bis(2) == 0)
                text += Eines(umbrueche);
        }
        return text;
    }

private:
    QRandomGenerator FGenerator;
};
} // namespace

class TestProtokollAnalyseVergleich : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ResConst::TexteFuellen(); }

    void zerlegen()
    {
        // 4000 texts are drawn from a fixed seed, and title, information and key lines must all
        // match.
        Zufall z(20261214);
        for (int fall = 0; fall < 4000; ++fall) {
            const QString text = z.ProtokollText();
            const ProtokollInhalt ist = ProtokollZerlegen(text);
            const ProtokollInhalt soll = Referenz::Zerlegen(text);
            QCOMPARE(ist.Titel, soll.Titel);
            QCOMPARE(ist.AllgemeineInfos, soll.AllgemeineInfos);
            QCOMPARE(ist.Tasten, soll.Tasten);
        }
    }

    void analyseUndAnsichten()
    {
        const QCollator collator = ProtokollCollator();
        Zufall z(4711);
        for (int fall = 0; fall < 3000; ++fall) {
            ProtokollListen ist;
            ist.Tasten = z.Log();
            // soll is copied before the conversion, so both sides start from the same key lines.
            ProtokollListen soll = ist;
            // Block size 0 is drawn as well.
            const int block = z.Bis(5);
            SteuerzeichenInTextUmwandeln(ist, true, block);
            Referenz::Umwandeln(soll, true, block);
            QCOMPARE(ist.Tasten, soll.Tasten);
            QCOMPARE(ist.Woerter, soll.Woerter);
            QCOMPARE(ist.Bloecke, soll.Bloecke);
            QCOMPARE((QList<int>{ist.TastenMsPos, ist.WoerterMsPos, ist.BloeckeMsPos, ist.BlockNumBreite}),
                     (QList<int>{soll.TastenMsPos, soll.WoerterMsPos, soll.BloeckeMsPos, soll.BlockNumBreite}));
            // Only the blocks anew, with another block size.
            SteuerzeichenInTextUmwandeln(ist, false, block + 1);
            // Both second passes run on lines that the first pass already converted.
            Referenz::Umwandeln(soll, false, block + 1);
            QCOMPARE(ist.Bloecke, soll.Bloecke);
            if (fall % 2 == 1) {
                // Lists of any content and time slots anywhere, also outside the lines.
                ist.Woerter = z.Liste();
                // Positions from 0 to 11 may lie before, inside or past the lines, so the clamping
                // of the time column is exercised.
                ist.WoerterMsPos = z.Bis(12);
                ist.Bloecke = z.Liste();
                ist.BloeckeMsPos = z.Bis(12);
                soll = ist;
            }
            // Every view number from 0 up to SortierenAnzahl is compared.
            for (int s = 0; s < SortierenAnzahl; ++s)
                QCOMPARE(AnsichtBilden(ist, TSortieren(s), collator), Referenz::Ansicht(soll, TSortieren(s), collator));
        }
    }
};

// No application object is created.
QTEST_APPLESS_MAIN(TestProtokollAnalyseVergleich)
#include "test_protokollanalyse_vergleich.moc"
