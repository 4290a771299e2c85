#pragma once
// A menu the window hides has no access key. Qt's menu bar answers the Alt key of every menu
// title in it, hidden or not: Alt+E for a hidden "&Einstellungen" would put the bar into
// keyboard mode on a title nobody sees, and the keys typed next would reach no control while a
// writing run's clock goes on. Where a visible menu shares the letter, Qt would take turns
// between the two. So a hidden menu's title is kept out of the bar and put back at its own
// place when it is shown again; menuAction()->isVisible() still tells whether it is shown.
// While no visible menu has its letter, its Alt+letter does nothing: it is neither typed nor
// logged, and the focus stays where it was. Nor does any other Alt chord that no shortcut took
// type into a text field of the window (see Tastenakkorde.h).
class QMenuBar;

// Call once the bar holds all its menus; they may be hidden already. Covers the text fields of
// the bar's window.
void VerborgeneMenuesOhneTaste(QMenuBar* leiste);
