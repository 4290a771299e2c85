/*
 * A spin box that holds the upper error-percent limit in hundredths and shows it read-only with
 * two decimals, and the dialog that reads and sets the limit through it. Both directions convert
 * with Formatieren: shown text divides by 100, while parsed text and the setters multiply by 100
 * and round. An accessibility interface, registered by the first spin box built, gives screen
 * readers the limit instead of the position and hands text queries to the inner edit. On each show
 * the dialog takes its font and then lays itself out, and focus on the spin box announces its
 * label.
 */
#include "correction/FpAbfragen.h"

#include "platform/Titelbreite.h"
#include "screenreader/DispatchSRD.h"
#include "shared/Anzeige.h"
#include "shared/Formatieren.h"
#include "shared/Fensterhilfen.h"
#include "shared/ResConst.h"
#include "ui_FpAbfragen.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QLineEdit>

namespace {

// What a screen reader reads of the up-down: as its value the limit that the edit shows, not
// the position behind it, and as its text the edit's, with the decimal separator shown.
class TFehlerprozentZugang : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public QAccessibleTextInterface {
public:
    // Reported with the spin box role, so screen readers treat it as a value control.
    explicit TFehlerprozentZugang(TFehlerprozentUpDown* upDown) : QAccessibleWidget(upDown, QAccessible::SpinBox) { }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }
    QString text(QAccessible::Text art) const override
    {
        // For the Value text this is the shown text, so position 80 reads as the limit 0.80 with
        // the program's separator, not as 80.
        return art == QAccessible::Value ? upDown()->text() : QAccessibleWidget::text(art);
    }

    QVariant currentValue() const override { return Grenze(upDown()->value()); }
    void setCurrentValue(const QVariant& wert) override
    {
        // A screen reader's value 0.85 becomes position 85, and setValue keeps the result within
        // the spin box's range.
        upDown()->setValue(int(Formatieren::RundenGerade(static_cast<long double>(wert.toDouble()) * 100)));
    }
    QVariant maximumValue() const override { return Grenze(upDown()->maximum()); }
    QVariant minimumValue() const override { return Grenze(upDown()->minimum()); }
    // Steps convert like the value, so a single step of 5 reads as 0.05.
    QVariant minimumStepSize() const override { return Grenze(upDown()->singleStep()); }

    void selection(int nr, int* von, int* bis) const override { edit()->selection(nr, von, bis); }
    int selectionCount() const override { return edit()->selectionCount(); }
    void addSelection(int von, int bis) override { edit()->addSelection(von, bis); }
    void removeSelection(int nr) override { edit()->removeSelection(nr); }
    void setSelection(int nr, int von, int bis) override { edit()->setSelection(nr, von, bis); }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int von, int bis) const override { return edit()->text(von, bis); }
    int characterCount() const override { return edit()->characterCount(); }
    QRect characterRect(int stelle) const override { return edit()->characterRect(stelle); }
    int offsetAtPoint(const QPoint& punkt) const override { return edit()->offsetAtPoint(punkt); }
    void scrollToSubstring(int von, int bis) override { edit()->scrollToSubstring(von, bis); }
    QString attributes(int stelle, int* von, int* bis) const override { return edit()->attributes(stelle, von, bis); }

private:
    static double Grenze(int position) { return position / 100.0; }
    TFehlerprozentUpDown* upDown() const { return static_cast<TFehlerprozentUpDown*>(widget()); }
    // The edit's own text interface: the up-down's text is the edit's.
    QAccessibleTextInterface* edit() const
    {
        // Looked up from the edit on each call; nothing is stored here.
        return QAccessible::queryAccessibleInterface(upDown()->Edit())->textInterface();
    }
};

QAccessibleInterface* FehlerprozentZugang(const QString& klasse, QObject* objekt)
{
    // Only an object whose class is exactly this up-down gets the interface; returning nullptr
    // leaves every other widget to Qt's other factories and defaults.
    if (klasse == QLatin1String(TFehlerprozentUpDown::staticMetaObject.className()))
        return new TFehlerprozentZugang(static_cast<TFehlerprozentUpDown*>(objekt));
    return nullptr;
}

} // namespace

TFehlerprozentUpDown::TFehlerprozentUpDown(QWidget* parent) : QSpinBox(parent)
{
    // The edit only shows the position; the arrows and the Up and Down keys change it.
    lineEdit()->setObjectName(QStringLiteral("Edit"));
    lineEdit()->setReadOnly(true);
    setGroupSeparatorShown(false);
    // The static's initialiser runs once, so the factory is installed by the first up-down built
    // and never again.
    static const bool zugangEingerichtet = (QAccessible::installFactory(&FehlerprozentZugang), true);
    Q_UNUSED(zugangEingerichtet);
}

QString TFehlerprozentUpDown::textFromValue(int wert) const
{
    // Two fixed decimals of the hundredths, so 80 shows as 0.80 with the program's decimal
    // separator.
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

// Every text counts as acceptable; the edit is read-only, so its text comes from textFromValue.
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
    // The filter lets focus arriving at the up-down announce the label to the screen reader.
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
    // A limit of 0.8 becomes position 80, and the spin box clamps values outside its range.
    FUi->UpDown->setValue(int(Formatieren::RundenGerade(wert * 100)));
}

void TFehlerprozentAbfragenForm::showEvent(QShowEvent* e)
{
    // The font goes first because the layout below measures the labels and the button height in
    // it.
    SchriftartZuweisen();
    SchalterEinrichten();
    QDialog::showEvent(e);
}

bool TFehlerprozentAbfragenForm::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == FUi->UpDown && e->type() == QEvent::FocusIn)
        EditEnter();
    // The event is not consumed, so the up-down still gets its own focus handling.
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
    // The client width is the larger of what the buttons and the title label need and what the
    // window title needs.
    const int client = std::max(Layout::KleinerDialogBreite(w, FUi->LabelTitel->width()), TitelBreite(this));
    FUi->LabelTitel->move((client - FUi->LabelTitel->width()) / 2, Layout::Rand);
    const int zeile = FUi->LabelTitel->y() + FUi->LabelTitel->height() + Layout::Rand;
    // The edit three button heights wide, the up-down's arrows beside it.
    const int pfeile = FUi->UpDown->sizeHint().width() - FUi->UpDown->Edit()->sizeHint().width();
    FUi->UpDown->setGeometry(FUi->LabelEdit->x() + FUi->LabelEdit->width() + 5, zeile, 3 * h + std::max(pfeile, 0),
                             ControlHeightForFont(FUi->UpDown->font(), FUi->UpDown->Edit()));
    // The label is placed after the up-down so it can be centred vertically on the up-down's final
    // height.
    FUi->LabelEdit->move(Layout::Rand, Layout::MittigAuf(zeile, FUi->UpDown->height(), FUi->LabelEdit->height()));
    const int knoepfeTop = FUi->UpDown->y() + FUi->UpDown->height() + Layout::Rand;
    const Layout::TKnopfReihe reihe = Layout::ZweiKnoepfeVerteilen(client, w);
    FUi->ButtonOk->move(reihe.Links1, knoepfeTop);
    FUi->ButtonAbbrechen->move(reihe.Links2, knoepfeTop);
    ClientGroesseSetzen(this, QSize(client, knoepfeTop + h + Layout::Rand));
    FensterEinrichten();
}

void TFehlerprozentAbfragenForm::FensterEinrichten() { ::FensterEinrichten(this); }
