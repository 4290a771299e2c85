#include "correction/FpAbfragen.h"

#include "screenreader/DispatchSRD.h"
#include "shared/Anzeige.h"
#include "shared/Formatieren.h"
#include "shared/Fensterhilfen.h"
#include "shared/ResConst.h"
#include "ui_FpAbfragen.h"

#include <QEvent>
#include <QLineEdit>

TFehlerprozentUpDown::TFehlerprozentUpDown(QWidget* parent) : QSpinBox(parent)
{
    // The edit only shows the position; the arrows and the Up and Down keys change it.
    lineEdit()->setObjectName(QStringLiteral("Edit"));
    lineEdit()->setReadOnly(true);
    setGroupSeparatorShown(false);
}

QString TFehlerprozentUpDown::textFromValue(int wert) const
{
    return Formatieren::Festkomma(static_cast<long double>(wert) / 100, 2);
}

int TFehlerprozentUpDown::valueFromText(const QString& text) const
{
    QString t = text.trimmed();
    t.replace(Formatieren::Dezimaltrenner(), QLatin1Char('.'));
    bool ok = false;
    const double grenze = t.toDouble(&ok);
    return ok ? int(Formatieren::RundenGerade(static_cast<long double>(grenze) * 100)) : value();
}

QValidator::State TFehlerprozentUpDown::validate(QString&, int&) const { return QValidator::Acceptable; }

TFehlerprozentAbfragenForm::TFehlerprozentAbfragenForm(QWidget* owner)
    : QDialog(owner), ui(std::make_unique<Ui::TFehlerprozentAbfragenForm>())
{
    ui->setupUi(this);
    setWindowTitle(ResConst::Text(65103));
    ui->ButtonOk->setText(ResConst::Text(65072));
    ui->ButtonAbbrechen->setText(ResConst::Text(65073));
    ui->LabelEdit->setText(ResConst::Text(65074));
    ui->LabelTitel->setText(ResConst::Text(65075));
    connect(ui->ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    ui->UpDown->installEventFilter(this);
    ui->UpDown->setFocus();
}

TFehlerprozentAbfragenForm::~TFehlerprozentAbfragenForm() = default;

long double TFehlerprozentAbfragenForm::FehlerprozentObergrenze() const
{
    return static_cast<long double>(ui->UpDown->value()) / 100;
}

void TFehlerprozentAbfragenForm::SetFehlerprozentObergrenze(long double wert)
{
    ui->UpDown->setValue(int(Formatieren::RundenGerade(wert * 100)));
}

void TFehlerprozentAbfragenForm::showEvent(QShowEvent* e)
{
    SchriftartZuweisen();
    SchalterEinrichten();
    QDialog::showEvent(e);
}

bool TFehlerprozentAbfragenForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == ui->UpDown && e->type() == QEvent::FocusIn)
        EditEnter();
    return QDialog::eventFilter(objekt, e);
}

void TFehlerprozentAbfragenForm::EditEnter() { ScreenReader().Output(StripAmpersands(ui->LabelEdit->text()), false); }

void TFehlerprozentAbfragenForm::SchriftartZuweisen() { ::SchriftartZuweisen(this); }

void TFehlerprozentAbfragenForm::SchalterEinrichten()
{
    const int w = Layout::KnopfBreite;
    ::SchalterEinrichten(this, w);
    const int h = ui->ButtonOk->height();
    ui->LabelTitel->adjustSize();
    ui->LabelEdit->adjustSize();
    const int client = Layout::KleinerDialogBreite(w, ui->LabelTitel->width());
    ui->LabelTitel->move((client - ui->LabelTitel->width()) / 2, Layout::Rand);
    const int zeile = ui->LabelTitel->y() + ui->LabelTitel->height() + Layout::Rand;
    // The edit three button heights wide, the up-down's arrows beside it.
    const int pfeile = ui->UpDown->sizeHint().width() - ui->UpDown->Edit()->sizeHint().width();
    ui->UpDown->setGeometry(ui->LabelEdit->x() + ui->LabelEdit->width() + 5, zeile, 3 * h + std::max(pfeile, 0),
                            ControlHeightForFont(ui->UpDown->font(), ui->UpDown->Edit()));
    ui->LabelEdit->move(Layout::Rand, Layout::MittigAuf(zeile, ui->UpDown->height(), ui->LabelEdit->height()));
    const int knoepfeTop = ui->UpDown->y() + ui->UpDown->height() + Layout::Rand;
    const Layout::TKnopfReihe reihe = Layout::ZweiKnoepfeVerteilen(client, w);
    ui->ButtonOk->move(reihe.Links1, knoepfeTop);
    ui->ButtonAbbrechen->move(reihe.Links2, knoepfeTop);
    ClientGroesseSetzen(this, QSize(client, knoepfeTop + h + Layout::Rand));
    FensterEinrichten();
}

void TFehlerprozentAbfragenForm::FensterEinrichten() { ::FensterEinrichten(this); }
