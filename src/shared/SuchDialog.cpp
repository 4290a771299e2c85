#include "shared/SuchDialog.h"

#include "ui_SuchDialog.h"

#include <QHideEvent>
#include <QShowEvent>

TSuchDialog::TSuchDialog(QWidget* owner, int tag) : QDialog(owner), ui(std::make_unique<Ui::TSuchDialog>()), FTag(tag)
{
    ui->setupUi(this);
    const bool ersetzen = tag == 2;
    setWindowTitle(ersetzen ? QStringLiteral("Ersetzen") : QStringLiteral("Suchen"));
    // The replace dialog replaces downwards only; the find dialog replaces nothing.
    ui->LabelErsetzen->setVisible(ersetzen);
    ui->EditErsetzen->setVisible(ersetzen);
    ui->ButtonErsetzen->setVisible(ersetzen);
    ui->ButtonAlleErsetzen->setVisible(ersetzen);
    ui->GroupRichtung->setVisible(!ersetzen);
    setModal(false);

    connect(ui->EditSuchen, &QLineEdit::textChanged, this, [this] { KnoepfeAktualisieren(); });
    connect(ui->ButtonWeitersuchen, &QPushButton::clicked, this, [this] {
        FAlleErsetzen = false;
        emit Suchen();
    });
    connect(ui->ButtonErsetzen, &QPushButton::clicked, this, [this] {
        FAlleErsetzen = false;
        emit Ersetzen();
    });
    connect(ui->ButtonAlleErsetzen, &QPushButton::clicked, this, [this] {
        FAlleErsetzen = true;
        emit Ersetzen();
    });
    connect(ui->ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    KnoepfeAktualisieren();
}

TSuchDialog::~TSuchDialog() = default;

QString TSuchDialog::FindText() const { return ui->EditSuchen->text(); }

void TSuchDialog::SetFindText(const QString& text)
{
    if (text != ui->EditSuchen->text())
        ui->EditSuchen->setText(text);
}

QString TSuchDialog::ReplaceText() const { return ui->EditErsetzen->text(); }

SuchDialogOptionen TSuchDialog::Options() const
{
    SuchDialogOptionen o;
    o.Abwaerts = ui->RadioUnten->isChecked();
    o.GrossKlein = ui->CheckGrossKlein->isChecked();
    o.GanzesWort = ui->CheckGanzesWort->isChecked();
    o.AlleErsetzen = FAlleErsetzen;
    return o;
}

void TSuchDialog::SetOptions(const SuchDialogOptionen& optionen)
{
    (optionen.Abwaerts ? ui->RadioUnten : ui->RadioOben)->setChecked(true);
    ui->CheckGrossKlein->setChecked(optionen.GrossKlein);
    ui->CheckGanzesWort->setChecked(optionen.GanzesWort);
    FAlleErsetzen = optionen.AlleErsetzen;
}

void TSuchDialog::Execute()
{
    show();
    raise();
    activateWindow();
    ui->EditSuchen->setFocus();
    ui->EditSuchen->selectAll();
}

void TSuchDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        emit Gezeigt();
}

void TSuchDialog::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    if (!e->spontaneous())
        emit Geschlossen();
}

void TSuchDialog::KnoepfeAktualisieren()
{
    // Nothing to look for without a find text.
    const bool text = !ui->EditSuchen->text().isEmpty();
    ui->ButtonWeitersuchen->setEnabled(text);
    ui->ButtonErsetzen->setEnabled(text);
    ui->ButtonAlleErsetzen->setEnabled(text);
}
