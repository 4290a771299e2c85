/*
 * Lays out the correction window from fixed margins of 10 and gaps of 5: the first label, two
 * editors of equal height, the second label, then four buttons of one width spaced evenly.
 */
#include "VergleichLayout.h"

#include <algorithm>

TVergleichLayout VergleichLayoutBerechnen(int clientBreite, int statusTop, int labelHoehe, int knopfBreite,
                                          int knopfHoehe)
{
    constexpr int Rand = 10;
    TVergleichLayout l;
    const int breite = clientBreite - 2 * Rand;
    l.LabelRe1 = QRect(Rand, Rand, breite, labelHoehe);
    const int top1 = l.LabelRe1.y() + labelHoehe + 5;
    // Both editors share what is left; the division truncates toward zero.
    const int hoehe = std::max(0, (statusTop - top1 - knopfHoehe - 30 - labelHoehe - 5) / 2);
    l.RichEdit1 = QRect(Rand, top1, breite, hoehe);
    l.RichEdit2 = QRect(Rand, top1 + hoehe + Rand, breite, hoehe);
    l.LabelRe2 = QRect(Rand, l.RichEdit2.y() + hoehe + 5, breite, labelHoehe);
    const int knopfTop = l.LabelRe2.y() + labelHoehe + Rand;
    // Five gaps around four buttons: width 800, buttons 166 give (800-664)/5 = 27.
    const int luecke = (clientBreite - 4 * knopfBreite) / 5;
    int links = luecke;
    for (QRect* knopf : {&l.ButtonVerglFort, &l.ButtonVerglBeg, &l.ButtonAutoFort, &l.ButtonAutoBeg}) {
        *knopf = QRect(links, knopfTop, knopfBreite, knopfHoehe);
        links += knopfBreite + luecke;
    }
    return l;
}

int VergleichKnopfBreiteFuer(std::initializer_list<int> beschriftungsBreiten)
{
    // An empty list gives VergleichKnopfBreite.
    int breite = VergleichKnopfBreite;
    for (const int b : beschriftungsBreiten)
        breite = std::max(breite, b);
    return breite;
}
