#include "MenueStil.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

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
