#pragma once
// Geometry of the protocol window as plain arithmetic: three labelled fields one above the
// other, the labels right-aligned in a column to their left, the "ms" label right of the keys.
#include <QRect>
#include <QSize>

struct TProtokollLayout {
    QRect LabelEdit, Edit, LabelRichEdit1, RichEdit1, LabelTasten, RichEdit2, LabelMs;
    int ClientBreite = 0;
};

// flaecheBreite: inner width; statusTop: top of the status bar in the same coordinates;
// editHoehe: height of a one-line field in the display font; the label sizes as fitted to their text.
TProtokollLayout ProtokollLayoutBerechnen(int flaecheBreite, int statusTop, int editHoehe, QSize labelEdit,
                                          QSize labelRichEdit1, QSize labelTasten, QSize labelMs);
