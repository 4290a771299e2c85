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
        // The style highlights only enabled items: a disabled one the keys stopped on gets a
        // frame in the highlight colour, or a sighted user cannot see where the keyboard is.
        const auto* eintrag = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!eintrag || (element != CE_MenuItem && element != CE_MenuBarItem) || !(option->state & State_Selected)
            || (option->state & State_Enabled) || eintrag->menuItemType == QStyleOptionMenuItem::Separator)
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
