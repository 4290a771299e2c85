#pragma once
// The fourteen views of the protocol's lists: by text or by milliseconds, ascending or
// descending, or (keys and words) in typing order, and the label cycles that step through them.
#include "protocol/ProtokollAnalyse.h"

#include <QCollator>
#include <QString>
#include <QStringList>

namespace Protokoll {

// The ordinal values are the positions of the view items in the sort menu.
enum TSortieren {
    sortTaAlAuf,
    sortTaAlAb,
    sortTaMsAuf,
    sortTaMsAb,
    sortTaUnv,
    sortWoAlAuf,
    sortWoAlAb,
    sortWoMsAuf,
    sortWoMsAb,
    sortWoUnv,
    sortBlAlAuf,
    sortBlAlAb,
    sortBlMsAuf,
    sortBlMsAb
};
constexpr int SortierenAnzahl = 14;

inline bool IstTastenAnsicht(TSortieren s) { return s <= sortTaUnv; }
inline bool IstWoerterAnsicht(TSortieren s) { return s >= sortWoAlAuf && s <= sortWoUnv; }
inline bool IstBloeckeAnsicht(TSortieren s) { return s >= sortBlAlAuf; }

// The comparison of the views: the program's locale, letter case ignored, the blank before
// every digit.
QCollator ProtokollCollator();

// The lines of a view. An empty key list gives an empty view whatever the view. Time views
// sort by the time slot first (its blanks before its digits), equal times by the rest. Lines
// that compare equal keep the order of the list; a descending view is the ascending one turned
// round.
QStringList AnsichtBilden(const ProtokollListen& listen, TSortieren sortieren, const QCollator& collator);

// The next view of the text-label cycle and of the milliseconds-label cycle.
TSortieren LabelTastenWeiter(TSortieren aktuell);
TSortieren LabelMsWeiter(TSortieren aktuell);

} // namespace Protokoll
