#pragma once
// Menus as on the desktop the program's users come from: the arrow keys stop on disabled items
// too, so that a screen reader reads them as unavailable instead of leaving the user on the
// menu's title without a word about them. Choosing a disabled item still does nothing.
class QApplication;

namespace Plattform {
// Lays the menu rule over the application's style; everything else, the look included, stays
// that style's. Calling it again changes nothing.
void MenueStilEinrichten(QApplication& app);
} // namespace Plattform
