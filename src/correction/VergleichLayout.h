#pragma once
// Geometry of the correction window as plain arithmetic: the two labelled editors one above
// the other, the four comparison buttons in a row below, all above the status bar.
#include <QRect>

#include <initializer_list>

struct TVergleichLayout {
    QRect LabelRe1, RichEdit1, RichEdit2, LabelRe2;
    QRect ButtonVerglFort, ButtonVerglBeg, ButtonAutoFort, ButtonAutoBeg;
};

// clientBreite: inner width; statusTop: top of the status bar in the same coordinates.
TVergleichLayout VergleichLayoutBerechnen(int clientBreite, int statusTop, int labelHoehe, int knopfBreite,
                                          int knopfHoehe);

constexpr int VergleichKnopfBreite = 166;
// The common width of the four buttons: VergleichKnopfBreite, or the widest caption with the
// button's padding when a large display font needs more. One width for all keeps the row's gaps.
int VergleichKnopfBreiteFuer(std::initializer_list<int> beschriftungsBreiten);
