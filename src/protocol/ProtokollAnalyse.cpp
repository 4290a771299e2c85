#include "protocol/ProtokollAnalyse.h"

#include "platform/Zeilenumbrueche.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QList>
#include <algorithm>
#include <charconv>

namespace Protokoll {
namespace {

constexpr QChar Leer = QLatin1Char(' ');

// Start index of the last field, or -1 when the line has no field.
qsizetype LetztesFeldStart(QStringView zeile)
{
    qsizetype ende = zeile.size();
    while (ende > 0 && zeile[ende - 1] == Leer)
        --ende;
    if (ende == 0)
        return -1;
    qsizetype start = ende;
    while (start > 0 && zeile[start - 1] != Leer)
        --start;
    return start;
}

QStringView LetztesFeld(QStringView zeile)
{
    const qsizetype start = LetztesFeldStart(zeile);
    if (start < 0)
        return {};
    qsizetype ende = start;
    while (ende < zeile.size() && zeile[ende] != Leer)
        ++ende;
    return zeile.mid(start, ende - start);
}

// Length of the first field (the pair, word or block label of an aligned line).
qsizetype ErstesFeldLaenge(QStringView zeile)
{
    qsizetype start = 0;
    while (start < zeile.size() && zeile[start] == Leer)
        ++start;
    qsizetype ende = start;
    while (ende < zeile.size() && zeile[ende] != Leer)
        ++ende;
    return ende - start;
}

// A line's time; anything that is no whole number counts 0.
qint64 Zeit(QStringView zeile)
{
    bool ok = false;
    const qint64 wert = LetztesFeld(zeile).toLongLong(&ok);
    return ok ? wert : 0;
}

QChar ZeichenAn(QStringView s, qsizetype i) { return (i >= 0 && i < s.size()) ? s[i] : QChar(); }

} // namespace

// Outside the line, as ZeichenAn, a NUL.
constexpr char16_t KeinZeichen[1] = {0};

QStringView TasteAb(QStringView s, qsizetype i)
{
    if (i < 0 || i >= s.size())
        return QStringView(KeinZeichen, 1);
    return s.mid(i, ZeichenAn(s, i).isHighSurrogate() && ZeichenAn(s, i + 1).isLowSurrogate() ? 2 : 1);
}

QStringView TasteBis(QStringView s, qsizetype i)
{
    if (i < 0 || i >= s.size())
        return QStringView(KeinZeichen, 1);
    return ZeichenAn(s, i).isLowSurrogate() && ZeichenAn(s, i - 1).isHighSurrogate() ? s.mid(i - 1, 2) : s.mid(i, 1);
}

namespace {

bool IstKlammer(QChar c) { return c == QLatin1Char('[') || c == QLatin1Char(']'); }

// The second key of a converted key line: the last character of the pair before its closing
// double quote is a single character unless it is a bracket that belongs to a name.
bool ZweiteTasteEinzelzeichen(QStringView zeile)
{
    const qsizetype paarLaenge = ErstesFeldLaenge(zeile);
    return !IstKlammer(ZeichenAn(zeile, paarLaenge - 2)) || ZeichenAn(zeile, paarLaenge - 3) == QLatin1Char('-');
}

// A value as QString::number writes it, without a string of its own.
class Zahl {
public:
    explicit Zahl(qint64 wert)
    {
        char puffer[24];
        char* ende = std::to_chars(puffer, puffer + sizeof puffer, wert).ptr;
        FLaenge = ende - puffer;
        std::copy(puffer, ende, FZeichen);
    }
    QStringView Text() const { return QStringView(FZeichen, FLaenge); }

private:
    char16_t FZeichen[24];
    qsizetype FLaenge;
};

// The name of a control key, or null for any other character.
const QString* TastenName(QChar c)
{
    for (const ResConst::TastenName& n : ResConst::TastenNamen)
        if (n.Zeichen == c)
            return &n.Name;
    return nullptr;
}

// The length of the first column of a key line once its control keys are named. The names hold
// none of the four control characters, so naming character by character gives what replacing
// one key after the other gives.
qsizetype BenannteLaenge(QStringView links)
{
    qsizetype laenge = links.size();
    for (QChar c : links)
        if (const QString* name = TastenName(c))
            laenge += name->size() - 1;
    return laenge;
}

// The widths of aligned lines: the times right-aligned in one slot, at least two blanks after
// the longest first column.
struct Ausrichtung {
    qsizetype Spalte1 = 0;
    qsizetype Spalte2 = 0;
    void Nehmen(qsizetype links, qsizetype rechts)
    {
        Spalte1 = std::max(Spalte1, links);
        Spalte2 = std::max(Spalte2, rechts);
    }
    qsizetype Breite() const { return Spalte1 + Spalte2 + 2; }
    // The 1-based column of the slot.
    int MsPos(bool leer) const { return leer ? 1 : int(Spalte1 + 3); }
};

// One aligned line of the given width, built in place: the first column (its control keys
// named when benennen), blanks, the time at the end.
QString AusgerichteteZeile(QStringView links, bool benennen, QStringView rechts, qsizetype breite)
{
    QString z(breite, Qt::Uninitialized);
    QChar* d = z.data();
    if (benennen) {
        for (QChar c : links) {
            if (const QString* name = TastenName(c))
                d = std::copy(name->cbegin(), name->cend(), d);
            else
                *d++ = c;
        }
    } else {
        d = std::copy(links.begin(), links.end(), d);
    }
    QChar* zeit = z.data() + breite - rechts.size();
    std::fill(d, zeit, Leer);
    std::copy(rechts.begin(), rechts.end(), zeit);
    return z;
}

// First column and time of aligned lines, the time as a number.
struct Eintrag {
    QStringView Links;
    qint64 Zeit;
};

// Aligns the entries into lines of equal length; returns the 1-based column of the time slot.
int Ausrichten(const QList<Eintrag>& eintraege, QStringList& zeilen)
{
    Ausrichtung a;
    for (const Eintrag& e : eintraege)
        a.Nehmen(e.Links.size(), Zahl(e.Zeit).Text().size());
    QStringList neu;
    neu.reserve(eintraege.size());
    for (const Eintrag& e : eintraege)
        neu << AusgerichteteZeile(e.Links, false, Zahl(e.Zeit).Text(), a.Breite());
    zeilen = std::move(neu);
    return a.MsPos(eintraege.isEmpty());
}

// A key line split into the pair part and its time.
struct TastenTeile {
    QStringView Links;
    QStringView Rechts;
    bool Benennen = false;
};

TastenTeile TastenZerlegen(QStringView zeile)
{
    const qsizetype p = LetztesFeldStart(zeile);
    // No time at all: the line stays as it is, with an empty time.
    if (p < 0)
        return {zeile, {}, false};
    // The blank before the time separates; a typed blank lies inside the pair part.
    return {zeile.left(std::max<qsizetype>(p - 1, 0)), LetztesFeld(zeile), true};
}

void TastenBenennen(ProtokollListen& listen)
{
    // Two passes over the lines as views: first the widths, then each aligned line built once.
    Ausrichtung a;
    for (const QString& zeile : std::as_const(listen.Tasten)) {
        const TastenTeile t = TastenZerlegen(zeile);
        a.Nehmen(t.Benennen ? BenannteLaenge(t.Links) : t.Links.size(), t.Rechts.size());
    }
    QStringList zeilen;
    zeilen.reserve(listen.Tasten.size());
    for (const QString& zeile : std::as_const(listen.Tasten)) {
        const TastenTeile t = TastenZerlegen(zeile);
        zeilen << AusgerichteteZeile(t.Links, t.Benennen, t.Rechts, a.Breite());
    }
    listen.TastenMsPos = a.MsPos(listen.Tasten.isEmpty());
    listen.Tasten = std::move(zeilen);
}

void WoerterBilden(ProtokollListen& listen)
{
    // The letters of all words in one string, each word as its start, length and time.
    struct Wort {
        qsizetype Start;
        qsizetype Laenge;
        qint64 Zeit;
    };
    QList<Wort> woerter;
    QString buchstaben;
    buchstaben.reserve(listen.Tasten.size() + 1);
    qsizetype start = 0;
    qint64 summe = 0;
    qint64 letzte = 0;
    const auto abschliessen = [&] {
        if (buchstaben.size() > start)
            woerter << Wort{start, buchstaben.size() - start, summe - letzte};
        start = buchstaben.size();
        summe = 0;
        letzte = 0;
    };
    const auto taste = [&](bool einzelzeichen, QStringView zeichen, qint64 zeit) {
        if (einzelzeichen) {
            buchstaben += zeichen;
            letzte = zeit;
            summe += zeit;
        } else {
            abschliessen();
        }
    };
    for (const QString& zeile : std::as_const(listen.Tasten))
        taste(IstEinzelzeichen(zeile), TasteAb(zeile, 1), Zeit(zeile));
    if (!listen.Tasten.isEmpty()) {
        const QString& letzteZeile = listen.Tasten.constLast();
        taste(ZweiteTasteEinzelzeichen(letzteZeile), TasteBis(letzteZeile, ErstesFeldLaenge(letzteZeile) - 2),
              Zeit(letzteZeile));
        abschliessen();
    }
    QList<Eintrag> eintraege;
    eintraege.reserve(woerter.size());
    for (const Wort& w : std::as_const(woerter))
        eintraege << Eintrag{QStringView(buchstaben).mid(w.Start, w.Laenge), w.Zeit};
    listen.WoerterMsPos = Ausrichten(eintraege, listen.Woerter);
}

int Stellen(qint64 zahl) { return int(Zahl(std::max<qint64>(zahl, 0)).Text().size()); }

void BloeckeBilden(ProtokollListen& listen, int n)
{
    struct Block {
        int Anzahl;
        qint64 Summe;
    };
    QList<Block> bloecke;
    qint64 eingaben = 0;
    int anzahl = 1;
    qint64 summe = 0;
    for (const QString& zeile : std::as_const(listen.Tasten)) {
        if (IstEingabetaste(zeile)) {
            ++eingaben;
            if (anzahl == n) {
                // The Enter key that closes a block; its interval belongs to no block.
                bloecke << Block{anzahl, summe};
                summe = 0;
                anzahl = 1;
                continue;
            }
            ++anzahl;
        }
        summe += Zeit(zeile);
    }
    if (!listen.Tasten.isEmpty() && summe > 0)
        bloecke << Block{anzahl, summe};

    listen.BlockNumBreite = Stellen(std::max<qint64>((2 + eingaben) / n, bloecke.size()));
    const QString muster = ResConst::Text(65114);
    QStringList marken;
    marken.reserve(bloecke.size());
    for (qsizetype i = 0; i < bloecke.size(); ++i) {
        const QString nummer = QStringLiteral("%1").arg(i + 1, listen.BlockNumBreite, 10, QLatin1Char('0'));
        // The label pattern ends with a blank that is no part of the first column.
        marken << Formatieren::Format(muster, {nummer, bloecke[i].Anzahl}).trimmed();
    }
    QList<Eintrag> eintraege;
    eintraege.reserve(bloecke.size());
    for (qsizetype i = 0; i < bloecke.size(); ++i)
        eintraege << Eintrag{marken.at(i), bloecke[i].Summe};
    listen.BloeckeMsPos = Ausrichten(eintraege, listen.Bloecke);
}

} // namespace

QStringList Zeilen(const QString& text)
{
    QString s = NurCr(text);
    if (s.isEmpty())
        return {};
    if (s.endsWith(QLatin1Char('\r')))
        s.chop(1);
    return s.split(QLatin1Char('\r'));
}

QStringList Felder(QStringView zeile)
{
    QStringList felder;
    for (QStringView f : zeile.split(Leer, Qt::SkipEmptyParts))
        felder << f.toString();
    return felder;
}

bool IstEinzelzeichen(QStringView zeile)
{
    return !IstKlammer(ZeichenAn(zeile, 1)) || ZeichenAn(zeile, 2) == QLatin1Char('-');
}

bool IstEingabetaste(QStringView zeile)
{
    return !IstEinzelzeichen(zeile) && zeile.indexOf(ResConst::TastenNamen[2].Name) == 1;
}

void SteuerzeichenInTextUmwandeln(ProtokollListen& listen, bool alleS, int blockMaxEingabeNum)
{
    if (alleS) {
        TastenBenennen(listen);
        WoerterBilden(listen);
    }
    BloeckeBilden(listen, std::max(blockMaxEingabeNum, 1));
}

qint64 Durchschnitt(const QStringList& liste)
{
    if (liste.size() < 2)
        return 0;
    // Times are 32-bit unsigned: sum and average need 64 bits.
    qint64 summe = 0;
    for (const QString& zeile : liste)
        summe += Zeit(zeile);
    return summe / liste.size();
}

QStringList DurchschnittZeilen(const ProtokollListen& listen, int blockMaxEingabeNum)
{
    using Formatieren::Format;
    using Formatieren::GanzzahlGruppiert;
    return {Format(ResConst::Text(65120), {GanzzahlGruppiert(Durchschnitt(listen.Tasten))}),
            Format(ResConst::Text(65121), {GanzzahlGruppiert(Durchschnitt(listen.Woerter))}),
            Format(ResConst::Text(65122), {blockMaxEingabeNum, GanzzahlGruppiert(Durchschnitt(listen.Bloecke))})};
}

int AuswertungSelStart(const QString& allgemeineInfos)
{
    const qsizetype i = NurCr(allgemeineInfos).lastIndexOf(QStringLiteral("\r "));
    return i < 0 ? 0 : int(i + 1);
}

QString AuswertungEinsetzen(const QString& allgemeineInfos, const QStringList& bericht)
{
    const int r = AuswertungSelStart(allgemeineInfos);
    QStringList zeilen;
    if (r == 0) {
        zeilen = Zeilen(allgemeineInfos);
        zeilen << QString();
    } else {
        // The earlier report goes from its first line on; the empty line before it stays.
        zeilen = Zeilen(NurCr(allgemeineInfos).left(r));
    }
    zeilen << bericht;
    return zeilen.join(QLatin1Char('\r'));
}

} // namespace Protokoll
