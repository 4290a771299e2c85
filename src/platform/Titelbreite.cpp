#include "Titelbreite.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// What a frame adds on each side, and a title bar around its font, taken before the window
// manager has framed the window.
constexpr int RahmenVorgabe = 8;
} // namespace

int TitelBreite(const QWidget* fenster)
{
    // The title font of the desktop where Qt knows it, else the application font; window
    // managers mostly draw the caption bold, and bold is never narrower.
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    schrift.setBold(true);
    const QFontMetrics masse(schrift);
    // An icon and three buttons (minimise, maximise, close), each a square as high as the
    // title bar, and the caption's own margins on both sides.
    const int leiste = masse.height() + RahmenVorgabe;
    const int noetig = masse.horizontalAdvance(fenster->windowTitle()) + 5 * leiste;
    int rahmen = fenster->frameGeometry().width() - fenster->width();
    if (rahmen <= 0)
        rahmen = 2 * RahmenVorgabe;
    const QScreen* schirm = fenster->screen();
    if (!schirm)
        return noetig;
    return std::min(noetig, schirm->availableGeometry().width() - rahmen);
}
