/*
 * Runs the password prompt. The constructor masks the single edit and ties its text changes to
 * enabling OK. It also routes the edit's focus events through eventFilter. The AltesPasswortS mode
 * chooses the caption texts, which are set again on every show along with font and layout. Layout
 * goes through PwDialog::Einrichten, and the edit's label is spoken through PwDialog::LabelAnsagen
 * when focus newly enters the edit.
 */
#include "writing/PwAbfragen.h"

#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_PwAbfragen.h"
#include "writing/PwDialog.h"

TPasswortAbfragenForm::TPasswortAbfragenForm(QWidget* owner)
    : QDialog(owner), FUi(std::make_unique<Ui::TPasswortAbfragenForm>())
{
    FUi->setupUi(this);
    PwDialog::EditMaskieren(FUi->Edit);
    connect(FUi->Edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    // Without the filter, eventFilter would never see the edit's focus events and the label would
    // not be announced.
    FUi->Edit->installEventFilter(this);
    FAltesPasswortS = false;
    // The texts stand before the dialog is shown, so whoever shows it sees them.
    CaptionZuweisen();
}

TPasswortAbfragenForm::~TPasswortAbfragenForm() = default;

void TPasswortAbfragenForm::SetAltesPasswortS(bool wert)
{
    FAltesPasswortS = wert;
    // Re-sets the texts at once, so a change of mode also shows on a dialog that is already
    // visible.
    CaptionZuweisen();
}

QString TPasswortAbfragenForm::Eingabe() const { return FUi->Edit->text(); }

void TPasswortAbfragenForm::CaptionZuweisen()
{
    // Title, heading and edit label follow the mode; the two button texts are the same in both
    // modes.
    setWindowTitle(ResConst::Text(FAltesPasswortS ? 65126 : 65123));
    FUi->LabelTitel->setText(ResConst::Text(FAltesPasswortS ? 65127 : 65124));
    FUi->LabelEdit->setText(ResConst::Text(FAltesPasswortS ? 65128 : 65125));
    FUi->ButtonOk->setText(ResConst::Text(65129));
    FUi->ButtonAbbrechen->setText(ResConst::Text(65130));
}

void TPasswortAbfragenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The font is set before the layout is computed, so sizes are measured with the final font;
    // the edit takes the focus last.
    CaptionZuweisen();
    SchriftartZuweisen();
    FUi->Edit->setFocus();
}

void TPasswortAbfragenForm::EditChange()
{
    // Blanks count: a password may consist of them.
    FUi->ButtonOk->setEnabled(!FUi->Edit->text().isEmpty());
}

bool TPasswortAbfragenForm::eventFilter(QObject* objekt, QEvent* e)
{
    // Betreten is true only for a focus-in to a different edit, so returning to the window does
    // not repeat the announcement.
    if (objekt == FUi->Edit && FEintritt.Betreten(objekt, e))
        PwDialog::LabelAnsagen(FUi->LabelEdit); // EditEnter
    // The event always goes on to QDialog; the filter never swallows it.
    return QDialog::eventFilter(objekt, e);
}

void TPasswortAbfragenForm::SchriftartZuweisen()
{
    ::SchriftartZuweisen(this);
    SchalterEinrichten();
}

void TPasswortAbfragenForm::SchalterEinrichten()
{
    PwDialog::Einrichten(this, FUi->LabelTitel, {{FUi->LabelEdit, FUi->Edit}}, FUi->ButtonOk, FUi->ButtonAbbrechen);
}

void TPasswortAbfragenForm::FensterEinrichten() { ::FensterEinrichten(this); }
