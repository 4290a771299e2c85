#include "Rtf.h"

#include "Windows1252.h"
#include "platform/ZahlenLesen.h"

#include <QStringDecoder>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

enum class Art : quint8 {
    Absatz,          // \par
    Seite,           // \page \sect: end the paragraph unless it is still empty
    Reihe,           // \row: ends the row's last cell and the paragraph
    Zeile,           // \line
    Zelle,           // \cell
    Zeichen,         // a word that stands for one character
    Unicode,         // \uN
    UnicodeSprung,   // \ucN
    Bin,             // \binN
    CodeSeite,       // \ansicpgN
    FesteSeite,      // \ansi \mac \pc \pca: the code page is in the table
    Ueberspringen,   // a destination whose text is not part of the document's text
    Schrifttabelle,  // \fonttbl: skipped as text, read for the fonts' code pages
    Schrift,         // \fN
    Zeichensatz,     // \fcharsetN in the font table
    SchriftCpg,      // \cpgN in the font table
    StandardSchrift, // \deffN
    Schlicht,        // \plain: back to the default font
};

struct Wort {
    Art Typ;
    int Wert = 0; // the character, or the code page
};

const std::unordered_map<std::string_view, Wort>& Woerter()
{
    static const std::unordered_map<std::string_view, Wort> woerter = [] {
        std::unordered_map<std::string_view, Wort> w = {
            {"par", {Art::Absatz}},
            {"sect", {Art::Seite}},
            {"page", {Art::Seite}},
            {"row", {Art::Reihe}},
            {"nestrow", {Art::Reihe}},
            {"line", {Art::Zeile}},
            {"cell", {Art::Zelle}},
            {"nestcell", {Art::Zelle}},
            {"tab", {Art::Zeichen, '\t'}},
            {"emdash", {Art::Zeichen, 0x2014}},
            {"endash", {Art::Zeichen, 0x2013}},
            {"emspace", {Art::Zeichen, 0x2003}},
            {"enspace", {Art::Zeichen, 0x2002}},
            {"qmspace", {Art::Zeichen, 0x2005}},
            {"bullet", {Art::Zeichen, 0x2022}},
            {"lquote", {Art::Zeichen, 0x2018}},
            {"rquote", {Art::Zeichen, 0x2019}},
            {"ldblquote", {Art::Zeichen, 0x201C}},
            {"rdblquote", {Art::Zeichen, 0x201D}},
            {"zwj", {Art::Zeichen, 0x200D}},
            {"zwnj", {Art::Zeichen, 0x200C}},
            {"ltrmark", {Art::Zeichen, 0x200E}},
            {"rtlmark", {Art::Zeichen, 0x200F}},
            {"u", {Art::Unicode}},
            {"uc", {Art::UnicodeSprung}},
            {"bin", {Art::Bin}},
            {"ansicpg", {Art::CodeSeite}},
            {"ansi", {Art::FesteSeite, 1252}},
            {"mac", {Art::FesteSeite, 10000}},
            {"pc", {Art::FesteSeite, 437}},
            {"pca", {Art::FesteSeite, 850}},
            {"fonttbl", {Art::Schrifttabelle}},
            {"f", {Art::Schrift}},
            {"fcharset", {Art::Zeichensatz}},
            {"cpg", {Art::SchriftCpg}},
            {"deff", {Art::StandardSchrift}},
            {"plain", {Art::Schlicht}},
        };
        for (const char* ziel : {"colortbl",
                                 "stylesheet",
                                 "info",
                                 "pict",
                                 "object",
                                 "fldinst",
                                 "header",
                                 "headerl",
                                 "headerr",
                                 "headerf",
                                 "footer",
                                 "footerl",
                                 "footerr",
                                 "footerf",
                                 "footnote",
                                 "annotation",
                                 "listtext",
                                 "pntext",
                                 "pntxta",
                                 "pntxtb",
                                 "listtable",
                                 "listoverridetable",
                                 "revtbl",
                                 "rsidtbl",
                                 "filetbl",
                                 "themedata",
                                 "colorschememapping",
                                 "datastore",
                                 "latentstyles",
                                 "xmlnstbl",
                                 "generator",
                                 "bkmkstart",
                                 "bkmkend",
                                 "xe",
                                 "tc",
                                 "txe",
                                 "rxe",
                                 "do",
                                 "nonshppict",
                                 "shpinst",
                                 "objdata",
                                 "private",
                                 "template",
                                 "userprops",
                                 "pgdsctbl",
                                 "mmathPr",
                                 "nonesttables"})
            w.emplace(ziel, Wort{Art::Ueberspringen});
        return w;
    }();
    return woerter;
}

bool IstBuchstabe(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IstZiffer(char c) { return c >= '0' && c <= '9'; }
using Formatieren::HexZiffer;

struct Gruppe {
    bool Ueberspringen = false;
    bool Schrifttabelle = false; // inside the font table
    quint8 Uc = 1;               // characters that follow \uN as its fallback
    int CodeSeite = 1252;        // of the bytes of the text: the current font's or the document's
};

// The code page of a font's character set (\fcharsetN); 0 for the document's own.
int ZeichensatzSeite(long long zeichensatz)
{
    switch (zeichensatz) {
    case 0: return 1252; // ANSI: Western, whatever the document's code page
    case 2: return 1252; // symbol fonts: their bytes as they are
    case 77: return 10000;
    case 128: return 932;
    case 129: return 949;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0;
    }
}

// Whether the byte starts a two-byte character in the code page.
bool IstLeitByte(int seite, unsigned char b)
{
    switch (seite) {
    case 932:
    case 10001: return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 936:
    case 949:
    case 950:
    case 10002:
    case 10003:
    case 10008: return b >= 0x81 && b <= 0xFE;
    default: return false;
    }
}

// The decoder's name of a code page; the Mac ones of East Asia are close enough to the
// Windows ones to be read with them.
QByteArray DecoderName(int seite)
{
    switch (seite) {
    case 10000: return "macintosh";
    case 10001: return "windows-932";
    case 10002: return "windows-950";
    case 10003: return "windows-949";
    case 10006: return "x-mac-greek";
    case 10007: return "x-mac-cyrillic";
    case 10008: return "windows-936";
    case 10029: return "x-mac-centraleurroman";
    case 10081: return "x-mac-turkish";
    case 437:
    case 850:
    case 852:
    case 866: return "IBM" + QByteArray::number(seite);
    default: return "windows-" + QByteArray::number(seite);
    }
}

struct SchriftEintrag {
    int Zeichensatz = -1;
    int Cpg = 0;
};

class Leser {
public:
    explicit Leser(const QByteArray& rtf) : FP(rtf.constData()), FEnde(rtf.constData() + rtf.size())
    {
        FText.reserve(rtf.size() / 2); // grows at most once: the text is never longer than the input
    }

    RtfLeseErgebnis Lesen();

private:
    void Kontrolle();
    void Steuerwort(std::string_view wort, bool mitWert, long long wert);
    void Schreiben(QChar c);
    void Absatz();
    void AnsiAusgeben();
    void AnsiByte(char b);
    bool ZweitesByteFolgt(char b) const { return FLeitByteOffen && static_cast<unsigned char>(b) >= 0x40 && b != 0x7F; }
    int GeprueftSeite(int seite);
    void SeiteWechseln(int seite);
    int SchriftSeite(long long schrift) const;
    void SchriftTabellenWort(Art typ, bool mitWert, long long wert);
    bool Ueberspringt() const { return FAkt.Ueberspringen || FZuTief > 0; }
    // One character of the document: either skipped as a \uN fallback or kept.
    bool FallbackVerbrauchen()
    {
        if (FUcRest == 0)
            return false;
        --FUcRest;
        return true;
    }

    const char* FP;
    const char* const FEnde;
    QString FText;
    std::vector<Gruppe> FStapel;
    Gruppe FAkt;
    int FZuTief = 0;             // open groups beyond RtfMaxTiefe
    int FUcRest = 0;             // fallback characters still to skip
    bool FZielFolgt = false;     // after \*: the next word names a destination to skip
    bool FAbsatzOffen = false;   // a paragraph ended; its break is written when more text follows
    qsizetype FZellTab = -1;     // position after the tab of the last \cell
    QByteArray FAnsi;            // code-page bytes not yet decoded, in FAkt.CodeSeite
    bool FLeitByteOffen = false; // FAnsi ends in the first byte of a two-byte character
    int FDokumentSeite = 1252;   // \ansicpgN
    long long FStandardSchrift = 0;
    std::unordered_map<long long, SchriftEintrag> FSchriften;
    long long FTabellenSchrift = -1;                  // the font-table entry being read
    std::unordered_map<int, QStringDecoder> FDecoder; // for code pages other than 1252
    std::unordered_map<int, bool> FBekannt;           // whether a code page can be decoded
    QString FFehler;
};

RtfLeseErgebnis Leser::Lesen()
{
    RtfLeseErgebnis e;
    const std::string_view kopf("{\\rtf");
    if (FEnde - FP < qsizetype(kopf.size()) || std::string_view(FP, kopf.size()) != kopf)
        FFehler = QStringLiteral("Die Datei ist keine RTF-Datei.");
    // Text before the document's first brace belongs to no document.
    while (FP < FEnde && *FP != '{')
        ++FP;
    while (FP < FEnde) {
        const char c = *FP;
        switch (c) {
        case '{':
            ++FP;
            FUcRest = 0;
            FZielFolgt = false;
            if (FZuTief > 0 || int(FStapel.size()) >= RtfMaxTiefe) {
                ++FZuTief;
                FFehler = QStringLiteral("Die RTF-Datei ist zu tief verschachtelt.");
            } else {
                FStapel.push_back(FAkt);
            }
            break;
        case '}':
            ++FP;
            FUcRest = 0;
            FZielFolgt = false;
            if (FZuTief > 0) {
                --FZuTief;
                break;
            }
            AnsiAusgeben();
            if (FAkt.Schrifttabelle && !FStapel.back().Schrifttabelle) {
                // The table is read: text without a font of its own is in the default font.
                FStapel.back().CodeSeite = SchriftSeite(FStandardSchrift);
            }
            FAkt = FStapel.back();
            FStapel.pop_back();
            if (FStapel.empty())
                FP = FEnde; // the document's group is closed: what follows is not read
            break;
        case '\\':
            ++FP;
            Kontrolle();
            break;
        case '\r':
        case '\n': ++FP; break;
        default:
            if (Ueberspringt()) {
                // Skipped groups (pictures) can be large: hurry to the next special byte.
                while (FP < FEnde && *FP != '{' && *FP != '}' && *FP != '\\')
                    ++FP;
                break;
            }
            if (FallbackVerbrauchen()) {
                ++FP;
                break;
            }
            if (static_cast<unsigned char>(c) >= 0x80 || ZweitesByteFolgt(c)) {
                AnsiByte(c);
                ++FP;
                break;
            }
            if (c == '\t' || c >= 0x20) {
                // A run of plain text in one go.
                const char* anfang = FP;
                while (FP < FEnde && *FP >= 0x20 && *FP != '{' && *FP != '}' && *FP != '\\')
                    ++FP;
                if (FP == anfang)
                    ++FP; // the tab
                if (FAbsatzOffen || !FAnsi.isEmpty())
                    Schreiben(QChar(*anfang)), ++anfang;
                FText.append(QLatin1StringView(anfang, FP - anfang));
                break;
            }
            ++FP; // other control bytes carry no text
            break;
        }
    }
    AnsiAusgeben();
    if (FText.size() < FText.capacity() / 2)
        FText.squeeze(); // pictures made the guess far too big
    e.Text = std::move(FText);
    e.Fehler = FFehler;
    e.Unvollstaendig = !FStapel.empty();
    return e;
}

void Leser::Kontrolle()
{
    if (FP >= FEnde)
        return;
    const char c = *FP;
    if (IstBuchstabe(c)) {
        const char* anfang = FP;
        while (FP < FEnde && IstBuchstabe(*FP))
            ++FP;
        const std::string_view wort(anfang, std::min<qsizetype>(FP - anfang, 32));
        bool mitWert = false;
        bool negativ = false;
        long long wert = 0;
        if (FP < FEnde && *FP == '-' && FP + 1 < FEnde && IstZiffer(FP[1])) {
            negativ = true;
            ++FP;
        }
        while (FP < FEnde && IstZiffer(*FP)) {
            mitWert = true;
            if (wert < (1LL << 40))
                wert = wert * 10 + (*FP - '0');
            ++FP;
        }
        if (negativ)
            wert = -wert;
        if (FP < FEnde && *FP == ' ')
            ++FP;
        Steuerwort(wort, mitWert, wert);
        return;
    }
    ++FP;
    if (c == '*') {
        FZielFolgt = true;
        return;
    }
    FZielFolgt = false;
    if (c == '\'') {
        int wert = 0;
        int stellen = 0;
        while (stellen < 2 && FP < FEnde && HexZiffer(*FP) >= 0) {
            wert = wert * 16 + HexZiffer(*FP);
            ++FP;
            ++stellen;
        }
        if (stellen < 2 || Ueberspringt() || FallbackVerbrauchen())
            return; // broken hex escapes carry no character
        AnsiByte(char(wert));
        return;
    }
    if (c == '\r' || c == '\n') {
        if (!Ueberspringt())
            Absatz();
        return;
    }
    if (Ueberspringt() || FallbackVerbrauchen())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        if (ZweitesByteFolgt(c))
            AnsiByte(c); // the second byte of a two-byte character may be one of these
        else
            Schreiben(QLatin1Char(c));
        break;
    case '~': Schreiben(QChar(0x00A0)); break;
    case '_': Schreiben(QChar(0x2011)); break;
    default: // \- optional hyphen, \| \: index marks, unknown symbols
        break;
    }
}

void Leser::Steuerwort(std::string_view wort, bool mitWert, long long wert)
{
    const bool ziel = FZielFolgt;
    FZielFolgt = false;
    const auto& woerter = Woerter();
    const auto it = woerter.find(wort);
    const Wort* w = it == woerter.end() ? nullptr : &it->second;

    if (w && w->Typ == Art::Bin) {
        // Raw bytes follow; they may hold braces and backslashes, so they are stepped over
        // whole even in skipped groups. A count beyond the file's end ends the file.
        const long long n = mitWert && wert > 0 ? wert : 0;
        FP += std::min<long long>(n, FEnde - FP);
        return;
    }
    if (ziel || (w && w->Typ == Art::Ueberspringen)) {
        AnsiAusgeben();
        FAkt.Ueberspringen = true;
        FAkt.Schrifttabelle = false; // alternative names and the like inside an entry
        return;
    }
    if (w && w->Typ == Art::Schrifttabelle) {
        AnsiAusgeben();
        FAkt.Ueberspringen = true;
        FAkt.Schrifttabelle = true;
        return;
    }
    if (FAkt.Schrifttabelle) {
        if (w && FZuTief == 0)
            SchriftTabellenWort(w->Typ, mitWert, wert);
        return;
    }
    if (Ueberspringt())
        return;
    if (!w) {
        // Formatting words: not text, but each one counts as a fallback character.
        FallbackVerbrauchen();
        return;
    }
    switch (w->Typ) {
    case Art::UnicodeSprung: FAkt.Uc = quint8(std::clamp<long long>(wert, 0, 255)); break;
    case Art::CodeSeite:
    case Art::FesteSeite:
        if (w->Typ == Art::FesteSeite || mitWert) {
            FDokumentSeite =
                GeprueftSeite(w->Typ == Art::FesteSeite ? w->Wert : int(std::clamp<long long>(wert, 0, 65535)));
            SeiteWechseln(FDokumentSeite);
        }
        break;
    case Art::StandardSchrift:
        if (mitWert)
            FStandardSchrift = wert;
        break;
    default:
        if (FallbackVerbrauchen())
            break;
        switch (w->Typ) {
        case Art::Absatz: Absatz(); break;
        case Art::Seite:
            AnsiAusgeben();
            if (!FAbsatzOffen && !FText.isEmpty() && !FText.endsWith(QLatin1Char('\n')))
                Absatz();
            break;
        case Art::Reihe:
            AnsiAusgeben();
            if (FZellTab == FText.size())
                FText.chop(1); // the row's last cell needs no tab after it
            Absatz();
            break;
        case Art::Zeile:
            Schreiben(QLatin1Char('\r'));
            FText.append(QLatin1Char('\n'));
            break;
        case Art::Zelle:
            AnsiAusgeben();
            FAbsatzOffen = false; // the cell's end closes its last paragraph
            Schreiben(QLatin1Char('\t'));
            FZellTab = FText.size();
            break;
        case Art::Zeichen: Schreiben(QChar(char16_t(w->Wert))); break;
        case Art::Schrift:
            if (mitWert)
                SeiteWechseln(SchriftSeite(wert));
            break;
        case Art::Schlicht: SeiteWechseln(SchriftSeite(FStandardSchrift)); break;
        case Art::Unicode: {
            if (!mitWert)
                break;
            const int n = int(((wert % 65536) + 65536) % 65536);
            if (n != 0)
                Schreiben(QChar(char16_t(n)));
            FUcRest = FAkt.Uc;
            break;
        }
        default: break;
        }
    }
}

void Leser::Schreiben(QChar c)
{
    AnsiAusgeben();
    if (FAbsatzOffen) {
        FText.append(QLatin1StringView("\r\n"));
        FAbsatzOffen = false;
    }
    FText.append(c);
}

void Leser::Absatz()
{
    AnsiAusgeben();
    if (FAbsatzOffen)
        FText.append(QLatin1StringView("\r\n"));
    FAbsatzOffen = true;
}

void Leser::AnsiByte(char b)
{
    FLeitByteOffen = !FLeitByteOffen && IstLeitByte(FAkt.CodeSeite, static_cast<unsigned char>(b));
    FAnsi.append(b);
}

void Leser::AnsiAusgeben()
{
    FLeitByteOffen = false;
    if (FAnsi.isEmpty())
        return;
    QString s;
    if (FAkt.CodeSeite == 1252) {
        s = Windows1252::ZuText(FAnsi);
    } else {
        auto it = FDecoder.find(FAkt.CodeSeite);
        if (it == FDecoder.end())
            it = FDecoder.emplace(FAkt.CodeSeite, QStringDecoder(DecoderName(FAkt.CodeSeite).constData())).first;
        QStringDecoder& d = it->second;
        s = d.decode(FAnsi);
        d.resetState();
    }
    FAnsi.clear();
    if (s.isEmpty())
        return;
    if (FAbsatzOffen) {
        FText.append(QLatin1StringView("\r\n"));
        FAbsatzOffen = false;
    }
    FText.append(s);
}

// The code page itself when it can be decoded, else Windows-1252, the best guess.
int Leser::GeprueftSeite(int seite)
{
    if (seite == 1252 || seite <= 0)
        return 1252;
    auto it = FBekannt.find(seite);
    if (it == FBekannt.end())
        it = FBekannt.emplace(seite, QStringDecoder(DecoderName(seite).constData()).isValid()).first;
    return it->second ? seite : 1252;
}

void Leser::SeiteWechseln(int seite)
{
    if (seite == FAkt.CodeSeite)
        return;
    AnsiAusgeben(); // the bytes so far belong to the old one
    FAkt.CodeSeite = seite;
}

int Leser::SchriftSeite(long long schrift) const
{
    const auto it = FSchriften.find(schrift);
    if (it == FSchriften.end())
        return FDokumentSeite;
    const int seite = it->second.Cpg > 0 ? it->second.Cpg : ZeichensatzSeite(it->second.Zeichensatz);
    return seite > 0 ? seite : FDokumentSeite;
}

void Leser::SchriftTabellenWort(Art typ, bool mitWert, long long wert)
{
    if (!mitWert)
        return;
    switch (typ) {
    case Art::Schrift: FTabellenSchrift = wert; break;
    case Art::Zeichensatz:
        if (FTabellenSchrift >= 0)
            FSchriften[FTabellenSchrift].Zeichensatz = int(std::clamp<long long>(wert, 0, 255));
        break;
    case Art::SchriftCpg:
        if (FTabellenSchrift >= 0)
            FSchriften[FTabellenSchrift].Cpg = GeprueftSeite(int(std::clamp<long long>(wert, 0, 65535)));
        break;
    default: break;
    }
}

void RtfTextAnhaengen(QByteArray& aus, const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == '\\' || c == '{' || c == '}') {
            aus.append('\\').append(char(c));
        } else if (c == '\t') {
            aus.append("\\tab ");
        } else if (c >= 0x20 && c < 0x80) {
            aus.append(char(c));
        } else if (c == 0) {
            // A null character cannot stand in a document.
        } else if (const int b = Windows1252::Byte(c); b >= 0x80) {
            static const char hex[] = "0123456789abcdef";
            aus.append("\\'").append(hex[b >> 4]).append(hex[b & 15]);
        } else {
            // Signed 16-bit as RTF wants it, with "?" for readers without Unicode.
            aus.append("\\u").append(QByteArray::number(c >= 0x8000 ? int(c) - 65536 : int(c))).append('?');
        }
    }
}

} // namespace

RtfLeseErgebnis RtfLesen(const QByteArray& rtf) { return Leser(rtf).Lesen(); }

QByteArray TextZuRtf(const QString& text, const RtfSchrift* schrift)
{
    const RtfSchrift s = schrift ? *schrift : RtfSchrift{};
    QString name = s.Name.isEmpty() ? QStringLiteral("Arial") : s.Name;
    name.remove(QLatin1Char(';')); // it ends the font table entry

    QByteArray aus;
    aus.reserve(text.size() + 256);
    aus.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ");
    RtfTextAnhaengen(aus, name);
    aus.append(";}}\r\n{\\colortbl ;\\red")
        .append(QByteArray::number((s.Farbe >> 16) & 0xFF))
        .append("\\green")
        .append(QByteArray::number((s.Farbe >> 8) & 0xFF))
        .append("\\blue")
        .append(QByteArray::number(s.Farbe & 0xFF))
        .append(";}\r\n\\pard\\plain\\f0\\fs")
        .append(QByteArray::number(std::clamp(s.Groesse, 1, 1638) * 2))
        .append("\\cf1");
    if (s.Fett)
        aus.append("\\b");
    if (s.Kursiv)
        aus.append("\\i");
    if (s.Unterstrichen)
        aus.append("\\ul");
    if (s.Durchgestrichen)
        aus.append("\\strike");
    aus.append(' ');

    // Every line, the last one included, ends in \par; the reader drops the document's
    // final paragraph end, so "a" CR LF "b" comes back without a break after b.
    qsizetype anfang = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool ende = i == text.size();
        if (!ende && text.at(i) != QLatin1Char('\r') && text.at(i) != QLatin1Char('\n'))
            continue;
        RtfTextAnhaengen(aus, text.mid(anfang, i - anfang));
        aus.append("\\par\r\n");
        if (!ende && text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        anfang = i + 1;
    }
    aus.append("}\r\n");
    return aus;
}
