/*
 * Builds the find and replace dialogs and the text fields that can refuse pasted text. Each field
 * override asks Gesperrt(), which calls the function installed by EinfuegenSperren, and swallows
 * or ignores paste keys, middle click, the menu's paste item and drops while it answers true. The
 * buttons set FAlleErsetzen before emitting Suchen or Ersetzen, so Options() read in a slot tells
 * which replace button was pressed. SperreGeaendert has to be told of every change of the lock,
 * since FErsatzBeiFreigabe must hold the replacement from the lock's last end.
 */
#include "shared/SuchDialog.h"

#include "ui_SuchDialog.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QShowEvent>

void TSuchFeld::keyPressEvent(QKeyEvent* e)
{
    // Accepting the event ends it here, so the base class never sees the paste shortcut; every
    // other key, typing included, passes on.
    if (Gesperrt() && e->matches(QKeySequence::Paste)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TSuchFeld::mouseReleaseEvent(QMouseEvent* e)
{
    // The middle button pastes the selection of any X client.
    if (Gesperrt() && e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void TSuchFeld::contextMenuEvent(QContextMenuEvent* e)
{
    if (!Gesperrt()) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    // The usual menu, its paste item unavailable. The item is known by its caption (before
    // the shortcut text), in the language the line edit's own menu uses.
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
            a->setEnabled(false);
    // popup() returns at once and the menu belongs to this handler, so it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
}

void TSuchFeld::dragEnterEvent(QDragEnterEvent* e)
{
    // Ignoring the enter event refuses the drag over the field; the move and drop handlers refuse
    // it as well.
    if (Gesperrt())
        e->ignore();
    else
        QLineEdit::dragEnterEvent(e);
}

void TSuchFeld::dragMoveEvent(QDragMoveEvent* e)
{
    if (Gesperrt())
        e->ignore();
    else
        QLineEdit::dragMoveEvent(e);
}

void TSuchFeld::dropEvent(QDropEvent* e)
{
    if (Gesperrt())
        e->ignore();
    else
        QLineEdit::dropEvent(e);
}

TSuchDialog::TSuchDialog(QWidget* owner, int tag) : QDialog(owner), FUi(std::make_unique<Ui::TSuchDialog>()), FTag(tag)
{
    FUi->setupUi(this);
    // Any tag other than 2 gives the find dialog.
    const bool ersetzen = tag == 2;
    setWindowTitle(ersetzen ? QStringLiteral("Ersetzen") : QStringLiteral("Suchen"));
    // The replace dialog replaces downwards only; the find dialog replaces nothing.
    FUi->LabelErsetzen->setVisible(ersetzen);
    FUi->EditErsetzen->setVisible(ersetzen);
    FUi->ButtonErsetzen->setVisible(ersetzen);
    FUi->ButtonAlleErsetzen->setVisible(ersetzen);
    FUi->GroupRichtung->setVisible(!ersetzen);
    setModal(false);

    // Keeps the three action buttons' enabled state in step with the find text.
    connect(FUi->EditSuchen, &QLineEdit::textChanged, this, [this] { KnoepfeAktualisieren(); });
    connect(FUi->ButtonWeitersuchen, &QPushButton::clicked, this, [this] {
        // FAlleErsetzen is set before each signal, so a slot reading Options() sees which button
        // led to it.
        FAlleErsetzen = false;
        emit Suchen();
    });
    connect(FUi->ButtonErsetzen, &QPushButton::clicked, this, [this] {
        FAlleErsetzen = false;
        emit Ersetzen();
    });
    connect(FUi->ButtonAlleErsetzen, &QPushButton::clicked, this, [this] {
        FAlleErsetzen = true;
        emit Ersetzen();
    });
    connect(FUi->ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Run once here so the buttons match the find text the dialog starts with.
    KnoepfeAktualisieren();
}

TSuchDialog::~TSuchDialog() = default;

QString TSuchDialog::FindText() const { return FUi->EditSuchen->text(); }

void TSuchDialog::SetFindText(const QString& text)
{
    // Only a differing text is set, so handing over an equal text leaves the field's undo steps
    // and cursor alone.
    if (text != FUi->EditSuchen->text())
        FUi->EditSuchen->setText(text);
}

QString TSuchDialog::ReplaceText() const { return FUi->EditErsetzen->text(); }

SuchDialogOptionen TSuchDialog::Options() const
{
    SuchDialogOptionen o;
    o.Abwaerts = FUi->RadioUnten->isChecked();
    o.GrossKlein = FUi->CheckGrossKlein->isChecked();
    o.GanzesWort = FUi->CheckGanzesWort->isChecked();
    o.AlleErsetzen = FAlleErsetzen;
    return o;
}

void TSuchDialog::SetOptions(const SuchDialogOptionen& optionen)
{
    (optionen.Abwaerts ? FUi->RadioUnten : FUi->RadioOben)->setChecked(true);
    FUi->CheckGrossKlein->setChecked(optionen.GrossKlein);
    FUi->CheckGanzesWort->setChecked(optionen.GanzesWort);
    FAlleErsetzen = optionen.AlleErsetzen;
}

void TSuchDialog::Execute()
{
    // raise and activateWindow bring an already open dialog to the front; selecting all lets a
    // typed find text replace the old one.
    show();
    raise();
    activateWindow();
    FUi->EditSuchen->setFocus();
    FUi->EditSuchen->selectAll();
}

void TSuchDialog::EinfuegenSperren(const std::function<bool()>& gesperrt)
{
    // Both fields share one function; left unset, Gesperrt() answers false and the fields act as
    // plain line edits.
    FUi->EditSuchen->EinfuegenGesperrt = gesperrt;
    FUi->EditErsetzen->EinfuegenGesperrt = gesperrt;
}

void TSuchDialog::SperreGeaendert(bool gesperrt)
{
    if (!gesperrt) {
        // Remembers the replacement as the lock ends, the only value a later lock lets the field
        // keep.
        FErsatzBeiFreigabe = FUi->EditErsetzen->text();
        return;
    }
    // Setting the text clears a field's undo steps, which could bring pasted text back.
    FUi->EditSuchen->setText(FUi->EditSuchen->text());
    // Example: the replacement was "abc" when the lock ended; still "abc", it stays; changed to
    // "xyz" while free, the field is emptied.
    FUi->EditErsetzen->setText(FUi->EditErsetzen->text() == FErsatzBeiFreigabe ? FErsatzBeiFreigabe : QString());
}

void TSuchDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show and hide events come from the window system, as on restoring or minimising;
    // only the dialog's own opening and closing are reported.
    if (!e->spontaneous())
        emit Gezeigt();
}

void TSuchDialog::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        emit Geschlossen();
}

void TSuchDialog::KnoepfeAktualisieren()
{
    // Nothing to look for without a find text.
    const bool text = !FUi->EditSuchen->text().isEmpty();
    FUi->ButtonWeitersuchen->setEnabled(text);
    FUi->ButtonErsetzen->setEnabled(text);
    FUi->ButtonAlleErsetzen->setEnabled(text);
}
