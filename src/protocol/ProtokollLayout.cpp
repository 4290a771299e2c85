#include "ProtokollLayout.h"

#include "shared/Layout.h"

#include <algorithm>

TProtokollLayout ProtokollLayoutBerechnen(int flaecheBreite, int statusTop, int editHoehe, QSize labelEdit,
                                          QSize labelRichEdit1, QSize labelTasten, QSize labelMs)
{
    TProtokollLayout l;
    // The three field labels end 10 pixels after the widest of them.
    const int w = std::max({labelEdit.width(), labelRichEdit1.width(), labelTasten.width()}) + 5;
    const int links = w + 10;
    l.Edit = QRect(links, 10, flaecheBreite - links - 20 - labelMs.width(), editHoehe);
    l.LabelEdit = QRect(QPoint(links - labelEdit.width(), Layout::MittigAuf(l.Edit.y(), editHoehe, labelEdit.height())),
                        labelEdit);
    l.LabelRichEdit1 = QRect(QPoint(links - labelRichEdit1.width(), l.Edit.y() + editHoehe + 10), labelRichEdit1);
    // The keys field gets twice the height of the text field; the division truncates toward zero.
    l.RichEdit1 = QRect(links, l.LabelRichEdit1.y(), l.Edit.width(), (statusTop - l.LabelRichEdit1.y() - 20) / 3);
    l.LabelTasten =
        QRect(QPoint(links - labelTasten.width(), l.RichEdit1.y() + l.RichEdit1.height() + 10), labelTasten);
    l.RichEdit2 = QRect(links, l.LabelTasten.y(), l.Edit.width(), 2 * l.RichEdit1.height());
    l.LabelMs = QRect(QPoint(l.RichEdit2.x() + l.RichEdit2.width() + 5, l.LabelTasten.y()), labelMs);
    l.ClientBreite = l.LabelMs.x() + labelMs.width() + 10;
    return l;
}
