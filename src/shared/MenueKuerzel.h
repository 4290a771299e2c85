#pragma once
// A window's enabled menu shortcuts come before the own key bindings of its editors and line
// edits: Ctrl+U in a line edit would empty it, Ctrl+K in an editor delete to the line end.
// Every item with a shortcut answers its key also while its menu is hidden.
class QWidget;

// Call once the window's controls and actions exist.
void MenueKuerzelVorrangGeben(QWidget* fenster);
