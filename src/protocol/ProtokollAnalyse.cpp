#include "protocol/ProtokollAnalyse.h"

#include "shared/Formatieren.h"
#include "shared/ResConst.h"
#include "shared/Zeilenumbrueche.h"

#include <QList>
#include <algorithm>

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

bool IstKlammer(QChar c) { return c == QLatin1Char('[') || c == QLatin1Char(']'); }

// The second key of a converted key line: the last character of the pair before its closing
// double quote is a single character unless it is a bracket that belongs to a name.
bool ZweiteTasteEinzelzeichen(QStringView zeile)
{
    const qsizetype paarLaenge = ErstesFeldLaenge(zeile);
    return !IstKlammer(ZeichenAn(zeile, paarLaenge - 2)) || ZeichenAn(zeile, paarLaenge - 3) == QLatin1Char('-');
}

struct Eintrag {
    QString Links;
    QString Rechts; // the time, as printed
};

// Aligns entries into lines of equal length with the times right-aligned in one slot, at least
// two blanks after the longest first column; returns the 1-based column of the slot.
int Ausrichten(const QList<Eintrag>& eintraege, QStringList& zeilen)
{
    qsizetype col1 = 0;
    qsizetype col2 = 0;
    for (const Eintrag& e : eintraege) {
        col1 = std::max(col1, e.Links.size());
        col2 = std::max(col2, e.Rechts.size());
    }
    zeilen.clear();
    zeilen.reserve(eintraege.size());
    const qsizetype breite = col1 + col2 + 2;
    for (const Eintrag& e : eintraege) {
        QString z;
        z.reserve(breite);
        z += e.Links;
        z += QString(breite - e.Links.size() - e.Rechts.size(), Leer);
        z += e.Rechts;
        zeilen << z;
    }
    return eintraege.isEmpty() ? 1 : int(col1 + 3);
}

void TastenBenennen(ProtokollListen& listen)
{
    QList<Eintrag> eintraege;
    eintraege.reserve(listen.Tasten.size());
    for (const QString& zeile : std::as_const(listen.Tasten)) {
        const qsizetype p = LetztesFeldStart(zeile);
        Eintrag e;
        if (p < 0) {
            // No time at all: the line stays as it is, with an empty time.
            e.Links = zeile;
        } else {
            // The blank before the time separates; a typed blank lies inside the pair part.
            e.Links = zeile.left(std::max<qsizetype>(p - 1, 0));
            for (const ResConst::TastenName& n : ResConst::TastenNamen)
                e.Links.replace(n.Zeichen, n.Name);
            e.Rechts = LetztesFeld(zeile).toString();
        }
        eintraege << e;
    }
    listen.TastenMsPos = Ausrichten(eintraege, listen.Tasten);
}

void WoerterBilden(ProtokollListen& listen)
{
    QList<Eintrag> eintraege;
    QString wort;
    qint64 summe = 0;
    qint64 letzte = 0;
    const auto abschliessen = [&] {
        if (!wort.isEmpty())
            eintraege << Eintrag{wort, QString::number(summe - letzte)};
        wort.clear();
        summe = 0;
        letzte = 0;
    };
    const auto taste = [&](bool einzelzeichen, QChar zeichen, qint64 zeit) {
        if (einzelzeichen) {
            wort += zeichen;
            letzte = zeit;
            summe += zeit;
        } else {
            abschliessen();
        }
    };
    for (const QString& zeile : std::as_const(listen.Tasten))
        taste(IstEinzelzeichen(zeile), ZeichenAn(zeile, 1), Zeit(zeile));
    if (!listen.Tasten.isEmpty()) {
        const QString& letzteZeile = listen.Tasten.constLast();
        taste(ZweiteTasteEinzelzeichen(letzteZeile), ZeichenAn(letzteZeile, ErstesFeldLaenge(letzteZeile) - 2),
              Zeit(letzteZeile));
        abschliessen();
    }
    listen.WoerterMsPos = Ausrichten(eintraege, listen.Woerter);
}

int Stellen(qint64 zahl) { return int(QString::number(std::max<qint64>(zahl, 0)).size()); }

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
    QList<Eintrag> eintraege;
    eintraege.reserve(bloecke.size());
    for (qsizetype i = 0; i < bloecke.size(); ++i) {
        const QString nummer = QStringLiteral("%1").arg(i + 1, listen.BlockNumBreite, 10, QLatin1Char('0'));
        // The label pattern ends with a blank that is no part of the first column.
        const QString marke = Formatieren::Format(muster, {nummer, bloecke[i].Anzahl}).trimmed();
        eintraege << Eintrag{marke, QString::number(bloecke[i].Summe)};
    }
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
