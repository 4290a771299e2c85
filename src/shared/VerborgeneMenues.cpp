#include "VerborgeneMenues.h"

#include "shared/Tastenakkorde.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

namespace {
class TVerborgeneMenues : public QObject {
public:
    explicit TVerborgeneMenues(QMenuBar* leiste) : QObject(leiste), FLeiste(leiste)
    {
        for (QAction* a : leiste->actions()) {
            FReihe << a;
            connect(a, &QAction::visibleChanged, this, [this, a] { Einordnen(a); });
            Einordnen(a);
        }
        // A key goes to the shortcuts first and reaches a control only when none took it: the
        // key of a visible menu, a label or a button never comes here.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !objekt->isWidgetType())
            return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        const auto* feld = static_cast<QWidget*>(objekt);
        if (!AltAkkord(taste->modifiers()) || feld->window() != FLeiste->window())
            return false;
        // A control that takes typed text would type the key's text: Qt types Alt chords.
        return OhneMenue(QKeySequence(taste->keyCombination()))
               || (!taste->text().isEmpty() && feld->testAttribute(Qt::WA_InputMethodEnabled));
    }

private:
    // Shown: back into the bar before the next title of the window's own order that is there.
    // Hidden: out of the bar, which then grabs no key for it.
    void Einordnen(QAction* a)
    {
        const QList<QAction*> drin = FLeiste->actions();
        if (!a->isVisible()) {
            if (drin.contains(a))
                FLeiste->removeAction(a);
            return;
        }
        if (drin.contains(a))
            return;
        QAction* davor = nullptr;
        for (qsizetype i = FReihe.indexOf(a) + 1; i < FReihe.size() && !davor; ++i)
            if (drin.contains(FReihe.at(i)))
                davor = FReihe.at(i);
        FLeiste->insertAction(davor, a);
    }

    // The key is the Alt+letter of a hidden menu and of no menu in the bar.
    bool OhneMenue(const QKeySequence& taste) const
    {
        const auto gleich = [&taste](const QAction* a) { return a && QKeySequence::mnemonic(a->text()) == taste; };
        const QList<QAction*> drin = FLeiste->actions();
        return std::any_of(FReihe.begin(), FReihe.end(), [&](const QAction* a) { return gleich(a) && !a->isVisible(); })
               && std::none_of(drin.begin(), drin.end(), gleich);
    }

    QMenuBar* FLeiste;
    // The bar's titles in the order the window made them, hidden ones included.
    QList<QPointer<QAction>> FReihe;
};
} // namespace

void VerborgeneMenuesOhneTaste(QMenuBar* leiste) { new TVerborgeneMenues(leiste); }
