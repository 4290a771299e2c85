#include "shared/LwHintergrund.h"

#include "platform/Titelbreite.h"
#include "shared/Anzeige.h"
#include "shared/Fensterhilfen.h"
#include "ui_LwHintergrund.h"

#include <QListWidget>
#include <QPushButton>

THintergrundForm* HintergrundForm = nullptr;

THintergrundForm::THintergrundForm(QWidget* owner, int btnWidth, int rand)
    : QDialog(owner), FUi(std::make_unique<Ui::THintergrundForm>()), FBtnWidth(btnWidth), FRand(rand)
{
    FUi->setupUi(this);
    HintergrundForm = this;
    CaptionZuweisen(QString::fromUtf8("Schrifthintergrund wählen"), QStringLiteral("O&K"),
                    QStringLiteral("&Abbrechen"));
    // A Ctrl+click may clear the selection of a list; here there is always one entry chosen.
    connect(FUi->ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (FUi->ListBox1->selectedItems().isEmpty() && FUi->ListBox1->currentItem())
            FUi->ListBox1->currentItem()->setSelected(true);
    });
}

THintergrundForm::~THintergrundForm()
{
    if (HintergrundForm == this)
        HintergrundForm = nullptr;
}

QListWidget* THintergrundForm::ListBox1() const { return FUi->ListBox1; }
QPushButton* THintergrundForm::Button1() const { return FUi->Button1; }
QPushButton* THintergrundForm::Button2() const { return FUi->Button2; }

void THintergrundForm::CaptionZuweisen(const QString& caption, const QString& btn1Caption, const QString& btn2Caption)
{
    setWindowTitle(caption);
    // The list has no label of its own: a screen reader names it by the dialog's caption.
    FUi->ListBox1->setAccessibleName(StripAmpersands(caption));
    FUi->Button1->setText(btn1Caption);
    FUi->Button2->setText(btn2Caption);
    FUi->ListBox1->clear();
    for (int nr = 0; nr < Hintergrund::Anzahl; ++nr)
        FUi->ListBox1->addItem(Hintergrund::Name(nr));
}

void THintergrundForm::SchriftartZuweisen(const TSchrift& schrift, TColor farbe)
{
    ::SchriftartZuweisen(this, schrift, farbe);
}

void THintergrundForm::SchalterEinrichten()
{
    // Buttons one line plus 12 high, the window as large as the screen.
    ::SchalterEinrichten(this, FBtnWidth);
    // Both buttons as wide as the longest caption and two letters M, so they are always
    // equally wide however long the captions are.
    QString laengste;
    for (const QPushButton* knopf : {FUi->Button1, FUi->Button2}) {
        const QString text = StripAmpersands(knopf->text());
        if (text.size() > laengste.size())
            laengste = text;
    }
    // Wider still when the caption needs it: the list spans both buttons and three margins.
    const int breite = std::max(TextWidthForFont(FUi->Button1->font(), laengste + QStringLiteral("MM")),
                                (TitelBreite(this) - 3 * FRand + 1) / 2);
    for (QPushButton* knopf : {FUi->Button1, FUi->Button2})
        knopf->resize(breite, knopf->height());

    const int zeile = ControlHeightForFont(FUi->ListBox1->font());
    const Layout::THintergrundLayout l =
        Layout::HintergrundLayout(FUi->Button1->width(), FUi->Button1->height(), zeile, FRand);
    FUi->ListBox1->setGeometry(l.Liste);
    // Each entry one line of the font high, so the 20-line list shows all 19 names.
    for (int i = 0; i < FUi->ListBox1->count(); ++i)
        FUi->ListBox1->item(i)->setSizeHint(QSize(-1, zeile));
    FUi->Button1->setGeometry(l.Knopf1);
    FUi->Button2->setGeometry(l.Knopf2);
    ClientGroesseSetzen(this, l.Client);
    FensterEinrichten();
}

void THintergrundForm::FensterEinrichten() { ::FensterEinrichten(this); }

TColor THintergrundForm::HintergrundFarbe() const { return Hintergrund::Farbe(HintergrundNr()); }

int THintergrundForm::HintergrundNr() const
{
    const QModelIndexList gewaehlt = FUi->ListBox1->selectionModel()->selectedIndexes();
    return gewaehlt.isEmpty() ? -1 : gewaehlt.constFirst().row();
}

void THintergrundForm::SetHintergrundNr(int nr)
{
    FUi->ListBox1->setCurrentRow(Hintergrund::NrGueltig(nr));
    if (!isVisible())
        OhneAktuellenEintrag();
}

// A list's current entry reports itself focused to a screen reader whether the list is shown
// or not, and the dialog is kept hidden between uses beside the window that has the focus:
// hidden, the list keeps its selection but has no current entry.
void THintergrundForm::OhneAktuellenEintrag()
{
    FUi->ListBox1->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void THintergrundForm::SetBtnWidth(int breite)
{
    FBtnWidth = breite;
    SchalterEinrichten();
}

void THintergrundForm::SetRand(int rand)
{
    FRand = rand;
    SchalterEinrichten();
}

void THintergrundForm::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    SchalterEinrichten();
    MerkItemIndex = HintergrundNr();
    FUi->ListBox1->setCurrentRow(MerkItemIndex);
    FUi->ListBox1->setFocus();
}

void THintergrundForm::hideEvent(QHideEvent* ereignis)
{
    QDialog::hideEvent(ereignis);
    OhneAktuellenEintrag();
}

void THintergrundForm::done(int ergebnis)
{
    if (ergebnis == QDialog::Rejected && MerkItemIndex >= 0)
        FUi->ListBox1->setCurrentRow(MerkItemIndex);
    QDialog::done(ergebnis);
}
