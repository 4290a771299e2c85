#include "DialogZentrierer.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QShowEvent>

DialogZentrierer::DialogZentrierer(QWidget* parent) : FParent(parent) { qApp->installEventFilter(this); }

DialogZentrierer::~DialogZentrierer() { qApp->removeEventFilter(this); }

QWidget* DialogZentrierer::BezugsFenster(QWidget* parent)
{
    QWidget* fenster = parent ? parent->window() : nullptr;
    if (fenster && fenster->isVisible() && !fenster->isMinimized())
        return fenster;
    return QApplication::activeWindow();
}

void DialogZentrierer::Zentrieren(QWidget* dialog, QWidget* bezug)
{
    QScreen* schirm = bezug ? bezug->screen() : dialog->screen();
    const QRect bereich = schirm ? schirm->availableGeometry() : QRect();
    const QPoint mitte = bezug ? bezug->frameGeometry().center() : bereich.center();
    QRect ziel(QPoint(), dialog->frameGeometry().size());
    ziel.moveCenter(mitte);
    // The whole dialog stays on the screen.
    if (bereich.isValid()) {
        ziel.moveRight(std::min(ziel.right(), bereich.right()));
        ziel.moveBottom(std::min(ziel.bottom(), bereich.bottom()));
        ziel.moveLeft(std::max(ziel.left(), bereich.left()));
        ziel.moveTop(std::max(ziel.top(), bereich.top()));
    }
    dialog->move(ziel.topLeft());
}

bool DialogZentrierer::eventFilter(QObject* objekt, QEvent* e)
{
    auto* dialog = qobject_cast<QDialog*>(objekt);
    if (!dialog || !dialog->isWindow())
        return false;
    if (e->type() == QEvent::Show && !e->spontaneous()) {
        // Placed before the dialog's own show handler, which then leaves the position alone.
        QWidget* parent = dialog->parentWidget() ? dialog->parentWidget() : FParent.data();
        QWidget* bezug = BezugsFenster(parent);
        FDialog = dialog;
        FBezug = bezug == dialog ? nullptr : bezug;
        Zentrieren(dialog, FBezug);
        // A message box still fits its size while it is being shown: it is centred again
        // until the show is over, but never after the user has moved or sized it.
        QMetaObject::invokeMethod(
            this, [this] { FDialog = nullptr; }, Qt::QueuedConnection);
    } else if (e->type() == QEvent::Resize && dialog == FDialog) {
        Zentrieren(dialog, FBezug);
    }
    return false;
}
