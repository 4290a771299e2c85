#include "correction/Textvergleich.h"

#include "correction/Marken.h"

#include <algorithm>
#include <deque>
#include <unordered_map>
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

// Sums of weights with prefix sums and search by prefix in logarithmic time.
class TSummenBaum {
public:
    // n weights of 1.
    explicit TSummenBaum(int n) : F(size_t(n) + 1, 0)
    {
        for (int i = 1; i <= n; ++i)
            F[size_t(i)] = i & -i;
        while (FSchritt * 2 <= n)
            FSchritt *= 2;
    }
    void Addieren(int j, int d)
    {
        for (size_t i = size_t(j) + 1; i < F.size(); i += i & -i)
            F[i] += d;
    }
    // The sum of the weights in front of j.
    int Vor(int j) const
    {
        int summe = 0;
        for (int i = j; i > 0; i -= i & -i)
            summe += F[size_t(i)];
        return summe;
    }
    // The j whose weight takes in the sum wert (Vor(j) <= wert < Vor(j + 1)), and wert - Vor(j).
    std::pair<int, int> Suchen(int wert) const
    {
        int j = 0;
        for (int schritt = FSchritt; schritt > 0; schritt /= 2) {
            const int k = j + schritt;
            if (size_t(k) < F.size() && F[size_t(k)] <= wert) {
                j = k;
                wert -= F[size_t(k)];
            }
        }
        return {j, wert};
    }

private:
    std::vector<int> F;
    int FSchritt = 1;
};

// The corrected text while the run puts marks into it. The typed characters keep one array;
// what the run puts in lies in gaps between them, gap j in front of typed character j and gap
// n behind the last, each open at both ends. Only whole marks are put in, outside any mark and
// without whitespace, so a typed character never changes its place in the marks, words end
// only at typed whitespace and only typed characters are compared. A word that takes mark
// after mark at its front and at its back (one word repeated against a template that differs
// in case) thus costs per mark only its typed characters, not the marks it already holds.
class TArbeitsText {
public:
    explicit TArbeitsText(const QString& text)
        : N(int(text.size())),
          FVorigesLeer(size_t(N) + 1),
          FNaechstesLeer(size_t(N) + 1),
          FNaechsterText(size_t(N) + 1),
          FLueckenLaengen(size_t(N) + 1, 0),
          FEinheiten(N + 1),
          FLaenge(N)
    {
        const std::vector<TMarkenZustand> zustand = MarkenZustaende(text);
        FGetippt.reserve(size_t(N));
        for (int j = 0; j < N; ++j)
            FGetippt.push_back({text.at(j).unicode(), zustand[size_t(j)], false});
        int leer = -1;
        for (int j = 0; j <= N; ++j) {
            FVorigesLeer[size_t(j)] = leer;
            if (j < N && IstLeerzeichen(text.at(j)))
                leer = j;
        }
        int naechstesLeer = N;
        int naechsterText = N;
        for (int j = N; j >= 0; --j) {
            if (j < N && IstLeerzeichen(text.at(j)))
                naechstesLeer = j;
            if (j < N && zustand[size_t(j)] == TMarkenZustand::Text)
                naechsterText = j;
            FNaechstesLeer[size_t(j)] = naechstesLeer;
            FNaechsterText[size_t(j)] = naechsterText;
        }
    }
    int Laenge() const { return FLaenge; }
    QChar At(int i) const { return Zeichen(Gehen(i)); }
    TMarkenZustand Zustand(int i) const
    {
        const TStelle s = Gehen(i);
        return s.Off < Luecke(s.J) ? FLuecken.at(s.J).Zeichen[size_t(s.Off)].Zustand : FGetippt[size_t(s.J)].Zustand;
    }
    void Einfuegen(int position, const QString& text)
    {
        const TStelle s = Suchen(position);
        TLuecke& luecke = FLuecken[s.J];
        const std::vector<TMarkenZustand> zustand = MarkenZustaende(text);
        ++FZeit;
        std::vector<TEingefuegt> neu;
        neu.reserve(size_t(text.size()));
        for (qsizetype i = 0; i < text.size(); ++i)
            neu.push_back({text.at(i).unicode(), zustand[size_t(i)], false, FZeit});
        luecke.Zeichen.insert(luecke.Zeichen.begin() + s.Off, neu.begin(), neu.end());
        FLueckenLaengen[size_t(s.J)] += int(text.size());
        FLaenge += int(text.size());
        FEinheiten.Addieren(s.J, int(text.size()));
        FZeiger.Pos = -1;
    }
    // A position inside a mark or comment becomes that of its opening "%".
    int VorMarke(int i) const
    {
        while (i > 0 && i < Laenge() && Zustand(i) == TMarkenZustand::Innen)
            --i;
        return i;
    }
    // The first position from i on that holds compared text, not a mark; Laenge when none.
    int NaechsterText(int i) const
    {
        const int k = FNaechsterText[size_t(Suchen(i).J)];
        return k == N ? Laenge() : Position(k);
    }
    // First and last position of the word that holds the character at i, which is no whitespace.
    int WortAnfang(int i) const
    {
        const int leer = FVorigesLeer[size_t(Suchen(i).J)];
        return leer < 0 ? 0 : Position(leer) + 1;
    }
    int WortEnde(int i) const
    {
        const TStelle s = Suchen(i);
        const int leer = FNaechstesLeer[size_t(s.Off < Luecke(s.J) ? s.J : s.J + 1)];
        return leer == N ? Laenge() - 1 : Position(leer) - 1;
    }
    // TextOhneMarken of a part of a word. Read from its first character on, the marks of that
    // part are the marks of the whole text unless it begins inside one or ends on an opening
    // "%", so the typed characters that are text in the whole text are the answer.
    QString WortOhneMarken(int anfang, int laenge) const
    {
        if (laenge <= 0)
            return {};
        const TStelle a = Suchen(anfang);
        const TStelle e = Suchen(anfang + laenge - 1);
        const bool endeGetippt = e.Off == Luecke(e.J);
        const int bis = endeGetippt ? e.J + 1 : e.J; // typed characters a.J up to bis - 1
        if (Zustand(anfang) == TMarkenZustand::Innen || Zustand(anfang + laenge - 1) == TMarkenZustand::Oeffnend
            || FNaechstesLeer[size_t(a.J)] < bis) {
            QString teil;
            teil.reserve(laenge);
            for (int i = anfang; i < anfang + laenge; ++i)
                teil.append(At(i));
            return TextOhneMarken(teil);
        }
        QString text;
        for (int j = a.J; j < bis; ++j)
            if (FGetippt[size_t(j)].Zustand == TMarkenZustand::Text)
                text.append(QChar(FGetippt[size_t(j)].Zeichen));
        return text;
    }
    void Hervorheben(int anfang, int laenge)
    {
        if (laenge <= 0)
            return;
        const TStelle a = Suchen(anfang);
        const TStelle e = Suchen(anfang + laenge - 1);
        for (int j = a.J; j <= e.J; ++j) {
            const int von = j == a.J ? a.Off : 0;
            const int bis = j == e.J ? std::min(e.Off + 1, Luecke(j)) : Luecke(j);
            if (von == 0 && bis == Luecke(j) && bis > 0) {
                FLuecken.at(j).GanzHervorgehobenBis = FZeit;
            } else {
                for (int k = von; k < bis; ++k)
                    FLuecken.at(j).Zeichen[size_t(k)].Hervorgehoben = true;
            }
            if (j < N && (j < e.J || e.Off == Luecke(j)))
                FGetippt[size_t(j)].Hervorgehoben = true;
        }
    }
    QString Text() const
    {
        QString text;
        text.reserve(Laenge());
        for (int j = 0; j <= N; ++j) {
            if (Luecke(j) > 0)
                for (const TEingefuegt& z : FLuecken.at(j).Zeichen)
                    text.append(QChar(z.Zeichen));
            if (j < N)
                text.append(QChar(FGetippt[size_t(j)].Zeichen));
        }
        return text;
    }
    QList<TTextBereich> Hervorhebungen() const
    {
        std::vector<bool> markiert;
        markiert.reserve(size_t(Laenge()));
        for (int j = 0; j <= N; ++j) {
            if (Luecke(j) > 0) {
                const TLuecke& luecke = FLuecken.at(j);
                for (const TEingefuegt& z : luecke.Zeichen)
                    markiert.push_back(z.Hervorgehoben || z.Zeit <= luecke.GanzHervorgehobenBis);
            }
            if (j < N)
                markiert.push_back(FGetippt[size_t(j)].Hervorgehoben);
        }
        return Bereiche(markiert);
    }

private:
    struct TGetippt {
        char16_t Zeichen;
        TMarkenZustand Zustand;
        bool Hervorgehoben;
    };
    struct TEingefuegt {
        char16_t Zeichen;
        TMarkenZustand Zustand;
        bool Hervorgehoben;
        quint32 Zeit; // of its insertion
    };
    struct TLuecke {
        std::deque<TEingefuegt> Zeichen;
        // A highlight of the whole gap takes in what was put in up to then: one step, however
        // many marks the gap holds.
        quint32 GanzHervorgehobenBis = 0;
    };
    // A position as gap J and place Off in it; Off equal to the gap's length is typed
    // character J (the end of the text for J = N).
    struct TStelle {
        int J = 0;
        int Off = 0;
        int Pos = -1;
    };

    const int N; // typed characters
    std::vector<TGetippt> FGetippt;
    std::vector<int> FVorigesLeer;   // last typed whitespace in front of j, or -1
    std::vector<int> FNaechstesLeer; // first typed whitespace from j on, or N
    std::vector<int> FNaechsterText; // first typed character from j on that is no mark, or N
    std::vector<int> FLueckenLaengen;
    std::unordered_map<int, TLuecke> FLuecken; // the gaps that hold something
    TSummenBaum FEinheiten;                    // per j its gap and typed character
    int FLaenge;
    quint32 FZeit = 0;
    // The last position read: the comparison reads one character after the other.
    mutable TStelle FZeiger;

    int Luecke(int j) const { return FLueckenLaengen[size_t(j)]; }
    int Position(int j) const { return FEinheiten.Vor(j) + Luecke(j); }
    TStelle Suchen(int i) const
    {
        const auto [j, off] = FEinheiten.Suchen(i);
        return {j, off, i};
    }
    TStelle Gehen(int i) const
    {
        if (FZeiger.Pos >= 0 && i == FZeiger.Pos + 1) {
            ++FZeiger.Pos;
            if (++FZeiger.Off > Luecke(FZeiger.J)) {
                ++FZeiger.J;
                FZeiger.Off = 0;
            }
        } else if (i != FZeiger.Pos) {
            FZeiger = Suchen(i);
        }
        return FZeiger;
    }
    QChar Zeichen(TStelle s) const
    {
        return QChar(s.Off < Luecke(s.J) ? FLuecken.at(s.J).Zeichen[size_t(s.Off)].Zeichen
                                         : FGetippt[size_t(s.J)].Zeichen);
    }
};

struct TWort {
    QString Text;
    int Pos = 0; // 1-based
};

// The n-th word (n >= 1) from the 1-based position on, as its 0-based first character and the
// position behind it; none (both 0) when there is none. WortEnde gives the last character of
// the word that begins at a position.
template <typename Text, typename Ende>
TTextBereich NtesWort(const Text& text, int laenge, int position, int n, Ende wortEnde)
{
    int i = std::max(position, 1) - 1;
    TTextBereich wort;
    for (int k = 0; k < n; ++k) {
        while (i < laenge && IstLeerzeichen(text.At(i)))
            ++i;
        if (i >= laenge)
            return {};
        const int anfang = i;
        i = wortEnde(anfang) + 1;
        wort = {anfang, i - anfang};
    }
    return wort;
}

// Read access of the template in the shape of TArbeitsText.
struct TVorlagenText {
    const QString& T;
    QChar At(int i) const { return T.at(i); }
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
    TWort KWort(TTextBereich b) const { return {K.WortOhneMarken(b.Start, b.Laenge), b.Laenge > 0 ? b.Start + 1 : 0}; }
    TWort VWort(TTextBereich b) const { return {V.mid(b.Start, b.Laenge), b.Laenge > 0 ? b.Start + 1 : 0}; }
    int VWortEnde(int i) const
    {
        while (i < VL - 1 && !IstLeerzeichen(V.at(i + 1)))
            ++i;
        return i;
    }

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
        // From outside a mark the marks in a row are what the text knows as marks: passed in
        // one step, however many the run has put there.
        const TMarkenZustand zustand = K.Zustand(KPos - 1);
        if (zustand == TMarkenZustand::Text)
            return true;
        if (zustand == TMarkenZustand::Oeffnend) {
            KPos = K.NaechsterText(KPos - 1) + 1;
            return KPos <= KL;
        }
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
        const int p = sel.Start;
        if (p >= laenge)
            return;
        const int gemerkt = sel.Laenge;
        if (IstLeerzeichen(nr == 1 ? K.At(p) : V.at(p))) {
            sel = {p, 1};
        } else if (nr == 1) {
            const int anfang = K.WortAnfang(p);
            sel = {anfang, K.WortEnde(p) - anfang + 1};
        } else {
            int anfang = p;
            while (anfang > 0 && !IstLeerzeichen(V.at(anfang - 1)))
                --anfang;
            sel = {anfang, VWortEnde(p) - anfang + 1};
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
        const auto vEnde = [this](int i) { return VWortEnde(i); };
        Vw[2] = VWort(NtesWort(vorlage, VL, VPos, 1, vEnde));
        if (!Vw[2].Text.isEmpty()) {
            // The selected word without the characters up to U+0020 at its ends.
            int anfang = KSel.Start;
            int ende = KSel.Start + KSel.Laenge;
            while (anfang < ende && K.At(anfang).unicode() <= 0x20)
                ++anfang;
            while (ende > anfang && K.At(ende - 1).unicode() <= 0x20)
                --ende;
            Kw[1] = {K.WortOhneMarken(anfang, ende - anfang), KSel.Start + 1};
            for (int n = 1; n <= 2; ++n)
                Kw[n + 1] = KWort(NtesWort(K, KL, KPos, n, [this](int i) { return K.WortEnde(i); }));
            Vw[1] = {Getrimmt(V.mid(VSel.Start, VSel.Laenge)), VSel.Start + 1};
            Vw[3] = VWort(NtesWort(vorlage, VL, VPos, 2, vEnde));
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
