#pragma once
// Small helpers around windows and the desktop that several windows need.
#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

// --- pure (core library) ---

// Every "&" removed, a doubled "&&" included: "O&K" -> "OK".
QString StripAmpersands(const QString& s);

// True when the caption ends with the title and holds it nowhere earlier. Captions are
// compared by their first 260 characters only; an empty title matches nothing.
bool TitelEndetMit(const QString& caption, const QString& title);

// Walks captions in window order and returns the index of the first match, or -1. The first
// window only starts the walk and is not itself tested.
int FindWindowByTitleSuffix(const QStringList& captionsInFensterreihenfolge, const QString& title);

// --- windows and desktop (GUI library) ---

// This process's visible top-level windows whose caption ends with the title; nullptr if none.
QWidget* FindWindowByTitleSuffix(const QString& title);

// Notes, each time the menu bar takes the focus (Alt, a menu's shortcut), the control of its
// window that had it, and gives the focus back to that control whenever the bar is left holding
// it with no menu title highlighted, or a command of the bar's menus has run while it holds it
// (with no menu open). Qt keeps that control to itself and loses it when a dialog opens while
// the bar holds the focus; the windows need it to act on and to return to.
void MenueleisteBeobachten(QMenuBar* leiste);
// The control that had the focus before the menu bar took it last; nullptr if none is noted.
QWidget* FokusVorMenueleiste(const QMenuBar* leiste);
// Opens a menu of the bar as its Alt key and letter do, once the bar's window is active (right
// after a dialog closed the window manager may not have given it back yet): the bar takes the
// focus in its keyboard mode and the menu drops down with its first item selected. geoeffnet
// is then told whether the menu is down.
void MenueWieMitAltOeffnen(QMenuBar* leiste, QMenu* menue, std::function<void(bool)> geoeffnet);

// Restores a minimised window, raises and activates it. True when it is the active window
// at the end (a window manager may refuse focus stealing).
bool ForceForegroundWindow(QWidget* fenster);

// Opens a document, web or mail link, or starts a program, never through a shell: links go to
// the desktop's handler, programs are started with an argument list. Returns a value above 32
// on success, 2 when the file does not exist, 31 when nothing could open it.
int ShellExecuteFile(QWidget* fenster, const QString& fileName, const QString& params, const QString& dir,
                     const QString& verb, int showCmd);

// The default beep; always true.
bool StandardTonAusgeben();
// The "asterisk" system sound, asynchronously; true when it was started.
bool SternchenTonAusgeben();
