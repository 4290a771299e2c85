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

// The distinct parts of the lines, numbered in the order they first occur, and the number of
// every line's part. Key logs repeat the same lines again and again, so that the distinct parts
// are few and each is compared once. The parts are views into the lines, which outlive them.
struct Nummerierung {
    QList<quint32> Nummer;           // of every line
    QList<QStringView> Verschiedene; // by number
};

template <typename Teil> Nummerierung Nummerieren(const QStringList& zeilen, Teil teil)
{
    QHash<QStringView, quint32> nummern;
    Nummerierung n;
    n.Nummer.reserve(zeilen.size());
    for (const QString& zeile : zeilen) {
        const QStringView t = teil(zeile);
        auto it = nummern.constFind(t);
        if (it == nummern.cend()) {
            it = nummern.insert(t, quint32(n.Verschiedene.size()));
            n.Verschiedene << t;
        }
        n.Nummer << *it;
    }
    return n;
}

// The collation rank of every distinct text; texts that compare equal share their rank.
QList<quint32> TextRaenge(const QList<QStringView>& texte, const QCollator& collator)
{
    QList<QCollatorSortKey> schluessel;
    schluessel.reserve(texte.size());
    for (const QStringView t : texte)
        schluessel << collator.sortKey(QString::fromRawData(t.data(), t.size()));
    QList<quint32> folge(texte.size());
    std::iota(folge.begin(), folge.end(), 0);
    ProbenSortieren(folge, [&](quint32 a, quint32 b) { return schluessel.at(a).compare(schluessel.at(b)) < 0; });
    QList<quint32> raenge(texte.size());
    quint32 rang = 0;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        if (i > 0 && schluessel.at(folge.at(i - 1)).compare(schluessel.at(folge.at(i))) != 0)
            ++rang;
        raenge[folge.at(i)] = rang;
    }
    return raenge;
}

// The rank of every distinct time slot by its time; slots of equal time share their rank.
QList<quint32> ZeitRaenge(const QList<QStringView>& zeitfelder)
{
    QList<qint64> zeiten;
    zeiten.reserve(zeitfelder.size());
    for (const QStringView s : zeitfelder)
        zeiten << s.trimmed().toLongLong();
    QList<quint32> folge(zeitfelder.size());
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(), [&](quint32 a, quint32 b) { return zeiten.at(a) < zeiten.at(b); });
    QList<quint32> raenge(zeitfelder.size());
    quint32 rang = 0;
    for (qsizetype i = 0; i < folge.size(); ++i) {
        if (i > 0 && zeiten.at(folge.at(i - 1)) != zeiten.at(folge.at(i)))
            ++rang;
        raenge[folge.at(i)] = rang;
    }
    return raenge;
}

// A line on its way into a view: its index, the rank of its time (time views) and a key that
// equal lines share. All that the sorting needs moves with it, so that each pass reads its
// input in order.
struct Stelle {
    quint32 Index;
    quint32 ZeitRang;
    quint64 Schluessel;
};

// Orders the lines by a rank from 0 up to below raenge, in linear time; lines of equal rank
// keep their order.
template <typename Rang> void NachRang(QList<Stelle>& stellen, quint32 raenge, Rang rang)
{
    QList<qsizetype> anfang(qsizetype(raenge) + 1, 0);
    for (const Stelle& s : std::as_const(stellen))
        ++anfang[rang(s) + 1];
    std::partial_sum(anfang.begin(), anfang.end(), anfang.begin());
    QList<Stelle> geordnet(stellen.size());
    for (const Stelle& s : std::as_const(stellen))
        geordnet[anfang[rang(s)]++] = s;
    stellen = std::move(geordnet);
}

quint32 Anzahl(const QList<quint32>& raenge)
{
    return raenge.isEmpty() ? 0 : *std::max_element(raenge.cbegin(), raenge.cend()) + 1;
}

// The lines in the order of the places, or in the reverse of it. The lines lie scattered in
// memory: a line equal to the one before (the same key) is taken from the result, which is at
// hand, and every other one (its entry, then its characters, which follow its reference count)
// is fetched a few steps ahead, so that a long list does not wait on memory line by line.
QStringList Sammeln(const QStringList& liste, const QList<Stelle>& stellen, bool abwaerts)
{
    const qsizetype n = stellen.size();
    const auto stelle = [&](qsizetype k) -> const Stelle& { return stellen.at(abwaerts ? n - 1 - k : k); };
    constexpr qsizetype Vorlauf = 8;
    QStringList ergebnis;
    ergebnis.reserve(n);
    for (qsizetype k = 0; k < n; ++k) {
        if (k + 2 * Vorlauf < n)
            __builtin_prefetch(&liste.at(stelle(k + 2 * Vorlauf).Index));
        if (k + Vorlauf < n)
            __builtin_prefetch(liste.at(stelle(k + Vorlauf).Index).constData(), 1);
        if (k > 0 && stelle(k).Schluessel == stelle(k - 1).Schluessel)
            ergebnis << ergebnis.constLast();
        else
            ergebnis << liste.at(stelle(k).Index);
    }
    return ergebnis;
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
    QList<Stelle> stellen;
    stellen.reserve(liste->size());
    if (!nachZeit) {
        const Nummerierung zeilen = Nummerieren(*liste, [](const QString& z) { return QStringView(z); });
        for (qsizetype i = 0; i < liste->size(); ++i)
            stellen << Stelle{quint32(i), 0, zeilen.Nummer.at(i)};
        const QList<quint32> raenge = TextRaenge(zeilen.Verschiedene, collator);
        NachRang(stellen, Anzahl(raenge), [&](const Stelle& s) { return raenge.at(s.Schluessel); });
        return Sammeln(*liste, stellen, abwaerts);
    }
    // A time view compares each line turned round at its time slot: the slot is right-aligned
    // and filled with blanks, so the text order of the turned lines is the order of the times,
    // and lines with equal times follow the order of the rest of their text. So the lines are
    // ordered by the rank of their rest (pair, word or block label), and then by the rank of
    // their time; each distinct rest and slot is ranked once.
    const auto stelle = [&](const QString& zeile) { return std::clamp<qsizetype>(msPos - 1, 0, zeile.size()); };
    const Nummerierung reste = Nummerieren(*liste, [&](const QString& z) { return QStringView(z).left(stelle(z)); });
    const Nummerierung zeitfelder =
        Nummerieren(*liste, [&](const QString& z) { return QStringView(z).mid(stelle(z)); });
    const QList<quint32> restRaenge = TextRaenge(reste.Verschiedene, collator);
    const QList<quint32> zeitRaenge = ZeitRaenge(zeitfelder.Verschiedene);
    // A line is its rest followed by its slot: equal numbers of both are equal lines.
    for (qsizetype i = 0; i < liste->size(); ++i) {
        const quint32 rest = reste.Nummer.at(i);
        const quint32 zeit = zeitfelder.Nummer.at(i);
        stellen << Stelle{quint32(i), zeitRaenge.at(zeit), quint64(rest) << 32 | zeit};
    }
    NachRang(stellen, Anzahl(restRaenge), [&](const Stelle& s) { return restRaenge.at(s.Schluessel >> 32); });
    NachRang(stellen, Anzahl(zeitRaenge), [](const Stelle& s) { return s.ZeitRang; });
    return Sammeln(*liste, stellen, abwaerts);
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
