#include "MenueZugang.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QWindow>

// Qt's own interfaces for menus and their items are not public, so they cannot be wrapped; and
// Qt's menu finds only children that read as menu items or separators, so an item read as a
// check box inside Qt's menu would have no place in it (a screen reader drops such an object as
// gone). Both are therefore ours, built on the public base classes and reading as Qt's do.

namespace {

// The caption as read: each "&" that marks the accelerator removed, "&&" read as one "&".
QString OhneKuerzelzeichen(QString text)
{
    for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i < text.size() - 1;
         i = text.indexOf(QLatin1Char('&'), i)) {
        text.remove(i, 1);
        if (text.at(i) == QLatin1Char('&'))
            ++i;
    }
    return text;
}

// The menu bar that shows the action as a menu title.
QMenuBar* LeisteDerAktion(QAction* aktion)
{
    for (QObject* o : aktion->associatedObjects())
        if (auto* leiste = qobject_cast<QMenuBar*>(o); leiste && leiste->actions().contains(aktion))
            return leiste;
    return nullptr;
}

// The drop-down menu the action is shown in: the one on the screen, else the first it was
// added to. None for a menu title: the bar's menu for the titles that do not fit lists them
// too, but they belong to the bar, whose items stay Qt's.
QMenu* MenueDerAktion(QAction* aktion)
{
    if (LeisteDerAktion(aktion))
        return nullptr;
    QMenu* erstes = nullptr;
    for (QObject* o : aktion->associatedObjects()) {
        auto* menue = qobject_cast<QMenu*>(o);
        if (menue && menue->isVisible())
            return menue;
        if (menue && !erstes)
            erstes = menue;
    }
    return erstes;
}

// Qt makes the item of a menu title only when its bar is asked for it.
QAccessibleInterface* TitelEintrag(QMenuBar* leiste, QAction* titel)
{
    return QAccessible::queryAccessibleInterface(leiste)->child(int(leiste->actions().indexOf(titel)));
}

void Melden(QAction* aktion, QAccessible::Event art)
{
    QAccessibleEvent ereignis(aktion, art);
    QAccessible::updateAccessibility(&ereignis);
}

void ZustandMelden(QAction* aktion, void (*setzen)(QAccessible::State&))
{
    QAccessible::State geaendert;
    setzen(geaendert);
    QAccessibleStateChangeEvent ereignis(aktion, geaendert);
    QAccessible::updateAccessibility(&ereignis);
}

class TMenueEintragZugang : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit TMenueEintragZugang(QAction* aktion)
        : QAccessibleObject(aktion),
          FName(text(QAccessible::Name)),
          FAn(aktion->isChecked()),
          FFrei(aktion->isEnabled())
    {
        FAenderung = QObject::connect(aktion, &QAction::changed, aktion, [this] { AenderungMelden(); });
    }
    ~TMenueEintragZugang() override { QObject::disconnect(FAenderung); }

    bool isValid() const override { return QAccessibleObject::isValid() && menue(); }
    QWindow* window() const override
    {
        QMenu* m = menue();
        if (!m)
            return nullptr;
        if (QWindow* w = m->windowHandle())
            return w;
        const QWidget* nativ = m->nativeParentWidget();
        return nativ ? nativ->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(menue()); }
    int childCount() const override { return aktion()->menu() ? 1 : 0; }
    QAccessibleInterface* child(int nr) const override
    {
        return nr == 0 && aktion()->menu() ? QAccessible::queryAccessibleInterface(aktion()->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind && kind->role() == QAccessible::PopupMenu && kind->object() == aktion()->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* k = child(0);
        return k && k->rect().contains(x, y) ? k : nullptr;
    }
    QRect rect() const override
    {
        QMenu* m = menue();
        return m ? m->actionGeometry(aktion()).translated(m->mapToGlobal(QPoint(0, 0))) : QRect();
    }
    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Name)
            return OhneKuerzelzeichen(aktion()->text());
        if (art != QAccessible::Accelerator)
            return QString();
        if (!aktion()->shortcut().isEmpty())
            return aktion()->shortcut().toString();
        return QKeySequence::mnemonic(aktion()->text()).toString(QKeySequence::NativeText);
    }
    QAccessible::Role role() const override
    {
        if (aktion()->isSeparator())
            return QAccessible::Separator;
        return aktion()->isCheckable() ? QAccessible::CheckBox : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const QAction* a = aktion();
        if (QMenu* m = menue()) {
            s.invisible = !m->testAttribute(Qt::WA_WState_Visible) || !a->isVisible();
            s.focused = m->activeAction() == a;
            s.hotTracked = m->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        }
        s.disabled = a->isSeparator() || !a->isEnabled();
        s.checked = a->isChecked();
        s.checkable = a->isCheckable();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        const QAction* a = aktion();
        if (a->isSeparator())
            return {};
        if (a->menu())
            return {showMenuAction()};
        if (a->isCheckable())
            return {pressAction(), toggleAction()};
        return {pressAction()};
    }
    void doAction(const QString& name) override
    {
        QAction* a = aktion();
        if (!a->isEnabled() || !actionNames().contains(name))
            return;
        if (name != showMenuAction()) {
            a->trigger();
            return;
        }
        QMenu* m = menue();
        if (a->menu()->isVisible())
            a->menu()->hide();
        else if (m)
            m->setActiveAction(a);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAction* aktion() const { return static_cast<QAction*>(object()); }
    QMenu* menue() const { return object() ? MenueDerAktion(aktion()) : nullptr; }

    // Qt tells nobody when an action changes; a screen reader that read the item before would
    // keep its old caption and mark.
    void AenderungMelden()
    {
        QAction* a = aktion();
        const QString name = text(QAccessible::Name);
        if (name != FName) {
            FName = name;
            Melden(a, QAccessible::NameChanged);
        }
        if (a->isChecked() != FAn) {
            FAn = a->isChecked();
            ZustandMelden(a, [](QAccessible::State& s) { s.checked = true; });
        }
        if (a->isEnabled() != FFrei) {
            FFrei = a->isEnabled();
            ZustandMelden(a, [](QAccessible::State& s) { s.disabled = true; });
        }
    }

    QString FName;
    bool FAn;
    bool FFrei;
    QMetaObject::Connection FAenderung;
};

class TMenueZugang : public QAccessibleWidget {
public:
    explicit TMenueZugang(QMenu* menue) : QAccessibleWidget(menue, QAccessible::PopupMenu) { }

    int childCount() const override { return int(menue()->actions().size()); }
    QAccessibleInterface* child(int nr) const override
    {
        const QList<QAction*> aktionen = menue()->actions();
        if (nr < 0 || nr >= aktionen.size())
            return nullptr;
        QMenuBar* leiste = LeisteDerAktion(aktionen.at(nr));
        return leiste ? TitelEintrag(leiste, aktionen.at(nr)) : QAccessible::queryAccessibleInterface(aktionen.at(nr));
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        auto* aktion = kind ? qobject_cast<QAction*>(kind->object()) : nullptr;
        return aktion ? int(menue()->actions().indexOf(aktion)) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAction* aktion = menue()->actionAt(menue()->mapFromGlobal(QPoint(x, y)));
        return aktion && !aktion->isSeparator() ? QAccessible::queryAccessibleInterface(aktion) : nullptr;
    }
    QString text(QAccessible::Text art) const override
    {
        const QString text = QAccessibleWidget::text(art);
        return text.isEmpty() && art == QAccessible::Name ? menue()->windowTitle() : text;
    }
    // The item that opens the menu, in the menu bar or the menu above.
    QAccessibleInterface* parent() const override
    {
        QAction* aufklapper = menue()->menuAction();
        QList<QObject*> kandidaten{menue()->parentWidget()};
        kandidaten += aufklapper->associatedObjects();
        for (QObject* o : kandidaten) {
            if (auto* leiste = qobject_cast<QMenuBar*>(o); leiste && leiste->actions().contains(aufklapper))
                return TitelEintrag(leiste, aufklapper);
            if (auto* oben = qobject_cast<QMenu*>(o); oben && oben->actions().contains(aufklapper))
                return QAccessible::queryAccessibleInterface(aufklapper);
        }
        return QAccessibleWidget::parent();
    }

private:
    QMenu* menue() const { return static_cast<QMenu*>(widget()); }
};

QAccessibleInterface* MenueZugangFabrik(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("QMenu"))
        return new TMenueZugang(static_cast<QMenu*>(objekt));
    if (klasse == QLatin1String("QAction")) {
        auto* aktion = static_cast<QAction*>(objekt);
        if (MenueDerAktion(aktion))
            return new TMenueEintragZugang(aktion);
    }
    return nullptr;
}

} // namespace

namespace Plattform {
void MenueZugangEinrichten()
{
    static const bool eingerichtet = (QAccessible::installFactory(&MenueZugangFabrik), true);
    Q_UNUSED(eingerichtet);
}
} // namespace Plattform
