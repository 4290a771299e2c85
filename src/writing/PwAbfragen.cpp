#include "writing/PwAbfragen.h"

#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_PwAbfragen.h"
#include "writing/PwDialog.h"

TPasswortAbfragenForm::TPasswortAbfragenForm(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TPasswortAbfragenForm>())
{
    ui->setupUi(this);
    PwDialog::EditMaskieren(ui->Edit);
    connect(ui->Edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
    ui->Edit->installEventFilter(this);
    FAltesPasswortS = false;
    // The texts stand before the dialog is shown, so whoever shows it sees them.
    CaptionZuweisen();
}

TPasswortAbfragenForm::~TPasswortAbfragenForm() = default;

void TPasswortAbfragenForm::SetAltesPasswortS(bool wert)
{
    FAltesPasswortS = wert;
    CaptionZuweisen();
}

QString TPasswortAbfragenForm::Eingabe() const { return ui->Edit->text(); }

void TPasswortAbfragenForm::CaptionZuweisen()
{
    setWindowTitle(ResConst::Text(FAltesPasswortS ? 65126 : 65123));
    ui->LabelTitel->setText(ResConst::Text(FAltesPasswortS ? 65127 : 65124));
    ui->LabelEdit->setText(ResConst::Text(FAltesPasswortS ? 65128 : 65125));
    ui->ButtonOk->setText(ResConst::Text(65129));
    ui->ButtonAbbrechen->setText(ResConst::Text(65130));
}

void TPasswortAbfragenForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CaptionZuweisen();
    SchriftartZuweisen();
    ui->Edit->setFocus();
}

void TPasswortAbfragenForm::EditChange()
{
    // Blanks count: a password may consist of them.
    ui->ButtonOk->setEnabled(!ui->Edit->text().isEmpty());
}

bool TPasswortAbfragenForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == ui->Edit && e->type() == QEvent::FocusIn)
        PwDialog::LabelAnsagen(ui->LabelEdit); // EditEnter
    return QDialog::eventFilter(objekt, e);
}

void TPasswortAbfragenForm::SchriftartZuweisen()
{
    ::SchriftartZuweisen(this);
    SchalterEinrichten();
}

void TPasswortAbfragenForm::SchalterEinrichten()
{
    PwDialog::Einrichten(this, ui->LabelTitel, {{ui->LabelEdit, ui->Edit}}, ui->ButtonOk, ui->ButtonAbbrechen);
}

void TPasswortAbfragenForm::FensterEinrichten() { ::FensterEinrichten(this); }
