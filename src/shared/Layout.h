#pragma once
// Window geometry as plain arithmetic on the screen size, the font's line height and the
// button size, so it can be checked without a window. The windows feed in what they measure.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace Layout {

constexpr int KnopfBreite = 125; // every button, unless a window says otherwise
constexpr int Rand = 10;         // margin and gap between rows

// What a control adds to one line of its font to get its height.
enum class ControlArt { Sonstiges, Edit, Knopf, StatusZeile, RadioGruppe };
int ControlZuschlag(ControlArt art);
int ControlHoehe(int zeilenHoehe, ControlArt art);

// Top-left corner of a window centred on the screen, one pixel up and left of the middle,
// never above or left of the screen's edge.
QPoint FensterZentrieren(QSize bildschirm, QSize fenster);

// The small dialogs (title, rows, OK and Cancel): client width is five button widths, or
// the title's width plus two margins when that is more.
int KleinerDialogBreite(int knopfBreite, int titelBreite);
// Left edges of two buttons spread over the client width with three equal gaps.
struct TKnopfReihe {
    int Links1 = 0;
    int Links2 = 0;
};
TKnopfReihe ZweiKnoepfeVerteilen(int clientBreite, int knopfBreite);
// Top of a control of this height centred vertically on a field.
int MittigAuf(int feldTop, int feldHoehe, int hoehe);

// The background dialog: a list of 20 lines above two equally wide buttons, margin rand
// around and between everything.
struct THintergrundLayout {
    QRect Liste;
    QRect Knopf1;
    QRect Knopf2;
    QSize Client;
};
THintergrundLayout HintergrundLayout(int knopfBreite, int knopfHoehe, int zeilenHoehe, int rand);

} // namespace Layout
