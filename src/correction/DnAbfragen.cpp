/*
 * Builds the missing-files dialog. FormCreate lists up to three missing files and keeps each one's
 * kind and open routine at the same index as its radio item. The Open button runs the chosen
 * routine and renames the item, and SchalterEinrichten computes the layout by hand.
 */
#include "DnAbfragen.h"

#include "platform/Befehl.h"
#include "platform/Titelbreite.h"
#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "ui_DnAbfragen.h"

TDateinamenAbfragenForm::TDateinamenAbfragenForm(QWidget* owner)
    : TRadioGruppenDialog(owner), FUi(std::make_unique<Ui::TDateinamenAbfragenForm>())
{
    FUi->setupUi(this);
    // Open keeps the dialog open; Enter opens too, as the default button.
    connect(FUi->ButtonOeffnen, &QPushButton::clicked, this, [this] { ButtonOeffnenClick(); });
    FormCreate();
}

TDateinamenAbfragenForm::~TDateinamenAbfragenForm() = default;

TRadioGruppe* TDateinamenAbfragenForm::RadioGroup() const { return FUi->RadioGroup; }
QPushButton* TDateinamenAbfragenForm::ButtonOeffnen() const { return FUi->ButtonOeffnen; }

void TDateinamenAbfragenForm::FormCreate()
{
    setWindowTitle(ResConst::Text(65091));
    FUi->ButtonOeffnen->setText(ResConst::Text(65092));
    FUi->ButtonOk->setText(ResConst::Text(65093));
    FUi->RadioGroup->setTitle(ResConst::Text(65094));
    FUi->RadioGroup->ItemsLeeren();
    NochNichtGeladenAnzahl = 0;
    for (const FehlendeDatei& datei : FehlendeDateien()) {
        // Only three slots exist, so any further missing files are not listed.
        if (NochNichtGeladenAnzahl >= static_cast<int>(NochNichtGeladenProc.size()))
            break;
        FileNamenNummern[NochNichtGeladenAnzahl] = datei.Art;
        NochNichtGeladenProc[NochNichtGeladenAnzahl] = datei.Oeffnen;
        ++NochNichtGeladenAnzahl;
        FUi->RadioGroup->ItemHinzufuegen(FehlendeDateiText(datei.Art));
    }
    // When nothing is listed, the Open handler returns at its range check, whatever this selects.
    FUi->RadioGroup->SetItemIndex(0);
}

void TDateinamenAbfragenForm::ButtonOeffnenClick()
{
    const int i = FUi->RadioGroup->ItemIndex();
    // Guards against no selection and against an index beyond the listed files.
    if (i < 0 || i >= NochNichtGeladenAnzahl)
        return;
    Befehl::Ausfuehren(this, [&] {
        {
            // The inner braces end the focus object's life right after the open routine, before
            // the item text is refreshed.
            const auto fokus = FokusMerken(this, MerkActiveControl);
            NochNichtGeladenProc[i]();
        }
        // The item stays; it now names the file that was opened (or still the old name).
        FUi->RadioGroup->ItemTextSetzen(i, FehlendeDateiText(FileNamenNummern[i]));
    });
}

void TDateinamenAbfragenForm::SetActiveControl() { ::SetActiveControl(this, MerkActiveControl); }

void TDateinamenAbfragenForm::SchalterEinrichten()
{
    ::SchalterEinrichten(this);
    const int w = Layout::KnopfBreite;
    const int h = FUi->ButtonOk->height();
    // The width stays five buttons however long a file name is, or what the caption needs.
    const int breite = std::max(5 * w, TitelBreite(this));
    // The group takes the full width less the margins and five button heights; Open and OK share
    // the row below it.
    FUi->RadioGroup->setGeometry(Layout::Rand, Layout::Rand, breite - 2 * Layout::Rand, 5 * h);
    const int knopfOben = FUi->RadioGroup->y() + FUi->RadioGroup->height() + Layout::Rand;
    const Layout::TKnopfReihe reihe = Layout::ZweiKnoepfeVerteilen(breite, w);
    FUi->ButtonOeffnen->move(reihe.Links1, knopfOben);
    FUi->ButtonOk->move(reihe.Links2, knopfOben);
    ClientGroesseSetzen(this, QSize(breite, knopfOben + h + Layout::Rand));
    FensterEinrichten();
}
