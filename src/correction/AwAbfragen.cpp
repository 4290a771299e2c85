#include "AwAbfragen.h"

#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_AwAbfragen.h"

TAuswertungAbfragenForm::TAuswertungAbfragenForm(QWidget* owner)
    : TRadioGruppenDialog(owner), ui(std::make_unique<Ui::TAuswertungAbfragenForm>())
{
    ui->setupUi(this);
    FormCreate();
}

TAuswertungAbfragenForm::~TAuswertungAbfragenForm() = default;

QLabel* TAuswertungAbfragenForm::AwLabel() const { return ui->AwLabel; }
TRadioGruppe* TAuswertungAbfragenForm::AwRadioGroup() const { return ui->AwRadioGroup; }

void TAuswertungAbfragenForm::FormCreate()
{
    ui->AwRadioGroup->setTitle(ResConst::Text(65100));
    ui->ButtonOk->setText(ResConst::Text(65101));
    ui->ButtonAbbrechen->setText(ResConst::Text(65102));
}

void TAuswertungAbfragenForm::SchalterEinrichten()
{
    ::SchalterEinrichten(this);
    const int w = Layout::KnopfBreite;
    const int h = ui->ButtonOk->height();
    ui->AwLabel->adjustSize();
    const int breite = Layout::KleinerDialogBreite(w, ui->AwLabel->width());
    ui->AwLabel->move((breite - ui->AwLabel->width()) / 2, Layout::Rand);
    const int gruppeOben = ui->AwLabel->y() + ui->AwLabel->height() + Layout::Rand;
    ui->AwRadioGroup->setGeometry(Layout::Rand, gruppeOben, breite - 2 * Layout::Rand, 4 * h);
    const int knopfOben = gruppeOben + ui->AwRadioGroup->height() + Layout::Rand;
    const Layout::TKnopfReihe reihe = Layout::ZweiKnoepfeVerteilen(breite, w);
    ui->ButtonOk->move(reihe.Links1, knopfOben);
    ui->ButtonAbbrechen->move(reihe.Links2, knopfOben);
    ClientGroesseSetzen(this, QSize(breite, knopfOben + h + Layout::Rand));
    FensterEinrichten();
}
