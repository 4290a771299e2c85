#pragma once
// A window manager cuts a caption that does not fit into the title bar. The program's dialogs
// and input boxes are made at least as wide as their caption needs.
class QWidget;

// The inner width the window needs so that its title bar shows the whole caption: the caption
// in the title font, bold, with room for the title bar's icon and buttons and the frame; never
// more than the screen holds.
int TitelBreite(const QWidget* fenster);
