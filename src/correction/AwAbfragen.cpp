/*
 * Builds the evaluation question dialog from its designer form and sets its texts from the message
 * table. SchalterEinrichten then lays out the label, the radio group and the two buttons by hand.
 */
#include "AwAbfragen.h"

#include "platform/Titelbreite.h"
#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_AwAbfragen.h"

TAuswertungAbfragenForm::TAuswertungAbfragenForm(QWidget* owner)
    : TRadioGruppenDialog(owner), FUi(std::make_unique<Ui::TAuswertungAbfragenForm>())
{
    FUi->setupUi(this);
    FormCreate();
}

TAuswertungAbfragenForm::~TAuswertungAbfragenForm() = default;

QLabel* TAuswertungAbfragenForm::AwLabel() const { return FUi->AwLabel; }
TRadioGruppe* TAuswertungAbfragenForm::AwRadioGroup() const { return FUi->AwRadioGroup; }

void TAuswertungAbfragenForm::FormCreate()
{
    FUi->AwRadioGroup->setTitle(ResConst::Text(65100));
    FUi->ButtonOk->setText(ResConst::Text(65101));
    FUi->ButtonAbbrechen->setText(ResConst::Text(65102));
}

void TAuswertungAbfragenForm::SchalterEinrichten()
{
    ::SchalterEinrichten(this);
    const int w = Layout::KnopfBreite;
    const int h = FUi->ButtonOk->height();
    FUi->AwLabel->adjustSize();
    // The dialog is as wide as the larger of the small-dialog width for this label and the width
    // the caption needs; the label is then centred in it.
    const int breite = std::max(Layout::KleinerDialogBreite(w, FUi->AwLabel->width()), TitelBreite(this));
    FUi->AwLabel->move((breite - FUi->AwLabel->width()) / 2, Layout::Rand);
    const int gruppeOben = FUi->AwLabel->y() + FUi->AwLabel->height() + Layout::Rand;
    // The group is four button heights tall, and the buttons sit one margin below it.
    FUi->AwRadioGroup->setGeometry(Layout::Rand, gruppeOben, breite - 2 * Layout::Rand, 4 * h);
    const int knopfOben = gruppeOben + FUi->AwRadioGroup->height() + Layout::Rand;
    const Layout::TKnopfReihe reihe = Layout::ZweiKnoepfeVerteilen(breite, w);
    FUi->ButtonOk->move(reihe.Links1, knopfOben);
    FUi->ButtonAbbrechen->move(reihe.Links2, knopfOben);
    ClientGroesseSetzen(this, QSize(breite, knopfOben + h + Layout::Rand));
    FensterEinrichten();
}
