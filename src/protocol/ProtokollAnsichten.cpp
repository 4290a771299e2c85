#include "protocol/ProtokollAnsichten.h"

#include "shared/DatumsNamen.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <numeric>

namespace Protokoll {

QCollator ProtokollCollator()
{
    QCollator c(DatumsNamen::ProgrammLocale());
    c.setCaseSensitivity(Qt::CaseInsensitive);
    c.setNumericMode(false);
    c.setIgnorePunctuation(false); // the blank must weigh, before the digits
    return c;
}

namespace {
// Sorts long lists in two steps so that the collation keys, which lie scattered in memory, are
// not fetched again and again: every entry is first put into one of a few hundred buckets
// between sorted sample entries (the samples stay in the cache), then each bucket is sorted on
// its own. The order is the same as that of one std::sort with the same comparison.
template <typename T, typename Kleiner> void ProbenSortieren(QList<T>& liste, Kleiner kleiner)
{
    constexpr qsizetype Schwelle = 4096;
    constexpr qsizetype Proben = 256;
    if (liste.size() <= Schwelle) {
        std::sort(liste.begin(), liste.end(), kleiner);
        return;
    }
    QList<T> grenzen;
    grenzen.reserve(Proben);
    for (qsizetype i = 0; i < Proben; ++i)
        grenzen << liste.at(i * liste.size() / Proben);
    std::sort(grenzen.begin(), grenzen.end(), kleiner);
    QList<int> eimer(liste.size());
    QList<qsizetype> anfang(grenzen.size() + 2, 0);
    for (qsizetype i = 0; i < liste.size(); ++i) {
        eimer[i] = int(std::upper_bound(grenzen.cbegin(), grenzen.cend(), liste.at(i), kleiner) - grenzen.cbegin());
        ++anfang[eimer[i] + 1];
    }
    std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
    QList<T> geordnet(liste.size());
    QList<qsizetype> stelle = anfang;
    for (qsizetype i = 0; i < liste.size(); ++i)
        geordnet[stelle[eimer[i]]++] = liste.at(i);
    for (qsizetype e = 0; e + 1 < anfang.size(); ++e)
        std::sort(geordnet.begin() + anfang[e], geordnet.begin() + anfang[e + 1], kleiner);
    liste = std::move(geordnet);
}

QList<QCollatorSortKey> Schluessel(const QStringList& zeilen, const QCollator& collator)
{
    QList<QCollatorSortKey> schluessel;
    schluessel.reserve(zeilen.size());
    for (const QString& z : zeilen)
        schluessel << collator.sortKey(z);
    return schluessel;
}

// The rank of every text in collation order; texts that compare equal share their rank.
QList<qsizetype> Raenge(const QStringList& texte, const QCollator& collator)
{
    const QList<QCollatorSortKey> schluessel = Schluessel(texte, collator);
    QList<qsizetype> folge(texte.size());
    std::iota(folge.begin(), folge.end(), 0);
    ProbenSortieren(folge, [&](qsizetype a, qsizetype b) { return schluessel.at(a).compare(schluessel.at(b)) < 0; });
    QList<qsizetype> raenge(texte.size());
    qsizetype rang = 0;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        if (i > 0 && schluessel.at(folge.at(i - 1)).compare(schluessel.at(folge.at(i))) != 0)
            ++rang;
        raenge[folge.at(i)] = rang;
    }
    return raenge;
}
} // namespace

QStringList AnsichtBilden(const ProtokollListen& listen, TSortieren sortieren, const QCollator& collator)
{
    if (listen.Tasten.isEmpty())
        return {};
    const QStringList* liste = &listen.Tasten;
    int msPos = listen.TastenMsPos;
    if (IstWoerterAnsicht(sortieren)) {
        liste = &listen.Woerter;
        msPos = listen.WoerterMsPos;
    } else if (IstBloeckeAnsicht(sortieren)) {
        liste = &listen.Bloecke;
        msPos = listen.BloeckeMsPos;
    }
    if (sortieren == sortTaUnv || sortieren == sortWoUnv)
        return *liste;

    const bool nachZeit = sortieren == sortTaMsAuf || sortieren == sortTaMsAb || sortieren == sortWoMsAuf
                          || sortieren == sortWoMsAb || sortieren == sortBlMsAuf || sortieren == sortBlMsAb;
    const bool abwaerts = sortieren == sortTaAlAb || sortieren == sortTaMsAb || sortieren == sortWoAlAb
                          || sortieren == sortWoMsAb || sortieren == sortBlAlAb || sortieren == sortBlMsAb;

    struct Eintrag {
        qint64 Zeit;
        qsizetype Rang;
        qsizetype Index;
    };
    QList<Eintrag> folge;
    folge.reserve(liste->size());
    if (nachZeit) {
        // A time view compares each line turned round at its time slot: the slot is
        // right-aligned and filled with blanks, so the text order of the turned lines is the
        // order of the times, and lines with equal times follow the order of the rest of their
        // text. So the lines are sorted by time and then by the rank of their rest (pair, word
        // or block label), each distinct rest ranked once by collation.
        QHash<QString, qsizetype> nummern;
        QStringList reste;
        for (qsizetype i = 0; i < liste->size(); ++i) {
            const QString& zeile = liste->at(i);
            const qsizetype p = std::clamp<qsizetype>(msPos - 1, 0, zeile.size());
            const QString rest = zeile.left(p);
            auto it = nummern.constFind(rest);
            if (it == nummern.cend()) {
                it = nummern.insert(rest, reste.size());
                reste << rest;
            }
            folge << Eintrag{QStringView(zeile).mid(p).trimmed().toLongLong(), *it, i};
        }
        const QList<qsizetype> raenge = Raenge(reste, collator);
        for (Eintrag& e : folge)
            e.Rang = raenge.at(e.Rang);
        std::sort(folge.begin(), folge.end(), [](const Eintrag& a, const Eintrag& b) {
            return a.Zeit != b.Zeit ? a.Zeit < b.Zeit : a.Rang < b.Rang;
        });
    } else {
        const QList<QCollatorSortKey> schluessel = Schluessel(*liste, collator);
        for (qsizetype i = 0; i < liste->size(); ++i)
            folge << Eintrag{0, 0, i};
        ProbenSortieren(folge, [&](const Eintrag& a, const Eintrag& b) {
            return schluessel.at(a.Index).compare(schluessel.at(b.Index)) < 0;
        });
    }
    if (abwaerts)
        std::reverse(folge.begin(), folge.end());

    QStringList ergebnis;
    ergebnis.reserve(folge.size());
    for (const Eintrag& e : std::as_const(folge))
        ergebnis << liste->at(e.Index);
    return ergebnis;
}

namespace {
TSortieren Weiter(const std::array<TSortieren, 6>& zyklus, TSortieren aktuell)
{
    const auto it = std::find(zyklus.begin(), zyklus.end(), aktuell);
    if (it == zyklus.end() || it + 1 == zyklus.end())
        return zyklus.front();
    return *(it + 1);
}
} // namespace

TSortieren LabelTastenWeiter(TSortieren aktuell)
{
    return Weiter({sortTaAlAuf, sortTaAlAb, sortWoAlAb, sortWoAlAuf, sortBlAlAuf, sortBlAlAb}, aktuell);
}

TSortieren LabelMsWeiter(TSortieren aktuell)
{
    return Weiter({sortTaMsAuf, sortTaMsAb, sortWoMsAb, sortWoMsAuf, sortBlMsAuf, sortBlMsAb}, aktuell);
}

} // namespace Protokoll
