#include "protocol/Protokoll.h"

#include "platform/Befehl.h"
#include "platform/DateiFehler.h"
#include "platform/RichEdit.h"
#include "platform/ZahlEingabe.h"
#include "protocol/ProtokollDatei.h"
#include "protocol/ProtokollTabelle.h"
#include "screenreader/DispatchSRD.h"
#include "shared/Anzeige.h"
#include "shared/Fensterhilfen.h"
#include "shared/Formatieren.h"
#include "shared/MenueKuerzel.h"
#include "shared/ResConst.h"
#include "shared/SuchenErsetzen.h"
#include "shared/TextDateien.h"

#include <QActionGroup>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QValidator>

#include <limits>

using namespace Protokoll;

TProtokollForm* ProtokollForm = nullptr;

// The title takes at most 255 typed characters. Unlike a maximum length of the field, this
// leaves a longer title that a loaded file brings along whole, so that a later save does not
// cut it: only what is typed or pasted is cut, at its end, to what still fits.
class TitelGrenze : public QValidator {
public:
    static constexpr qsizetype Hoechstens = 255;
    using QValidator::QValidator;
    qsizetype Bisher = 0; // length of the title before the edit being checked

    State validate(QString& text, int& pos) const override
    {
        const qsizetype zuviel = text.size() - std::max(Hoechstens, Bisher);
        if (zuviel > 0) {
            const qsizetype von = std::max<qsizetype>(pos - zuviel, 0);
            text.remove(von, zuviel);
            pos = int(von);
        }
        return Acceptable;
    }
};

namespace {
const QString SpeichernFilter =
    QStringLiteral("Protokoll (verschlüsselt) (*.PRO)|*.PRO|Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                   "Unicode-Textdokument (*.TXT)|*.TXT|");
const QString OeffnenFilter =
    QStringLiteral("Protokoll (verschlüsselt) (*.PRO)|*.PRO|Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                   "Alle Dateien (*.*)|*.*|");

void CaretAuf(QTextEdit* editor, int position)
{
    QTextCursor c = editor->textCursor();
    c.setPosition(std::clamp(position, 0, editor->document()->characterCount() - 1));
    editor->setTextCursor(c);
}

bool HatText(const QWidget* feld)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(feld))
        return !e->text().isEmpty();
    if (const auto* r = qobject_cast<const QTextEdit*>(feld))
        return !r->document()->isEmpty();
    return false;
}

bool HatAuswahl(const QWidget* feld)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(feld))
        return e->hasSelectedText();
    if (const auto* r = qobject_cast<const QTextEdit*>(feld))
        return r->textCursor().hasSelection();
    return false;
}

// The selection as plain text; paragraph breaks become line feeds.
QString AuswahlText(const QWidget* feld)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(feld))
        return e->selectedText();
    if (const auto* r = qobject_cast<const QTextEdit*>(feld)) {
        QString s = r->textCursor().selectedText();
        s.replace(QChar(0x2029), QLatin1Char('\n'));
        s.replace(QChar(0x2028), QLatin1Char('\n'));
        return s;
    }
    return {};
}
} // namespace

TProtokollForm::TProtokollForm(QWidget* parent) : QDialog(parent)
{
    setupUi(this);
    ProtokollForm = this;
    RahmenBeobachten(this, [this] { SchalterEinrichten(); });
    // A fixed border: no size grip, no maximize box.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint)
                   & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    // The scratch file of the correction window: a new empty file with a unique name.
    FTempFileName = MakeTempFileName(QStringLiteral("BV1"), 0);

    LabelEdit->setText(ResConst::Text(65119));
    LabelRichEdit1->setText(ResConst::Text(65088));
    LabelTasten->setText(ResConst::Text(65089));
    LabelMs->setText(ResConst::Text(65090));
    MenuHilfe->menuAction()->setVisible(false);

    auto* statusText = new QLabel(StatusZeile);
    statusText->setObjectName(QStringLiteral("StatusZeilePanel"));
    statusText->setAlignment(Qt::AlignCenter);
    statusText->setText(Formatieren::Format(
        ResConst::Text(65109), {MenuProtokolldateiBeenden->shortcut().toString(QKeySequence::NativeText)}));
    StatusZeile->addWidget(statusText, 1);

    FSortierGruppe = new QActionGroup(this);
    FSortierGruppe->setExclusive(true);
    const QList<QAction*> sortierAktionen = MenuSortieren->actions();
    for (int i = 0; i < sortierAktionen.size(); ++i) {
        QAction* a = sortierAktionen.at(i);
        FSortierGruppe->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, i] { Befehl::Ausfuehren(this, [&] { SetSortieren(TSortieren(i)); }); });
    }

    EditPopup = new QMenu(this);
    EditPopup->setObjectName(QStringLiteral("EditPopup"));
    EditPopup->addActions({EditPopupKopieren, EditPopupAllesMarkieren});
    Re1Popup = new QMenu(this);
    Re1Popup->setObjectName(QStringLiteral("Re1Popup"));
    Re1Popup->addActions({Re1PopupKopieren, Re1PopupAllesMarkieren});
    Re2Popup = new QMenu(this);
    Re2Popup->setObjectName(QStringLiteral("Re2Popup"));
    Re2Popup->addActions({Re2PopupKopieren, Re2PopupAllesMarkieren, Re2PopupTabellenform});
    connect(Edit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupZeigen(Edit, EditPopup, p); });
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupZeigen(RichEdit1, Re1Popup, p); });
    connect(RichEdit2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupZeigen(RichEdit2, Re2Popup, p); });

    connect(MenuProtokolldateiOeffnen, &QAction::triggered, this,
            [this] { MenuProtokolldateiOeffnenClick(MenuProtokolldateiOeffnen); });
    connect(MenuProtokolldateiSpeichern, &QAction::triggered, this, &TProtokollForm::MenuProtokolldateiSpeichernClick);
    connect(MenuProtokolldateiSpeichernUnter, &QAction::triggered, this,
            &TProtokollForm::MenuProtokolldateiSpeichernUnterClick);
    connect(MenuProtokolldateiDrucken, &QAction::triggered, this, &TProtokollForm::MenuProtokolldateiDruckenClick);
    connect(MenuProtokolldateiBeenden, &QAction::triggered, this, &TProtokollForm::MenuProtokolldateiBeendenClick);
    connect(MenuBearbeitenSuchen, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenSuchenClick);
    SuchenVerbinden();
    for (QAction* a :
         {MenuBearbeitenAllesMarkieren, EditPopupAllesMarkieren, Re1PopupAllesMarkieren, Re2PopupAllesMarkieren})
        connect(a, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenAllesMarkierenClick);
    for (QAction* a : {MenuBearbeitenKopieren, EditPopupKopieren, Re1PopupKopieren, Re2PopupKopieren})
        connect(a, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenKopierenClick);
    for (QAction* a : {MenuBearbeitenTabellenform, Re2PopupTabellenform})
        connect(a, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenTabellenformClick);
    connect(MenuSortEinstBlock, &QAction::triggered, this, &TProtokollForm::MenuSortEinstBlockClick);

    Edit->setMaxLength(std::numeric_limits<int>::max());
    FTitelGrenze = new TitelGrenze(Edit);
    Edit->setValidator(FTitelGrenze);
    connect(Edit, &QLineEdit::textChanged, this, [this] {
        FTitelGrenze->Bisher = Edit->text().size();
        EditChange();
    });
    connect(Edit, &QLineEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    connect(RichEdit1, &QTextEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    connect(RichEdit2, &QTextEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    for (QWidget* w : {static_cast<QWidget*>(Edit), static_cast<QWidget*>(RichEdit1), static_cast<QWidget*>(RichEdit2)})
        w->installEventFilter(this);
    LabelTasten->installEventFilter(this);
    LabelMs->installEventFilter(this);

    SetBlockMaxEingabeNum(FBlockMaxEingabeNum);
    MenuSortierenTastenAlphaAuf->setChecked(true);
    // Ctrl+U saves under a new name rather than emptying the title.
    MenueKuerzelVorrangGeben(this);
    RichEdit2->setFocus();
}

TProtokollForm::~TProtokollForm()
{
    SetTempFileName(QString());
    if (ProtokollForm == this)
        ProtokollForm = nullptr;
}

void TProtokollForm::SetFileName(const QString& name)
{
    FFileName = name;
    setWindowTitle(Formatieren::Format(QStringLiteral("%s - %s"), {DateiNamenTeil(name), ResConst::Text(65106)}));
}

void TProtokollForm::SetTempFileName(const QString& name)
{
    if (!name.isEmpty()) {
        FTempFileName = name;
        return;
    }
    if (!FTempFileName.isEmpty() && QFileInfo::exists(FTempFileName))
        QFile::remove(FTempFileName);
}

void TProtokollForm::SetBlockMaxEingabeNum(int wert)
{
    FBlockMaxEingabeNum = std::max(wert, 1);
    MenuSortEinstBlock->setText(TitelMitWert(MenuSortEinstBlock->text(), QString::number(FBlockMaxEingabeNum)));
}

void TProtokollForm::SetSortieren(TSortieren wert)
{
    if (ProtokollFocusSetzenS)
        RichEdit2->setFocus();
    FSortieren = wert;
    MenuSortieren->actions().at(int(wert))->setChecked(true);
    RichEdit::TextSetzen(RichEdit2, AnsichtBilden(FListen, wert, ProtokollCollator()).join(QLatin1Char('\r')));
    CaretAuf(RichEdit2, 0);
    EditEnter(nullptr);
}

void TProtokollForm::SteuerzeichenInTextUmwandeln(bool alleS)
{
    Protokoll::SteuerzeichenInTextUmwandeln(FListen, alleS, FBlockMaxEingabeNum);
    if (alleS)
        CaretAuf(RichEdit1, 0);
}

void TProtokollForm::DurchschnittBerechnen()
{
    for (const QString& zeile : DurchschnittZeilen(FListen, FBlockMaxEingabeNum))
        RichEdit::ZeileAnhaengen(RichEdit1, zeile);
}

int TProtokollForm::AuswertungSelStart() const { return Protokoll::AuswertungSelStart(RichEdit::Text(RichEdit1)); }

bool TProtokollForm::ProtokollSchonGeladenS() const
{
    return FProtokollSchonGeladenS || !Edit->text().isEmpty() || !RichEdit1->document()->isEmpty()
           || !RichEdit2->document()->isEmpty();
}

QString TProtokollForm::ProtokollText(bool mitAnsicht) const
{
    return ProtokollTextBilden(Edit->text(), RichEdit::Text(RichEdit1),
                               mitAnsicht ? Zeilen(RichEdit::Text(RichEdit2)) : FListen.Tasten);
}

QWidget* TProtokollForm::AktivesFeld() const { return ActiveControl(const_cast<TProtokollForm*>(this)); }

int TProtokollForm::Tag(const QWidget* feld) const
{
    if (feld == Edit)
        return 0;
    if (feld == RichEdit1)
        return 1;
    if (feld == RichEdit2)
        return 2;
    return -1;
}

void TProtokollForm::EditEnter(QWidget* sender)
{
    QWidget* feld = AktivesFeld();
    const bool text = HatText(feld);
    MenuBearbeitenSuchen->setEnabled(text && Tag(feld) > 0);
    MenuBearbeitenWeitersuchen->setEnabled(MenuBearbeitenSuchen->isEnabled() && SchonGesuchtS);
    for (QAction* a :
         {MenuBearbeitenAllesMarkieren, EditPopupAllesMarkieren, Re1PopupAllesMarkieren, Re2PopupAllesMarkieren})
        a->setEnabled(text);
    const bool tabelle = Tag(feld) == 2 && HatText(RichEdit2);
    MenuBearbeitenTabellenform->setEnabled(tabelle);
    Re2PopupTabellenform->setEnabled(tabelle);
    RichEdit1SelectionChange();
    const int tag = Tag(sender);
    if (tag >= 0) {
        const QLabel* label = tag == 0 ? LabelEdit : tag == 1 ? LabelRichEdit1 : LabelTasten;
        ScreenReader().Output(StripAmpersands(label->text()), false);
    }
}

void TProtokollForm::RichEdit1SelectionChange()
{
    MenuBearbeitenKopieren->setEnabled(HatAuswahl(AktivesFeld()));
    EditPopupKopieren->setEnabled(HatAuswahl(Edit));
    Re1PopupKopieren->setEnabled(HatAuswahl(RichEdit1));
    Re2PopupKopieren->setEnabled(HatAuswahl(RichEdit2));
}

void TProtokollForm::EditChange()
{
    EditEnter(Edit);
    MenuProtokolldateiSpeichern->setEnabled(true);
}

void TProtokollForm::PopupZeigen(QWidget* feld, QMenu* popup, const QPoint& pos)
{
    feld->setFocus(Qt::PopupFocusReason);
    EditEnter(nullptr);
    popup->popup(feld->mapToGlobal(pos));
}

bool TProtokollForm::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && (objekt == Edit || objekt == RichEdit1 || objekt == RichEdit2)) {
        // A field is entered when the focus moves to it from elsewhere in the window, not
        // again when the window is activated or a popup closes.
        if (objekt != FBetretenesFeld) {
            FBetretenesFeld = static_cast<QWidget*>(objekt);
            EditEnter(FBetretenesFeld);
        }
    } else if (event->type() == QEvent::KeyPress && (objekt == RichEdit1 || objekt == RichEdit2)) {
        // The fields are read-only: a typed character only beeps, Enter and Backspace included.
        const auto* k = static_cast<QKeyEvent*>(event);
        const QChar c = k->text().isEmpty() ? QChar() : k->text().at(0);
        if ((c.isPrint() || c == QLatin1Char('\r') || c == QLatin1Char('\b'))
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            Plattform::Klang().Piep();
    } else if (event->type() == QEvent::MouseButtonRelease && objekt == LabelTasten) {
        LabelTastenClick();
    } else if (event->type() == QEvent::MouseButtonRelease && objekt == LabelMs) {
        LabelMsClick();
    }
    return QDialog::eventFilter(objekt, event);
}

void TProtokollForm::LabelTastenClick()
{
    Befehl::Ausfuehren(this, [&] { SetSortieren(LabelTastenWeiter(FSortieren)); });
}

void TProtokollForm::LabelMsClick()
{
    Befehl::Ausfuehren(this, [&] { SetSortieren(LabelMsWeiter(FSortieren)); });
}

void TProtokollForm::MenuSortEinstBlockClick()
{
    Befehl::Ausfuehren(this, [&] {
        const std::optional<int> wert =
            Plattform::ZahlAbfragen(this, ResConst::Text(65112), ResConst::Text(65113), FBlockMaxEingabeNum);
        if (!wert || *wert == FBlockMaxEingabeNum)
            return;
        SetBlockMaxEingabeNum(*wert);
        SteuerzeichenInTextUmwandeln(false);
        if (IstBloeckeAnsicht(FSortieren))
            SetSortieren(FSortieren);
    });
}

std::optional<Antwort> TProtokollForm::AenderungenSpeichernAbfragen()
{
    if (!MenuProtokolldateiSpeichern->isEnabled())
        return std::nullopt;
    return Plattform::Dialoge().Frage(
        this, Formatieren::Format(ResConst::AenderungenSpeichernTexte[SpeichernUnterS], {DateiNamenTeil(FFileName)}),
        true);
}

bool TProtokollForm::ProtokollSpeichernUnter()
{
    MerkActiveControl = AktivesFeld();
    DateiDialogOptionen o;
    o.Titel = ResConst::Text(65108);
    o.Filter = SpeichernFilter;
    o.FilterIndex = FSpeicherFormat;
    o.StandardEndung = QStringLiteral("PRO");
    o.DateiName =
        SpeichernUnterS ? FFileName + QStringLiteral(".PRO") : OrdnerTeil(FFileName) + DateiNamenTeil(FFileName);
    const std::optional<DateiWahl> wahl = Plattform::Dialoge().SpeichernUnter(this, o);
    if (wahl) {
        SetFileName(wahl->DateiName);
        FSpeicherFormat = wahl->FilterIndex;
        SpeichernUnterS = false;
    }
    SetActiveControl();
    return wahl.has_value();
}

bool TProtokollForm::ProtokollSpeichern()
{
    if (SpeichernUnterS && !ProtokollSpeichernUnter())
        return false;
    const RtfSchrift schrift = AnzeigeRtfSchrift();
    try {
        ProtokollDateiSchreiben(FFileName, ProtokollText(), FSpeicherFormat, &schrift);
    } catch (const DateiFehler& e) {
        // A failed save is no save: the changes stay marked as unsaved.
        Plattform::Dialoge().Meldung(this, e.Text(), MeldungsArt::Information);
        return false;
    }
    MenuProtokolldateiSpeichern->setEnabled(false);
    return true;
}

bool TProtokollForm::ProtokollLaden(const QString& dateiName)
{
    GeleseneDatei datei;
    try {
        datei = ProtokollDateiLesen(dateiName);
    } catch (const DateiFehler& e) {
        // Nothing of an unreadable file reaches the window: name, format and protocol stay.
        Plattform::Dialoge().Meldung(this, e.Text(), MeldungsArt::Information);
        return false;
    }
    const ProtokollInhalt inhalt = ProtokollZerlegen(datei.Text);
    SetFileName(dateiName);
    FSpeicherFormat = datei.Format;
    // A title set by code is taken whole, whatever its length.
    FTitelGrenze->Bisher = std::max(FTitelGrenze->Bisher, inhalt.Titel.size());
    Edit->setText(inhalt.Titel);
    RichEdit::TextSetzen(RichEdit1, inhalt.AllgemeineInfos.join(QLatin1Char('\r')));
    FListen.Tasten = inhalt.Tasten;
    SteuerzeichenInTextUmwandeln(true);
    SetSortieren(FSortieren);
    return true;
}

void TProtokollForm::MenuProtokolldateiOeffnenClick(QObject* sender)
{
    Befehl::Ausfuehren(this, [&] {
        ProtokollGeladenS = false;
        DateiDialogOptionen o;
        o.Titel = ResConst::Text(65107);
        o.Filter = OeffnenFilter;
        o.FilterIndex = 1;
        o.StandardEndung = QStringLiteral("PRO");
        o.DateiName = OrdnerTeil(FFileName);
        MerkActiveControl = AktivesFeld();
        const std::optional<DateiWahl> wahl = Plattform::Dialoge().Oeffnen(this, o);
        if (wahl) {
            // The save question comes after the choice, so a cancelled dialog changes nothing.
            const std::optional<Antwort> frage = AenderungenSpeichernAbfragen();
            const bool weiter = frage != Antwort::Abbrechen && (frage != Antwort::Ja || ProtokollSpeichern());
            if (weiter && ProtokollLaden(wahl->DateiName)) {
                SpeichernUnterS = false;
                MenuProtokolldateiSpeichern->setEnabled(false);
                ProtokollGeladenS = true;
            }
        }
        if (sender)
            SetActiveControl();
    });
}

void TProtokollForm::MenuProtokolldateiSpeichernClick()
{
    Befehl::Ausfuehren(this, [&] { ProtokollSpeichern(); });
}

void TProtokollForm::MenuProtokolldateiSpeichernUnterClick()
{
    Befehl::Ausfuehren(this, [&] {
        if (ProtokollSpeichernUnter())
            ProtokollSpeichern();
    });
}

void TProtokollForm::MenuProtokolldateiDruckenClick()
{
    Befehl::Ausfuehren(this, [&] {
        if (!Plattform::Dialoge().DruckerVorhanden()) {
            Plattform::Dialoge().Meldung(this, ResConst::Text(65156));
            return;
        }
        MerkActiveControl = AktivesFeld();
        QPrinter drucker;
        if (Plattform::Dialoge().Drucken(this, drucker)) {
            // The printout shows the current view in place of the key list.
            QTextDocument dokument;
            dokument.setDefaultFont(AlsQFont(AnzeigeSchrift()));
            dokument.setPlainText(ProtokollText(true));
            drucker.setDocName(Formatieren::Format(ResConst::Text(65155), {DateiNamenTeil(FFileName)}));
            dokument.print(&drucker);
        }
        SetActiveControl();
    });
}

void TProtokollForm::MenuProtokolldateiBeendenClick()
{
    Befehl::Ausfuehren(this, [&] { close(); });
}

void TProtokollForm::reject()
{
    // Closing asks the save question; Yes closes only when the protocol was saved.
    if (Befehl::SchliessenErlaubt(
            this, [this] { return AenderungenSpeichernAbfragen(); }, [this] { return ProtokollSpeichern(); }))
        QDialog::reject();
}

void TProtokollForm::MenuBearbeitenSuchenClick()
{
    Befehl::Ausfuehren(this, [&] { FSuchen->MenuBearbeitenSuchenClick(); });
}

void TProtokollForm::MenuBearbeitenAllesMarkierenClick()
{
    Befehl::Ausfuehren(this, [&] {
        QWidget* feld = AktivesFeld();
        if (auto* e = qobject_cast<QLineEdit*>(feld))
            e->selectAll();
        else if (auto* r = qobject_cast<QTextEdit*>(feld))
            r->selectAll();
    });
}

void TProtokollForm::MenuBearbeitenKopierenClick()
{
    Befehl::Ausfuehren(this, [&] {
        QWidget* feld = AktivesFeld();
        if (HatAuswahl(feld))
            QGuiApplication::clipboard()->setText(AuswahlText(feld));
    });
}

void TProtokollForm::MenuBearbeitenTabellenformClick()
{
    Befehl::Ausfuehren(this, [&] {
        QGuiApplication::clipboard()->setText(TabellenText(Zeilen(RichEdit::Text(RichEdit2)), FSortieren));
    });
}

void TProtokollForm::SetActiveControl() { ::SetActiveControl(this, MerkActiveControl); }

void TProtokollForm::showEvent(QShowEvent* event)
{
    FProtokollSchonGeladenS = true;
    SchriftartZuweisen();
    if (ProtokollFocusSetzenS) {
        if (ProtokollFocusRe1S) {
            RichEdit1->setFocus();
            CaretAuf(RichEdit1, AuswertungSelStart());
        } else {
            CaretAuf(RichEdit1, 0);
            RichEdit2->setFocus();
        }
    }
    CaretAuf(RichEdit2, 0);
    QDialog::showEvent(event);
}

void TProtokollForm::hideEvent(QHideEvent* event)
{
    FBetretenesFeld = nullptr;
    QDialog::hideEvent(event);
}

void TProtokollForm::SchriftartZuweisen()
{
    ::SchriftartZuweisen(this);
    SchalterEinrichten();
}

void TProtokollForm::SchalterEinrichten()
{
    ::SchalterEinrichten(this);
    layout()->activate();
    const int statusOben = Flaeche->height();
    const QFont schrift = AlsQFont(AnzeigeSchrift());
    for (QLabel* l : {LabelEdit, LabelRichEdit1, LabelTasten, LabelMs})
        l->adjustSize();
    const int w = std::max({LabelEdit->width(), LabelRichEdit1->width(), LabelTasten->width()}) + 5;
    // The three field labels end 10 pixels after the widest of them.
    for (QLabel* l : {LabelEdit, LabelRichEdit1, LabelTasten})
        l->move(w + 10 - l->width(), l->y());
    Edit->setGeometry(w + 10, 10, Flaeche->width() - (w + 10) - 20 - LabelMs->width(),
                      ControlHeightForFont(schrift, Edit));
    LabelEdit->move(LabelEdit->x(), Layout::MittigAuf(Edit->y(), Edit->height(), LabelEdit->height()));
    LabelRichEdit1->move(LabelRichEdit1->x(), Edit->y() + Edit->height() + 10);
    RichEdit1->setGeometry(Edit->x(), LabelRichEdit1->y(), Edit->width(), (statusOben - LabelRichEdit1->y() - 20) / 3);
    LabelTasten->move(LabelTasten->x(), RichEdit1->y() + RichEdit1->height() + 10);
    RichEdit2->setGeometry(Edit->x(), LabelTasten->y(), Edit->width(), 2 * RichEdit1->height());
    LabelMs->move(RichEdit2->x() + RichEdit2->width() + 5, LabelTasten->y());
    ClientGroesseSetzen(this, QSize(LabelMs->x() + LabelMs->width() + 10, height()));
    FensterEinrichten();
}

void TProtokollForm::FensterEinrichten() { ::FensterEinrichten(this); }
