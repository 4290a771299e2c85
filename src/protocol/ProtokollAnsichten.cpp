#include "protocol/ProtokollAnsichten.h"

#include "shared/DatumsNamen.h"

#include <QCollatorSortKey>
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

    const bool nachZeit = sortieren == sortTaMsAuf || sortieren == sortTaMsAb || sortieren == sortWoMsAuf ||
                          sortieren == sortWoMsAb || sortieren == sortBlMsAuf || sortieren == sortBlMsAb;
    const bool abwaerts = sortieren == sortTaAlAb || sortieren == sortTaMsAb || sortieren == sortWoAlAb ||
                          sortieren == sortWoMsAb || sortieren == sortBlAlAb || sortieren == sortBlMsAb;

    // A time view compares each line turned round at its time slot: the slot is right-aligned
    // and filled with blanks, so the text order of the turned lines is the order of the times.
    // Sort keys are made once per line; the lines themselves come out unchanged.
    QList<QCollatorSortKey> schluessel;
    schluessel.reserve(liste->size());
    for (const QString& zeile : *liste) {
        if (nachZeit) {
            const qsizetype p = std::clamp<qsizetype>(msPos - 1, 0, zeile.size());
            schluessel << collator.sortKey(zeile.mid(p) + zeile.left(p));
        } else {
            schluessel << collator.sortKey(zeile);
        }
    }
    QList<qsizetype> folge(liste->size());
    std::iota(folge.begin(), folge.end(), 0);
    std::sort(folge.begin(), folge.end(),
              [&](qsizetype a, qsizetype b) { return schluessel[a].compare(schluessel[b]) < 0; });
    if (abwaerts)
        std::reverse(folge.begin(), folge.end());

    QStringList ergebnis;
    ergebnis.reserve(folge.size());
    for (qsizetype i : std::as_const(folge))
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

QString TitelMitWert(const QString& titel, const QString& wert)
{
    qsizetype ende = titel.size();
    while (ende > 0 && titel[ende - 1] == QLatin1Char(' '))
        --ende;
    qsizetype start = ende;
    while (start > 0 && titel[start - 1] != QLatin1Char(' '))
        --start;
    return titel.left(start) + wert + QStringLiteral("...");
}

} // namespace Protokoll
