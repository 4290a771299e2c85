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

// The collation rank of a part of every line (the part as a view into the line). Key logs
// repeat the same lines again and again: only the distinct parts are collated.
template <typename Teil> QList<qsizetype> TextRaenge(const QStringList& zeilen, const QCollator& collator, Teil teil)
{
    QHash<QStringView, qsizetype> nummern;
    QStringList texte;
    QList<qsizetype> raenge;
    raenge.reserve(zeilen.size());
    for (const QString& zeile : zeilen) {
        const QStringView t = teil(zeile);
        auto it = nummern.constFind(t);
        if (it == nummern.cend()) {
            it = nummern.insert(t, texte.size());
            // A whole line is shared, not copied.
            texte << (t.size() == zeile.size() ? zeile : t.toString());
        }
        raenge << *it;
    }
    const QList<qsizetype> textRaenge = Raenge(texte, collator);
    for (qsizetype& r : raenge)
        r = textRaenge.at(r);
    return raenge;
}

// The rank of every time among the distinct times.
QList<qsizetype> ZeitRaenge(const QList<qint64>& zeiten)
{
    QHash<qint64, qsizetype> nummern;
    QList<qint64> verschiedene;
    QList<qsizetype> raenge;
    raenge.reserve(zeiten.size());
    for (const qint64 z : zeiten) {
        auto it = nummern.constFind(z);
        if (it == nummern.cend()) {
            it = nummern.insert(z, verschiedene.size());
            verschiedene << z;
        }
        raenge << *it;
    }
    QList<qsizetype> folge(verschiedene.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(),
              [&](qsizetype a, qsizetype b) { return verschiedene.at(a) < verschiedene.at(b); });
    QList<qsizetype> rangVon(verschiedene.size());
    for (qsizetype i = 0; i < folge.size(); ++i)
        rangVon[folge.at(i)] = i;
    for (qsizetype& r : raenge)
        r = rangVon.at(r);
    return raenge;
}

// Orders the indexes by the ranks of their lines (ranks from 0 up to below the number of
// lines); indexes of equal rank keep their order.
void ZaehlendSortieren(QList<qsizetype>& folge, const QList<qsizetype>& raenge)
{
    QList<qsizetype> anfang(raenge.size() + 1, 0);
    for (const qsizetype r : raenge)
        ++anfang[r + 1];
    std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
    QList<qsizetype> geordnet(folge.size());
    for (const qsizetype i : std::as_const(folge))
        geordnet[anfang[raenge.at(i)]++] = i;
    folge = std::move(geordnet);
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

    // Views are ordered by ranks with stable counting sorts, in linear time: lines that compare
    // equal keep the order of the list (a descending view is the ascending one turned round).
    QList<qsizetype> folge(liste->size());
    std::iota(folge.begin(), folge.end(), 0);
    if (nachZeit) {
        // A time view compares each line turned round at its time slot: the slot is
        // right-aligned and filled with blanks, so the text order of the turned lines is the
        // order of the times, and lines with equal times follow the order of the rest of their
        // text. So the lines are ordered by the rank of their rest (pair, word or block label),
        // each distinct rest ranked once by collation, and then by time.
        QList<qint64> zeiten;
        zeiten.reserve(liste->size());
        const QList<qsizetype> restRaenge = TextRaenge(*liste, collator, [&](const QString& zeile) {
            const qsizetype p = std::clamp<qsizetype>(msPos - 1, 0, zeile.size());
            zeiten << QStringView(zeile).mid(p).trimmed().toLongLong();
            return QStringView(zeile).left(p);
        });
        ZaehlendSortieren(folge, restRaenge);
        ZaehlendSortieren(folge, ZeitRaenge(zeiten));
    } else {
        ZaehlendSortieren(folge, TextRaenge(*liste, collator, [](const QString& zeile) { return QStringView(zeile); }));
    }
    if (abwaerts)
        std::reverse(folge.begin(), folge.end());

    QStringList ergebnis;
    ergebnis.reserve(folge.size());
    for (const qsizetype i : std::as_const(folge))
        ergebnis << liste->at(i);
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
