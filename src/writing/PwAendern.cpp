/*
 * Runs the new-password dialog. Both edits are masked and share one change handler and one focus
 * filter. OK is enabled only while each entry, trimmed as PasswortTrimmen does, still holds
 * something. accept refuses to close while the two entries differ as typed. Eingabe hands back the
 * first entry untrimmed.
 */
#include "writing/PwAendern.h"

#include "platform/Dialoge.h"
#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_PwAendern.h"
#include "writing/PasswortHash.h"
#include "writing/PwDialog.h"

TPasswortAendernForm::TPasswortAendernForm(QWidget* owner)
    : QDialog(owner), FUi(std::make_unique<Ui::TPasswortAendernForm>())
{
    FUi->setupUi(this);
    for (QLineEdit* edit : {FUi->Edit1, FUi->Edit2}) {
        PwDialog::EditMaskieren(edit);
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
        edit->installEventFilter(this);
    }
    // Only one mode exists, so the texts are set once here and not again on show.
    setWindowTitle(ResConst::Text(65131));
    FUi->LabelTitel->setText(ResConst::Text(65132));
    FUi->LabelEdit1->setText(ResConst::Text(65133));
    FUi->LabelEdit2->setText(ResConst::Text(65134));
    FUi->ButtonOk->setText(ResConst::Text(65129));
    FUi->ButtonAbbrechen->setText(ResConst::Text(65130));
}

TPasswortAendernForm::~TPasswortAendernForm() = default;

QString TPasswortAendernForm::Eingabe() const { return FUi->Edit1->text(); }

void TPasswortAendernForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    SchriftartZuweisen();
    FUi->Edit1->setFocus();
}

void TPasswortAendernForm::EditChange()
{
    // An entry of blanks only, such as "   ", trims to empty and keeps OK disabled, although the
    // plain prompt would accept it.
    FUi->ButtonOk->setEnabled(!PasswortTrimmen(FUi->Edit1->text()).isEmpty()
                              && !PasswortTrimmen(FUi->Edit2->text()).isEmpty());
}

void TPasswortAendernForm::accept()
{
    // The two entries must be equal as typed, blanks included.
    if (FUi->Edit1->text() != FUi->Edit2->text()) {
        // Returning before QDialog::accept keeps the dialog open. For example, "abc" and "abc "
        // differ, so the user gets the message and both fields are emptied.
        Plattform::Dialoge().Meldung(this, ResConst::Text(65135));
        FUi->Edit1->setFocus();
        // Clearing fires textChanged, so EditChange disables OK until both fields are typed again.
        FUi->Edit1->clear();
        FUi->Edit2->clear();
        return;
    }
    QDialog::accept();
}

bool TPasswortAendernForm::eventFilter(QObject* objekt, QEvent* e)
{
    // One Eintritt serves both edits, so moving from Edit1 to Edit2 and back announces each label
    // anew.
    if ((objekt == FUi->Edit1 || objekt == FUi->Edit2) && FEintritt.Betreten(objekt, e))
        PwDialog::LabelAnsagen(objekt == FUi->Edit1 ? FUi->LabelEdit1 : FUi->LabelEdit2); // EditEnters
    return QDialog::eventFilter(objekt, e);
}

void TPasswortAendernForm::SchriftartZuweisen()
{
    ::SchriftartZuweisen(this);
    SchalterEinrichten();
}

void TPasswortAendernForm::SchalterEinrichten()
{
    PwDialog::Einrichten(this, FUi->LabelTitel, {{FUi->LabelEdit1, FUi->Edit1}, {FUi->LabelEdit2, FUi->Edit2}},
                         FUi->ButtonOk, FUi->ButtonAbbrechen);
}

void TPasswortAendernForm::FensterEinrichten() { ::FensterEinrichten(this); }
