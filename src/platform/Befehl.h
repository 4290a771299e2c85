#pragma once
// The one wrapper around every command of a window: an exception shows its text in an
// error box; what the command did before it failed stays done, and the window stays usable.
#include "Dialoge.h"

#include <functional>
#include <optional>

class QWidget;

// Runs its action when the scope ends, also when an error leaves it: flags set around a call
// and the focus noted before a dialog come back whatever the call did.
class BeimVerlassen {
public:
    explicit BeimVerlassen(std::function<void()> aktion) : FAktion(std::move(aktion)) { }
    ~BeimVerlassen() { FAktion(); }
    BeimVerlassen(const BeimVerlassen&) = delete;
    BeimVerlassen& operator=(const BeimVerlassen&) = delete;

private:
    std::function<void()> FAktion;
};

namespace Befehl {
void Ausfuehren(QWidget* fenster, const std::function<void()>& befehl);

// The close question of a window. frage asks whether to save unsaved changes (nullopt when
// there are none); Cancel keeps the window open, Yes closes only when speichern succeeded,
// No or no question closes. An error on the way shows its box and keeps the window open,
// so nothing unsaved is lost.
bool SchliessenErlaubt(QWidget* fenster, const std::function<std::optional<Antwort>()>& frage,
                       const std::function<bool()>& speichern);
} // namespace Befehl
