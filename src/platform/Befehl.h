#pragma once
// The one wrapper around every command of a window: an exception shows its text in an
// error box; what the command did before it failed stays done, and the window stays usable.
#include "Dialoge.h"

#include <functional>
#include <optional>

class QWidget;

namespace Befehl {
void Ausfuehren(QWidget* fenster, const std::function<void()>& befehl);

// What follows the save question of a command that would drop the document (open, close):
// Cancel stops, Yes goes on only when speichern succeeded, No or no question goes on.
bool WeiterNachFrage(std::optional<Antwort> antwort, const std::function<bool()>& speichern);

// The close question of a window: frage asks whether to save unsaved changes (nullopt when
// there are none), then WeiterNachFrage decides. An error on the way shows its box and keeps
// the window open, so nothing unsaved is lost.
bool SchliessenErlaubt(QWidget* fenster, const std::function<std::optional<Antwort>()>& frage,
                       const std::function<bool()>& speichern);
} // namespace Befehl
