#include "DnAbfragen.h"

#include "platform/Befehl.h"
#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_DnAbfragen.h"

TDateinamenAbfragenForm::TDateinamenAbfragenForm(QWidget* owner)
    : TRadioGruppenDialog(owner), ui(std::make_unique<Ui::TDateinamenAbfragenForm>())
{
    ui->setupUi(this);
    // Open keeps the dialog open; Enter opens too, as the default button.
    connect(ui->ButtonOeffnen, &QPushButton::clicked, this, [this] { ButtonOeffnenClick(); });
    FormCreate();
}

TDateinamenAbfragenForm::~TDateinamenAbfragenForm() = default;

TRadioGruppe* TDateinamenAbfragenForm::RadioGroup() const { return ui->RadioGroup; }
QPushButton* TDateinamenAbfragenForm::ButtonOeffnen() const { return ui->ButtonOeffnen; }

void TDateinamenAbfragenForm::FormCreate()
{
    setWindowTitle(ResConst::Text(65091));
    ui->ButtonOeffnen->setText(ResConst::Text(65092));
    ui->ButtonOk->setText(ResConst::Text(65093));
    ui->RadioGroup->setTitle(ResConst::Text(65094));
    ui->RadioGroup->ItemsLeeren();
    NochNichtGeladenAnzahl = 0;
    for (const FehlendeDatei& datei : FehlendeDateien()) {
        if (NochNichtGeladenAnzahl >= static_cast<int>(NochNichtGeladenProc.size()))
            break;
        FileNamenNummern[NochNichtGeladenAnzahl] = datei.Art;
        NochNichtGeladenProc[NochNichtGeladenAnzahl] = datei.Oeffnen;
        ++NochNichtGeladenAnzahl;
        ui->RadioGroup->ItemHinzufuegen(FehlendeDateiText(datei.Art));
    }
    ui->RadioGroup->SetItemIndex(0);
}

void TDateinamenAbfragenForm::ButtonOeffnenClick()
{
    const int i = ui->RadioGroup->ItemIndex();
    if (i < 0 || i >= NochNichtGeladenAnzahl)
        return;
    Befehl::Ausfuehren(this, [&] {
        MerkActiveControl = ActiveControl(this);
        {
            const BeimVerlassen zurueck([this] { SetActiveControl(); });
            NochNichtGeladenProc[i]();
        }
        // The item stays; it now names the file that was opened (or still the old name).
        ui->RadioGroup->ItemTextSetzen(i, FehlendeDateiText(FileNamenNummern[i]));
    });
}

void TDateinamenAbfragenForm::SetActiveControl() { ::SetActiveControl(this, MerkActiveControl); }

void TDateinamenAbfragenForm::SchalterEinrichten()
{
    ::SchalterEinrichten(this);
    const int w = Layout::KnopfBreite;
    const int h = ui->ButtonOk->height();
    // The width stays five buttons however long a file name is.
    const int breite = 5 * w;
    ui->RadioGroup->setGeometry(Layout::Rand, Layout::Rand, breite - 2 * Layout::Rand, 5 * h);
    const int knopfOben = ui->RadioGroup->y() + ui->RadioGroup->height() + Layout::Rand;
    ui->ButtonOeffnen->move(w, knopfOben);
    ui->ButtonOk->move(3 * w, knopfOben);
    ClientGroesseSetzen(this, QSize(breite, knopfOben + h + Layout::Rand));
    FensterEinrichten();
}
