#include "correction/Textvergleich.h"

#include "correction/Marken.h"

#include <algorithm>
#include <vector>

bool IstLeerzeichen(QChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

QString Grossbuchstaben(const QString& text)
{
    QString gross = text;
    for (QChar& c : gross)
        c = c.toUpper();
    return gross;
}

namespace {

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// Characters up to U+0020 cut off at both ends.
QString Getrimmt(const QString& text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang).unicode() <= 0x20)
        ++anfang;
    while (ende > anfang && text.at(ende - 1).unicode() <= 0x20)
        --ende;
    return text.mid(anfang, ende - anfang);
}

// Highlighted ranges from one flag per character.
QList<TTextBereich> Bereiche(const std::vector<bool>& markiert)
{
    QList<TTextBereich> bereiche;
    const int laenge = int(markiert.size());
    for (int i = 0; i < laenge;) {
        if (!markiert[i]) {
            ++i;
            continue;
        }
        const int anfang = i;
        while (i < laenge && markiert[i])
            ++i;
        bereiche.append({anfang, i - anfang});
    }
    return bereiche;
}

// Where a character stands by the rule of TextOhneMarken.
enum class TMarkenZustand : quint8 { Text, Oeffnend, Innen };

std::vector<TMarkenZustand> MarkenZustaende(const QString& text)
{
    std::vector<TMarkenZustand> zustand(size_t(text.size()), TMarkenZustand::Text);
    bool inMarke = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (inMarke) {
            zustand[size_t(i)] = TMarkenZustand::Innen;
            inMarke = text.at(i) != u'%';
        } else if (text.at(i) == u'%' && i + 1 < text.size() && IstZiffer(text.at(i + 1))) {
            zustand[size_t(i)] = TMarkenZustand::Oeffnend;
            inMarke = true;
        }
    }
    return zustand;
}

// The corrected text while the run puts marks into it: a gap buffer whose gap follows the
// insertions, so that marks placed one after the other along the text cost no more than the
// characters between them. Each character carries its highlight and where it stands in the
// marks.
class TArbeitsText {
public:
    explicit TArbeitsText(const QString& text)
    {
        const std::vector<TMarkenZustand> zustand = MarkenZustaende(text);
        FHinten.reserve(size_t(text.size()));
        for (qsizetype i = text.size() - 1; i >= 0; --i)
            FHinten.push_back({text.at(i).unicode(), false, zustand[size_t(i)]});
    }
    int Laenge() const { return int(FVorne.size() + FHinten.size()); }
    QChar At(int i) const { return Stelle(i).Zeichen; }
    QString Mitte(int anfang, int laenge) const
    {
        QString s;
        s.reserve(laenge);
        for (int i = anfang; i < anfang + laenge; ++i)
            s.append(At(i));
        return s;
    }
    // The text put in is whole marks and stands outside any mark, so every other character
    // keeps its place in the marks.
    void Einfuegen(int position, const QString& text)
    {
        LueckeNach(position);
        const std::vector<TMarkenZustand> zustand = MarkenZustaende(text);
        for (qsizetype i = 0; i < text.size(); ++i)
            FVorne.push_back({text.at(i).unicode(), false, zustand[size_t(i)]});
    }
    // A position inside a mark or comment becomes that of its opening "%".
    int VorMarke(int i) const
    {
        while (i > 0 && i < Laenge() && Stelle(i).Zustand == TMarkenZustand::Innen)
            --i;
        return i;
    }
    void Hervorheben(int anfang, int laenge)
    {
        for (int i = anfang; i < anfang + laenge; ++i)
            Stelle(i).Hervorgehoben = true;
    }
    QString Text() const { return Mitte(0, Laenge()); }
    QList<TTextBereich> Hervorhebungen() const
    {
        std::vector<bool> markiert(static_cast<size_t>(Laenge()));
        for (int i = 0; i < Laenge(); ++i)
            markiert[size_t(i)] = Stelle(i).Hervorgehoben;
        return Bereiche(markiert);
    }

private:
    struct TZeichen {
        char16_t Zeichen;
        bool Hervorgehoben;
        TMarkenZustand Zustand;
    };
    // FVorne holds the text in front of the gap, FHinten the text behind it back to front.
    std::vector<TZeichen> FVorne;
    std::vector<TZeichen> FHinten;

    const TZeichen& Stelle(int i) const
    {
        const size_t vorne = FVorne.size();
        return size_t(i) < vorne ? FVorne[size_t(i)] : FHinten[FHinten.size() - 1 - (size_t(i) - vorne)];
    }
    TZeichen& Stelle(int i) { return const_cast<TZeichen&>(std::as_const(*this).Stelle(i)); }
    void LueckeNach(int position)
    {
        while (int(FVorne.size()) > position) {
            FHinten.push_back(FVorne.back());
            FVorne.pop_back();
        }
        while (int(FVorne.size()) < position) {
            FVorne.push_back(FHinten.back());
            FHinten.pop_back();
        }
    }
};

struct TWort {
    QString Text;
    int Pos = 0; // 1-based
};

// The n-th word (n >= 1) from the 1-based position on; empty when there is none.
template <typename Text> TWort NtesWort(const Text& text, int laenge, int position, int n)
{
    int i = std::max(position, 1) - 1;
    TWort wort;
    for (int k = 0; k < n; ++k) {
        while (i < laenge && IstLeerzeichen(text.At(i)))
            ++i;
        const int anfang = i;
        while (i < laenge && !IstLeerzeichen(text.At(i)))
            ++i;
        if (anfang == i)
            return {};
        wort = {text.Mitte(anfang, i - anfang), anfang + 1};
    }
    return wort;
}

// Read access of the template in the shape of TArbeitsText.
struct TVorlagenText {
    const QString& T;
    QChar At(int i) const { return T.at(i); }
    QString Mitte(int anfang, int laenge) const { return T.mid(anfang, laenge); }
};

// A template word as it goes into a comment: a "%" in it would close the comment early.
QString KommentarWort(const QString& wort)
{
    QString w = wort;
    w.replace(u'%', QChar(0xFF05));
    return w;
}

// One run. Positions are 1-based as the algorithm counts them: position k is the character
// at index k - 1; a selection is held 0-based as the editor holds it.
class TLauf {
public:
    explicit TLauf(const TVergleichsEingabe& e)
        : K(e.Korrektur), V(e.Vorlage), VH(size_t(e.Vorlage.size()), false), VergleichenS(e.VergleichenS)
    {
        KSel = Begrenzt(e.KorrekturAuswahl, K.Laenge());
        VSel = Begrenzt(e.VorlagenAuswahl, int(V.size()));
        VL = int(V.size());
    }

    TVergleichsErgebnis Ausfuehren(const QString& korrektur)
    {
        TVergleichsErgebnis r;
        KorrekturTextLesen();
        VPos = VSel.Start + VSel.Laenge + 1;
        if (KPos == 1 && VPos == 1 && TextOhneMarken(korrektur) == V) {
            r.Ausgang = TVergleichsAusgang::Identisch;
            r.Meldung = 0;
            r.Korrektur = korrektur;
            r.KorrekturAuswahl = KSel;
            r.VorlagenAuswahl = VSel;
            return r;
        }
        r.Ausgang = Schleife();
        if (r.Ausgang == TVergleichsAusgang::Ende) {
            KSel = {std::min(KPos - 1, KL), 0};
            VSel = {std::min(VPos - 1, VL), 0};
            r.Meldung = (KPos > KL && VPos > VL) ? 3 : (KPos > KL ? 1 : 2);
        }
        r.Korrektur = K.Text();
        r.Einfuegungen = Einfuegungen;
        r.KorrekturAuswahl = KSel;
        r.VorlagenAuswahl = VSel;
        r.KorrekturHervorhebungen = K.Hervorhebungen();
        r.VorlagenHervorhebungen = Bereiche(VH);
        return r;
    }

private:
    TArbeitsText K;
    const QString V;
    std::vector<bool> VH;
    const bool VergleichenS;
    TTextBereich KSel;
    TTextBereich VSel;
    int KPos = 1;
    int KL = 0;
    int VPos = 1;
    int VL = 0;
    QList<TTextEinfuegung> Einfuegungen;
    TWort Kw[4]; // K1 to K3
    TWort Vw[4]; // V1 to V3

    static TTextBereich Begrenzt(TTextBereich b, int laenge)
    {
        b.Start = std::clamp(b.Start, 0, laenge);
        b.Laenge = std::clamp(b.Laenge, 0, laenge - b.Start);
        return b;
    }
    QChar KZeichen(int pos) const { return K.At(pos - 1); }

    TVergleichsAusgang Schleife()
    {
        while (KPos <= KL && VPos <= VL) {
            if (!MarkenUeberspringen()) {
                ++KPos;
                ++VPos;
                continue;
            }
            if (KZeichen(KPos) == V.at(VPos - 1)) {
                ++KPos;
                ++VPos;
                continue;
            }
            UnterschiedMarkieren();
            WortHervorheben(2);
            if (VergleichenS) {
                WortHervorheben(1);
                return TVergleichsAusgang::Unterschied;
            }
            FehlermarkeEinfuegen(QStringLiteral("1"));
            VPos = VSel.Start + VSel.Laenge + 1;
            if (!AutomatischFortsetzen())
                return TVergleichsAusgang::KeinWort;
        }
        return TVergleichsAusgang::Ende;
    }

    // The comparison never starts inside a mark or comment: from there it would read the
    // comment as text and could put a mark into it.
    void KorrekturTextLesen()
    {
        KL = K.Laenge();
        KPos = K.VorMarke(KSel.Start + KSel.Laenge) + 1;
    }

    // Passes over marks and comments at KPos, several in a row; false when that ran past the
    // end of the text. A "%" that is the last character, or not followed by a digit, is text.
    bool MarkenUeberspringen()
    {
        bool ergebnis = true;
        while (KPos < KL && KZeichen(KPos) == u'%' && IstZiffer(KZeichen(KPos + 1))) {
            KPos += 2;
            while (KPos <= KL && KZeichen(KPos) != u'%')
                ++KPos;
            ++KPos;
            ergebnis = KPos <= KL;
        }
        return ergebnis;
    }

    void UnterschiedMarkieren()
    {
        KSel = {KPos - 1, 1};
        VSel = {VPos - 1, 1};
    }

    // Selects and highlights the word at the selection start of the corrected text (nr 1) or
    // the template; a whitespace character there is selected alone. The manual comparison
    // then selects the differing character again, the automatic placement keeps the word.
    void WortHervorheben(int nr)
    {
        TTextBereich& sel = nr == 1 ? KSel : VSel;
        const int laenge = nr == 1 ? K.Laenge() : VL;
        const auto zeichen = [&](int i) { return nr == 1 ? K.At(i) : V.at(i); };
        const int p = sel.Start;
        if (p >= laenge)
            return;
        const int gemerkt = sel.Laenge;
        if (IstLeerzeichen(zeichen(p))) {
            sel = {p, 1};
        } else {
            int anfang = p;
            while (anfang > 0 && !IstLeerzeichen(zeichen(anfang - 1)))
                --anfang;
            int ende = p;
            while (ende < laenge - 1 && !IstLeerzeichen(zeichen(ende + 1)))
                ++ende;
            sel = {anfang, ende - anfang + 1};
        }
        Hervorheben(nr, sel);
        if (VergleichenS)
            sel = {p, gemerkt};
    }

    void Hervorheben(int nr, TTextBereich b)
    {
        if (nr == 1)
            K.Hervorheben(b.Start, b.Laenge);
        else
            std::fill(VH.begin() + b.Start, VH.begin() + b.Start + b.Laenge, true);
    }

    // Puts "%" + text + "%" at the selection start of the corrected text, highlights it with
    // the word that holds it and reads the corrected text again.
    void FehlermarkeEinfuegen(const QString& text)
    {
        // Never inside a mark or comment, never between the two halves of a character outside the BMP.
        int p = K.VorMarke(KSel.Start);
        if (p > 0 && p < K.Laenge() && K.At(p).isLowSurrogate() && K.At(p - 1).isHighSurrogate())
            --p;
        const QString marke = u'%' + text + u'%';
        K.Einfuegen(p, marke);
        Einfuegungen.append({p, marke});
        const int hinter = p + int(marke.size());
        KSel = {hinter, 0};
        // The word rule would highlight only the whitespace behind the mark.
        if (hinter < K.Laenge() && IstLeerzeichen(K.At(hinter)))
            Hervorheben(1, {p, int(marke.size())});
        WortHervorheben(1);
        KorrekturTextLesen();
    }

    bool WoerterSammeln()
    {
        const TVorlagenText vorlage{V};
        Vw[2] = NtesWort(vorlage, VL, VPos, 1);
        if (!Vw[2].Text.isEmpty()) {
            Kw[1] = {TextOhneMarken(Getrimmt(K.Mitte(KSel.Start, KSel.Laenge))), KSel.Start + 1};
            for (int n = 1; n <= 2; ++n) {
                Kw[n + 1] = NtesWort(K, KL, KPos, n);
                Kw[n + 1].Text = TextOhneMarken(Kw[n + 1].Text);
            }
            Vw[1] = {Getrimmt(V.mid(VSel.Start, VSel.Laenge)), VSel.Start + 1};
            Vw[3] = NtesWort(vorlage, VL, VPos, 2);
            if (!Kw[1].Text.isEmpty() || !Kw[2].Text.isEmpty())
                return true;
        }
        KPos = KL + 1;
        VPos = VL + 1;
        return false;
    }

    bool WoerterVergleichen(int a, int b)
    {
        if (Kw[a].Text.isEmpty() || Vw[b].Text.isEmpty() || Grossbuchstaben(Kw[a].Text) != Grossbuchstaben(Vw[b].Text))
            return false;
        KPos = K.VorMarke(Kw[a].Pos - 1) + 1;
        VPos = Vw[b].Pos;
        return true;
    }

    // Inserts at a 1-based position.
    void EinfuegenBei(int position, const QString& text)
    {
        KSel = {position - 1, 0};
        FehlermarkeEinfuegen(text);
    }
    // Words behind an insertion move with it.
    void Verschieben(int n, bool mitK2)
    {
        if (mitK2)
            Kw[2].Pos += n;
        Kw[3].Pos += n;
    }
    static QString Kommentar(const QString& wort) { return QStringLiteral("0<") + KommentarWort(wort) + u'>'; }

    // An error mark in front of K2; the run goes on at K3 and template word b.
    void ZweitesWortMarkieren(int b)
    {
        EinfuegenBei(Kw[2].Pos, QStringLiteral("1"));
        Verschieben(3, false);
        WoerterVergleichen(3, b);
    }

    bool AutomatischFortsetzen()
    {
        if (KPos > KL || VPos > VL || !WoerterSammeln())
            return true;
        const QString& v1 = Vw[1].Text;
        const QString& v2 = Vw[2].Text;
        if (WoerterVergleichen(1, 2)) {
            // The template word at the difference is missing.
            EinfuegenBei(Kw[1].Pos, Kommentar(v1));
            Verschieben(int(v1.size()) + 5, true);
            WoerterVergleichen(1, 2);
        } else if (WoerterVergleichen(2, 2) || WoerterVergleichen(2, 1)) {
            // A wrong word in place of the template's, or one word too many.
        } else if (WoerterVergleichen(3, 1)) {
            // The next corrected word is superfluous too.
            ZweitesWortMarkieren(1);
        } else if (WoerterVergleichen(3, 2)) {
            // The word at the difference stands for the template's, the next one is superfluous.
            ZweitesWortMarkieren(2);
        } else if (WoerterVergleichen(1, 3)) {
            // Two template words are missing.
            EinfuegenBei(Kw[1].Pos, Kommentar(v2));
            Verschieben(int(v2.size()) + 5, true);
            FehlermarkeEinfuegen(Kommentar(v1) + QStringLiteral("%%1"));
            Verschieben(int(v1.size()) + 8, true);
            WoerterVergleichen(1, 3);
        } else if (WoerterVergleichen(2, 3)) {
            // The second template word is missing, unless the word at the difference only ran
            // it together with the word before.
            if (!Kw[1].Text.endsWith(v2)) {
                EinfuegenBei(Kw[2].Pos, Kommentar(v2) + QStringLiteral("%%1"));
                Verschieben(int(v2.size()) + 8, false);
                WoerterVergleichen(2, 3);
            }
        } else if (WoerterVergleichen(3, 3)) {
            // Two wrong words in place of the template's.
            ZweitesWortMarkieren(3);
        } else {
            UnterschiedMarkieren();
            return false;
        }
        return true;
    }
};

} // namespace

TVergleichsErgebnis TexteVergleichen(const TVergleichsEingabe& eingabe)
{
    return TLauf(eingabe).Ausfuehren(eingabe.Korrektur);
}
