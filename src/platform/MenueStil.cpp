#include "MenueStil.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {
class TMenueStil : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* rueckgabe) const override
    {
        if (hinweis == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hinweis, option, widget, rueckgabe);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, option, maler, widget);
        const auto* eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!eintrag || (element != CE_MenuItem && element != CE_MenuBarItem) || !(option->state & State_Selected)
            || eintrag->menuItemType == QStyleOptionMenuItem::Separator)
            return;
        // The style highlights only an enabled item, and a menu title only while its menu is
        // down: a disabled item the keys stopped on, and the title the bar holds the keyboard
        // on after Alt alone or after Escape closed its menu, get a frame in the highlight
        // colour, or a sighted user cannot see where the keys go.
        const bool gesperrt = !(option->state & State_Enabled);
        const bool leisteOhneMenue =
            element == CE_MenuBarItem && !(option->state & State_Sunken) && widget && widget->hasFocus();
        if (!gesperrt && !leisteOhneMenue)
            return;
        maler->save();
        maler->setRenderHint(QPainter::Antialiasing, false);
        maler->setPen(option->palette.color(QPalette::Active, QPalette::Highlight));
        maler->setBrush(Qt::NoBrush);
        maler->drawRect(option->rect.adjusted(0, 0, -1, -1));
        maler->drawRect(option->rect.adjusted(1, 1, -2, -2));
        maler->restore();
    }
};
} // namespace

namespace Plattform {
void MenueStilEinrichten(QApplication& app)
{
    if (dynamic_cast<TMenueStil*>(app.style()))
        return;
    // A fresh instance of the style in use (chosen by the platform or by -style): the proxy
    // owns its base, and the application deletes the style it replaces.
    app.setStyle(new TMenueStil(QStyleFactory::create(app.style()->name())));
}
} // namespace Plattform
