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

// The extension of the file type at a 1-based filter index, without the dot: "RTF" of
// "*.RTF", the first one of "*.SET;*.INI". Empty when the type names none ("*.*").
QString FilterEndung(const QString& filter, int filterIndex);
// The name a save dialog writes for the name typed: without an extension it gets the chosen
// type's one, or the default one when the type names none; an extension typed is kept as
// typed, whatever its case.
QString SpeicherName(const QString& getippt, const QString& typEndung, const QString& standardEndung);
// The name field after another file type was picked: an extension typed becomes the type's,
// except when it already is the type's in another case; then it stays as typed, so that
// "bericht.txt" is not written as a second file "bericht.TXT" beside it.
QString NameBeiTypwechsel(const QString& name, const QString& typEndung);
} // namespace Plattform
