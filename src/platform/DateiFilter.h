#pragma once
// The file-type list of the open and save dialogs. The program names its file types as
// "Beschreibung (*.a)|*.a|..." pairs and a 1-based filter index; Qt's dialog wants a list
// of entries and reports the entry chosen. The index decides the format a document is
// saved in, so it must come back as it went in.
#include <QString>
#include <QStringList>

namespace Plattform {
// Turns "Text (*.a)|*.a|Alle (*.*)|*.*" into Qt's list of entries.
QStringList FilterListe(const QString& filter);
// The entry of a 1-based filter index; empty when there is none.
QString FilterEintrag(const QStringList& liste, int filterIndex);
// The 1-based filter index of the entry chosen; 1 when it is not in the list.
int FilterIndex(const QStringList& liste, const QString& eintrag);
} // namespace Plattform
