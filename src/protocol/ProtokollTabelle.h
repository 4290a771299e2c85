#pragma once
// The current view as a table for a spreadsheet: one row per line, the columns separated by
// tabs. A key pair becomes two columns (previous key, current key), then the milliseconds.
#include "protocol/ProtokollAnsichten.h"

#include <QString>
#include <QStringList>

namespace Protokoll {

// One row of a view line.
QString TabellenZeileBilden(const QString& zeile, TSortieren sortieren);

// All rows of a view, joined by line feeds.
QString TabellenText(const QStringList& ansicht, TSortieren sortieren);

} // namespace Protokoll
