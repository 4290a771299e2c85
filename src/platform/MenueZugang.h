#pragma once
// What a screen reader is told about the items of drop-down menus. An item with a check mark
// reads as a check box, checked only while its mark is set: read as a plain menu item, a
// setting that is off ("Passwort-Sicherung ein") sounded like one that is on, its caption
// saying "ein". Everything else reads as Qt reads menus; a change of an item's caption, mark
// or availability is announced, so that a screen reader does not keep reading the old one.

namespace Plattform {
// Installs this reading for every drop-down menu of the application; calling it again changes
// nothing. Menu bars keep Qt's own.
void MenueZugangEinrichten();
} // namespace Plattform
