#include "MenueKuerzel.h"

#include <QAction>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace {
class MenueKuerzelFilter : public QObject {
public:
    explicit MenueKuerzelFilter(QWidget* fenster) : QObject(fenster)
    {
        // The actions are fixed with the window; each key asks only these. The window holds
        // each of them itself, so that a shortcut works whatever menu is hidden.
        for (QAction* a : fenster->findChildren<QAction*>())
            if (!a->shortcuts().isEmpty()) {
                FAktionen << a;
                fenster->addAction(a);
            }
        for (QWidget* w : fenster->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus)
                w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() != QEvent::ShortcutOverride)
            return false;
        // Left unaccepted, the key goes to the window's shortcut; the control never sees it.
        const QKeySequence taste(static_cast<QKeyEvent*>(e)->keyCombination());
        for (const QPointer<QAction>& a : std::as_const(FAktionen))
            if (a && a->isEnabled() && a->isVisible() && a->shortcuts().contains(taste))
                return true;
        return QObject::eventFilter(objekt, e);
    }

private:
    QList<QPointer<QAction>> FAktionen;
};
} // namespace

void MenueKuerzelVorrangGeben(QWidget* fenster) { new MenueKuerzelFilter(fenster); }
