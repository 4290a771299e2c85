#include "writing/PwAendern.h"

#include "platform/Dialoge.h"
#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_PwAendern.h"
#include "writing/PasswortHash.h"
#include "writing/PwDialog.h"

TPasswortAendernForm::TPasswortAendernForm(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TPasswortAendernForm>())
{
    ui->setupUi(this);
    for (QLineEdit* edit : {ui->Edit1, ui->Edit2}) {
        PwDialog::EditMaskieren(edit);
        connect(edit, &QLineEdit::textChanged, this, [this] { EditChange(); });
        edit->installEventFilter(this);
    }
    setWindowTitle(ResConst::Text(65131));
    ui->LabelTitel->setText(ResConst::Text(65132));
    ui->LabelEdit1->setText(ResConst::Text(65133));
    ui->LabelEdit2->setText(ResConst::Text(65134));
    ui->ButtonOk->setText(ResConst::Text(65129));
    ui->ButtonAbbrechen->setText(ResConst::Text(65130));
}

TPasswortAendernForm::~TPasswortAendernForm() = default;

QString TPasswortAendernForm::Eingabe() const { return ui->Edit1->text(); }

void TPasswortAendernForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    SchriftartZuweisen();
    ui->Edit1->setFocus();
}

void TPasswortAendernForm::EditChange()
{
    ui->ButtonOk->setEnabled(!PasswortTrimmen(ui->Edit1->text()).isEmpty()
                             && !PasswortTrimmen(ui->Edit2->text()).isEmpty());
}

void TPasswortAendernForm::accept()
{
    // The two entries must be equal as typed, blanks included.
    if (ui->Edit1->text() != ui->Edit2->text()) {
        Plattform::Dialoge().Meldung(this, ResConst::Text(65135));
        ui->Edit1->setFocus();
        ui->Edit1->clear();
        ui->Edit2->clear();
        return;
    }
    QDialog::accept();
}

bool TPasswortAendernForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && (objekt == ui->Edit1 || objekt == ui->Edit2))
        PwDialog::LabelAnsagen(objekt == ui->Edit1 ? ui->LabelEdit1 : ui->LabelEdit2); // EditEnters
    return QDialog::eventFilter(objekt, e);
}

void TPasswortAendernForm::SchriftartZuweisen()
{
    ::SchriftartZuweisen(this);
    SchalterEinrichten();
}

void TPasswortAendernForm::SchalterEinrichten()
{
    PwDialog::Einrichten(this, ui->LabelTitel, {{ui->LabelEdit1, ui->Edit1}, {ui->LabelEdit2, ui->Edit2}}, ui->ButtonOk,
                         ui->ButtonAbbrechen);
}

void TPasswortAendernForm::FensterEinrichten() { ::FensterEinrichten(this); }
