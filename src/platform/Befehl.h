#pragma once
// The one wrapper around every command of a window: an exception shows its text in an
// error box; what the command did before it failed stays done, and the window stays usable.
#include <functional>

class QWidget;

namespace Befehl {
void Ausfuehren(QWidget* fenster, const std::function<void()>& befehl);
}
