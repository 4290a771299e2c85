#pragma once
// Every dialog appears centred on its window. Qt centres a dialog on its parent only while the
// parent is visible; a dialog of a window that is not shown yet (the correction window offers
// its template file before it opens) would land in the top-left corner.
#include <QObject>
#include <QPointer>

class QWidget;

class DialogZentrierer : public QObject {
public:
    // Centres every dialog shown while this object lives.
    explicit DialogZentrierer(QWidget* parent);
    ~DialogZentrierer() override;

    // The window a dialog of this parent is centred on: the parent's window while it is
    // visible, else the active window; nullptr for the screen.
    static QWidget* BezugsFenster(QWidget* parent);
    static void Zentrieren(QWidget* dialog, QWidget* bezug);

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QPointer<QWidget> FParent;
    QPointer<QWidget> FDialog; // the dialog being shown
    QPointer<QWidget> FBezug;  // its window
};
