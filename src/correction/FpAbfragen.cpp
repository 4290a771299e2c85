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
    : QDialog(owner), FUi(std::make_unique<Ui::TFehlerprozentAbfragenForm>())
{
    FUi->setupUi(this);
    setWindowTitle(ResConst::Text(65103));
    FUi->ButtonOk->setText(ResConst::Text(65072));
    FUi->ButtonAbbrechen->setText(ResConst::Text(65073));
    FUi->LabelEdit->setText(ResConst::Text(65074));
    FUi->LabelTitel->setText(ResConst::Text(65075));
    connect(FUi->ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(FUi->ButtonAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    FUi->UpDown->installEventFilter(this);
    FUi->UpDown->setFocus();
}

TFehlerprozentAbfragenForm::~TFehlerprozentAbfragenForm() = default;

long double TFehlerprozentAbfragenForm::FehlerprozentObergrenze() const
{
    return static_cast<long double>(FUi->UpDown->value()) / 100;
}

void TFehlerprozentAbfragenForm::SetFehlerprozentObergrenze(long double wert)
{
    FUi->UpDown->setValue(int(Formatieren::RundenGerade(wert * 100)));
}

void TFehlerprozentAbfragenForm::showEvent(QShowEvent* e)
{
    SchriftartZuweisen();
    SchalterEinrichten();
    QDialog::showEvent(e);
}

bool TFehlerprozentAbfragenForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == FUi->UpDown && e->type() == QEvent::FocusIn)
        EditEnter();
    return QDialog::eventFilter(objekt, e);
}

void TFehlerprozentAbfragenForm::EditEnter() { ScreenReader().Output(StripAmpersands(FUi->LabelEdit->text()), false); }

void TFehlerprozentAbfragenForm::SchriftartZuweisen() { ::SchriftartZuweisen(this); }

void TFehlerprozentAbfragenForm::SchalterEinrichten()
{
    const int w = Layout::KnopfBreite;
    ::SchalterEinrichten(this, w);
    const int h = FUi->ButtonOk->height();
    FUi->LabelTitel->adjustSize();
    FUi->LabelEdit->adjustSize();
    const int client = Layout::KleinerDialogBreite(w, FUi->LabelTitel->width());
    FUi->LabelTitel->move((client - FUi->LabelTitel->width()) / 2, Layout::Rand);
    const int zeile = FUi->LabelTitel->y() + FUi->LabelTitel->height() + Layout::Rand;
    // The edit three button heights wide, the up-down's arrows beside it.
    const int pfeile = FUi->UpDown->sizeHint().width() - FUi->UpDown->Edit()->sizeHint().width();
    FUi->UpDown->setGeometry(FUi->LabelEdit->x() + FUi->LabelEdit->width() + 5, zeile, 3 * h + std::max(pfeile, 0),
                             ControlHeightForFont(FUi->UpDown->font(), FUi->UpDown->Edit()));
    FUi->LabelEdit->move(Layout::Rand, Layout::MittigAuf(zeile, FUi->UpDown->height(), FUi->LabelEdit->height()));
    const int knoepfeTop = FUi->UpDown->y() + FUi->UpDown->height() + Layout::Rand;
    const Layout::TKnopfReihe reihe = Layout::ZweiKnoepfeVerteilen(client, w);
    FUi->ButtonOk->move(reihe.Links1, knoepfeTop);
    FUi->ButtonAbbrechen->move(reihe.Links2, knoepfeTop);
    ClientGroesseSetzen(this, QSize(client, knoepfeTop + h + Layout::Rand));
    FensterEinrichten();
}

void TFehlerprozentAbfragenForm::FensterEinrichten() { ::FensterEinrichten(this); }
