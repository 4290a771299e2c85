#pragma once
// Keys pressed with Alt type no character. On the program's own platform an Alt chord goes to
// the menus or nowhere: Alt+Q, Alt+1 or Ctrl+Alt+I put nothing into a text, even where no menu
// takes the key, and so leave nothing in a run's log. AltGr is no Alt: X11 reports it as a
// group switch, so "@", "€" and the rest of a layout's third level are typed as usual.
#include <Qt>

bool AltAkkord(Qt::KeyboardModifiers umschalter);
