/*
 * A group box of radio buttons whose button-group ids equal their item index, and a dialog base
 * that on show applies the font, lays out and focuses the chosen item.
 */
#include "RadioGruppe.h"

#include "shared/Anzeige.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGruppe::TRadioGruppe(QWidget* parent)
    : QGroupBox(parent), FGruppe(new QButtonGroup(this)), FLayout(new QVBoxLayout(this))
{
    // The stretch keeps the buttons at the top, and ItemHinzufuegen inserts above it.
    FLayout->addStretch();
}

void TRadioGruppe::ItemsLeeren()
{
    for (QAbstractButton* b : FGruppe->buttons()) {
        FGruppe->removeButton(b);
        // Deleting a button also takes it out of the layout, so after clearing, the next item gets
        // id 0 again.
        delete b;
    }
}

void TRadioGruppe::ItemHinzufuegen(const QString& text)
{
    auto* knopf = new QRadioButton(text, this);
    knopf->setObjectName(objectName() + QStringLiteral("Item%1").arg(Anzahl()));
    // The id is the count before adding, so the third item gets id 2 and Item(2) finds it.
    FGruppe->addButton(knopf, Anzahl());
    // The stretch stays below the items.
    FLayout->insertWidget(FLayout->count() - 1, knopf);
}

void TRadioGruppe::ItemTextSetzen(int index, const QString& text)
{
    if (QRadioButton* knopf = Item(index))
        knopf->setText(text);
}

int TRadioGruppe::Anzahl() const { return static_cast<int>(FGruppe->buttons().size()); }

QRadioButton* TRadioGruppe::Item(int index) const { return qobject_cast<QRadioButton*>(FGruppe->button(index)); }

int TRadioGruppe::ItemIndex() const { return FGruppe->checkedId(); }

void TRadioGruppe::SetItemIndex(int index)
{
    if (QRadioButton* knopf = Item(index))
        knopf->setChecked(true);
}

void TRadioGruppe::GewaehltesFokussieren()
{
    if (QRadioButton* knopf = Item(ItemIndex()))
        knopf->setFocus();
}

void TRadioGruppenDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    SchriftartZuweisen();
    Gruppe()->GewaehltesFokussieren();
}

void TRadioGruppenDialog::SchriftartZuweisen()
{
    ::SchriftartZuweisen(this);
    SchalterEinrichten();
}

void TRadioGruppenDialog::FensterEinrichten() { ::FensterEinrichten(this); }
