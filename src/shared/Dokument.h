#pragma once
// What the three document windows (writing, correction, protocol) share about the file they
// show: the caption, the save question, and file errors shown rather than passed on.
#include "platform/Dialoge.h"

#include <QString>
#include <functional>
#include <optional>

class QAction;
class QWidget;

// The caption "<file-name part> - <title>".
QString DokumentTitel(const QString& dateiName, const QString& titel);

// Asks whether to save the changes of a modified document (Yes, No, Cancel), naming its file;
// an unnamed document is asked about with its own text. nullopt when the document is not
// modified and nothing was asked.
std::optional<Antwort> AenderungenSpeichernAbfragen(QWidget* fenster, bool geaendert, bool unbenannt,
                                                    const QString& dateiName);

// Runs the reading or writing of a file; a file error is shown in a box of the given kind and
// gives false, so that a failed save is never taken for a done one and a failed load changes
// nothing. An error box, as for any other failed command, unless the window names its file
// errors otherwise.
bool OhneDateiFehler(QWidget* fenster, const std::function<void()>& dateiAktion, MeldungsArt art = MeldungsArt::Fehler);

// Calls nichtMehrGeaendert whenever the window's Speichern item turns disabled: the changes
// were saved, or given up (a new run, a file loaded after the save question).
void NichtMehrGeaendertMelden(QAction* speichern, const std::function<void()>& nichtMehrGeaendert);
