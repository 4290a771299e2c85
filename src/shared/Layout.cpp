/*
 * Integer geometry for the windows: control heights from a line height, centring, button rows and
 * the background dialog's rectangles.
 */
#include "shared/Layout.h"

#include <algorithm>

namespace Layout {

int ControlZuschlag(ControlArt art)
{
    switch (art) {
    case ControlArt::Edit: return 8;
    case ControlArt::Knopf: return 12;
    case ControlArt::StatusZeile: return 6;
    case ControlArt::RadioGruppe: return 8;
    case ControlArt::Sonstiges: break;
    }
    // Sonstiges, and any value outside the enum, adds nothing.
    return 0;
}

int ControlHoehe(int zeilenHoehe, ControlArt art) { return zeilenHoehe + ControlZuschlag(art); }

QPoint FensterZentrieren(QSize bildschirm, QSize fenster)
{
    // Halve first, then subtract: a window one pixel smaller than the screen lands at 0.
    const int top = (bildschirm.height() - fenster.height()) / 2 - 1;
    const int links = (bildschirm.width() - fenster.width()) / 2 - 1;
    return QPoint(std::max(links, 0), std::max(top, 0));
}

// Button 125, title 700: max(625, 720) = 720.
int KleinerDialogBreite(int knopfBreite, int titelBreite) { return std::max(5 * knopfBreite, titelBreite + 2 * Rand); }

TKnopfReihe ZweiKnoepfeVerteilen(int clientBreite, int knopfBreite)
{
    TKnopfReihe reihe;
    // Client 400, buttons 125: Links1 is (400 - 250) / 3 = 50, Links2 is 225, leaving 50 on the
    // right.
    reihe.Links1 = (clientBreite - 2 * knopfBreite) / 3;
    reihe.Links2 = 2 * reihe.Links1 + knopfBreite;
    return reihe;
}

// Integer halving rounds toward zero: a field at 10 that is 25 high and a control 20 high give a
// top of 12.
int MittigAuf(int feldTop, int feldHoehe, int hoehe) { return feldTop + (feldHoehe - hoehe) / 2; }

THintergrundLayout HintergrundLayout(int knopfBreite, int knopfHoehe, int zeilenHoehe, int rand)
{
    THintergrundLayout l;
    const int links2 = 2 * rand + knopfBreite;
    const int clientBreite = links2 + knopfBreite + rand;
    // Button 125, rand 10: the client is 280 wide, the list 260 wide and 20 lines high, and the
    // buttons sit one margin below it.
    l.Liste = QRect(rand, rand, clientBreite - 2 * rand, 20 * zeilenHoehe);
    const int knopfTop = l.Liste.y() + l.Liste.height() + rand;
    l.Knopf1 = QRect(rand, knopfTop, knopfBreite, knopfHoehe);
    l.Knopf2 = QRect(links2, knopfTop, knopfBreite, knopfHoehe);
    l.Client = QSize(clientBreite, knopfTop + knopfHoehe + rand);
    return l;
}

} // namespace Layout
