/*
 * A dialog that shows a protocol in three fields: the title line, the general information
 * (RichEdit1) and the key view (RichEdit2), which TZeilenListe fills. The key lines are kept in
 * FListen. SetSortieren rebuilds the view from them in the chosen order, so loading
 * (ProtokollLaden) and taking over a run (LaufUebernehmen) both fill FListen and RichEdit1 first
 * and then call it. Saving joins title, information and key lines through ProtokollText and asks
 * for a name first while SpeichernUnterS is set. The enabled state of the Save action doubles as
 * the unsaved-changes flag. EditEnter and RichEdit1SelectionChange recompute the menu and popup
 * states whenever the focus or the selection changes.
 */
#include "protocol/Protokoll.h"

#include "ui_Protokoll.h"

#include "platform/Befehl.h"
#include "platform/RichEdit.h"
#include "platform/ZahlEingabe.h"
#include "platform/ZahlenLesen.h"
#include "platform/ZeilenListe.h"
#include "protocol/ProtokollDatei.h"
#include "protocol/ProtokollLayout.h"
#include "protocol/ProtokollTabelle.h"
#include "screenreader/DispatchSRD.h"
#include "shared/Anzeige.h"
#include "shared/Dokument.h"
#include "shared/Drucken.h"
#include "shared/Fensterhilfen.h"
#include "shared/Formatieren.h"
#include "shared/MenueKuerzel.h"
#include "shared/ResConst.h"
#include "shared/SuchenErsetzen.h"
#include "shared/TextDateien.h"
#include "shared/VerborgeneMenues.h"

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

// Set by the constructor to the newest form; the destructor clears it only while it still points
// to that form.
TProtokollForm* ProtokollForm = nullptr;

// The title takes at most 255 typed characters and no line break. Unlike a maximum length of
// the field, this leaves a longer title that a loaded file brings along whole, so that a later
// save does not cut it: only what is typed or pasted is cut, at its end, to what still fits.
class TitelGrenze : public QValidator {
public:
    static constexpr qsizetype Hoechstens = 255;
    using QValidator::QValidator;
    qsizetype Bisher = 0; // length of the title before the edit being checked

    // Never rejects anything. Break characters become blanks, then any excess is cut from just
    // before the cursor, where typed or pasted text ends. Example: with Bisher at 255 and the
    // cursor at 90, pasting 10 characters gives a text of 265 with pos 100; zuviel is 10, so
    // characters 90 to 99 are removed and pos goes back to 90.
    State validate(QString& text, int& pos) const override
    {
        // The title is the first line of a saved protocol: a pasted line break would push the
        // rest of it into the general information, so each break character becomes a blank.
        for (QChar& c : text)
            if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
                c = u' ';
        // The limit is the larger of 255 and the length before this edit. A longer loaded title
        // therefore keeps its length, but no edit can make it longer than it was just before.
        const qsizetype zuviel = text.size() - std::max(Hoechstens, Bisher);
        if (zuviel > 0) {
            // Clamped at 0 for the case where the cursor is nearer the start than the excess is
            // long.
            const qsizetype von = std::max<qsizetype>(pos - zuviel, 0);
            text.remove(von, zuviel);
            pos = int(von);
        }
        return Acceptable;
    }
};

namespace {
// The index of the chosen entry becomes FSpeicherFormat and is handed to ProtokollDateiSchreiben.
// The two TXT entries share a pattern and differ only by that index.
const QString SpeichernFilter =
    QStringLiteral("Protokoll (verschlüsselt) (*.PRO)|*.PRO|Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                   "Unicode-Textdokument (*.TXT)|*.TXT|");
// The format of an opened file comes from what ProtokollDateiLesen reports, not from the filter
// chosen here.
const QString OeffnenFilter =
    QStringLiteral("Protokoll (verschlüsselt) (*.PRO)|*.PRO|Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                   "Alle Dateien (*.*)|*.*|");

// characterCount includes the final paragraph separator, so characterCount - 1 is the last cursor
// position. For an empty document that is 0, and any larger position is clamped to it.
void CaretAuf(QWidget* editor, int position)
{
    QTextCursor c = RichEdit::Cursor(editor);
    c.setPosition(std::clamp(position, 0, RichEdit::Dokument(editor)->characterCount() - 1));
    RichEdit::CursorSetzen(editor, c);
}

// Works for the line edit and for any widget that RichEdit::Dokument returns a document for; any
// other widget counts as empty.
bool HatText(const QWidget* feld)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(feld))
        return !e->text().isEmpty();
    if (const QTextDocument* d = RichEdit::Dokument(feld))
        return !d->isEmpty();
    return false;
}

bool HatAuswahl(const QWidget* feld)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(feld))
        return e->hasSelectedText();
    return RichEdit::Cursor(feld).hasSelection();
}

// The selection as plain text; paragraph breaks become line feeds.
QString AuswahlText(const QWidget* feld)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(feld))
        return e->selectedText();
    if (RichEdit::Dokument(feld)) {
        QString s = RichEdit::Cursor(feld).selectedText();
        // QTextCursor::selectedText returns U+2029 at paragraph ends and U+2028 at line breaks;
        // both are replaced so the clipboard gets ordinary line feeds.
        s.replace(QChar(0x2029), QLatin1Char('\n'));
        s.replace(QChar(0x2028), QLatin1Char('\n'));
        return s;
    }
    return {};
}
} // namespace

TProtokollForm::TProtokollForm(QWidget* parent) : QDialog(parent), FUi(std::make_unique<Ui::TProtokollForm>())
{
    FUi->setupUi(this);
    ProtokollForm = this;
    // The line list shows the view in RichEdit2. Before anything reads the whole view (select all,
    // print, table form), Vervollstaendigen is called on it.
    FListe = new TZeilenListe(FUi->RichEdit2);
    // A change of the window frame lays the fields out again.
    RahmenBeobachten(this, [this] { SchalterEinrichten(); });
    // A fixed border: no size grip, no maximize box.
    setWindowFlags((windowFlags() | Qt::WindowMinimizeButtonHint | Qt::MSWindowsFixedSizeDialogHint)
                   & ~Qt::WindowMaximizeButtonHint & ~Qt::WindowContextHelpButtonHint);

    // The scratch file of the correction window: a new empty file with a unique name.
    FTempFileName = MakeTempFileName(QStringLiteral("BV1"), 0);

    FUi->LabelEdit->setText(ResConst::Text(65119));
    FUi->LabelRichEdit1->setText(ResConst::Text(65088));
    FUi->LabelTasten->setText(ResConst::Text(65089));
    FUi->LabelMs->setText(ResConst::Text(65090));
    FUi->MenuHilfe->menuAction()->setVisible(false);

    auto* statusText = new QLabel(FUi->StatusZeile);
    statusText->setObjectName(QStringLiteral("StatusZeilePanel"));
    statusText->setAlignment(Qt::AlignCenter);
    statusText->setText(Formatieren::Format(
        ResConst::Text(65109), {FUi->MenuProtokolldateiBeenden->shortcut().toString(QKeySequence::NativeText)}));
    FUi->StatusZeile->addWidget(statusText, 1);

    FSortierGruppe = new QActionGroup(this);
    FSortierGruppe->setExclusive(true);
    const QList<QAction*> sortierAktionen = FUi->MenuSortieren->actions();
    // The action's position in the menu is cast to TSortieren, so the menu order must match the
    // enumeration. SetSortieren checks the action at that same index.
    for (int i = 0; i < sortierAktionen.size(); ++i) {
        QAction* a = sortierAktionen.at(i);
        FSortierGruppe->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, i] { Befehl::Ausfuehren(this, [&] { SetSortieren(TSortieren(i)); }); });
    }

    EditPopup = new QMenu(this);
    EditPopup->setObjectName(QStringLiteral("EditPopup"));
    EditPopup->addActions({FUi->EditPopupKopieren, FUi->EditPopupAllesMarkieren});
    Re1Popup = new QMenu(this);
    Re1Popup->setObjectName(QStringLiteral("Re1Popup"));
    Re1Popup->addActions({FUi->Re1PopupKopieren, FUi->Re1PopupAllesMarkieren});
    Re2Popup = new QMenu(this);
    Re2Popup->setObjectName(QStringLiteral("Re2Popup"));
    Re2Popup->addActions({FUi->Re2PopupKopieren, FUi->Re2PopupAllesMarkieren, FUi->Re2PopupTabellenform});
    // Each field's popup goes through PopupZeigen, which focuses the field first so the popup's
    // enabled states apply to it.
    connect(FUi->Edit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupZeigen(FUi->Edit, EditPopup, p); });
    connect(FUi->RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupZeigen(FUi->RichEdit1, Re1Popup, p); });
    connect(FUi->RichEdit2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupZeigen(FUi->RichEdit2, Re2Popup, p); });

    connect(FUi->MenuProtokolldateiOeffnen, &QAction::triggered, this,
            [this] { MenuProtokolldateiOeffnenClick(FUi->MenuProtokolldateiOeffnen); });
    connect(FUi->MenuProtokolldateiSpeichern, &QAction::triggered, this,
            &TProtokollForm::MenuProtokolldateiSpeichernClick);
    connect(FUi->MenuProtokolldateiSpeichernUnter, &QAction::triggered, this,
            &TProtokollForm::MenuProtokolldateiSpeichernUnterClick);
    connect(FUi->MenuProtokolldateiDrucken, &QAction::triggered, this, &TProtokollForm::MenuProtokolldateiDruckenClick);
    connect(FUi->MenuProtokolldateiBeenden, &QAction::triggered, this, &TProtokollForm::MenuProtokolldateiBeendenClick);
    connect(FUi->MenuBearbeitenSuchen, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenSuchenClick);
    MenueleisteBeobachten(FUi->MainMenu1);
    VerborgeneMenuesOhneTaste(FUi->MainMenu1);
    SuchenVerbinden();
    NotkopieVerbinden();
    for (QAction* a : {FUi->MenuBearbeitenAllesMarkieren, FUi->EditPopupAllesMarkieren, FUi->Re1PopupAllesMarkieren,
                       FUi->Re2PopupAllesMarkieren})
        connect(a, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenAllesMarkierenClick);
    for (QAction* a :
         {FUi->MenuBearbeitenKopieren, FUi->EditPopupKopieren, FUi->Re1PopupKopieren, FUi->Re2PopupKopieren})
        connect(a, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenKopierenClick);
    for (QAction* a : {FUi->MenuBearbeitenTabellenform, FUi->Re2PopupTabellenform})
        connect(a, &QAction::triggered, this, &TProtokollForm::MenuBearbeitenTabellenformClick);
    connect(FUi->MenuSortEinstBlock, &QAction::triggered, this, &TProtokollForm::MenuSortEinstBlockClick);

    // Leaves the field without a length limit of its own, so that TitelGrenze alone decides what
    // fits.
    FUi->Edit->setMaxLength(std::numeric_limits<int>::max());
    FTitelGrenze = new TitelGrenze(FUi->Edit);
    FUi->Edit->setValidator(FTitelGrenze);
    connect(FUi->Edit, &QLineEdit::textChanged, this, [this] {
        // Bisher is updated after every change, so the validator's next check measures against the
        // length the title had before that edit.
        FTitelGrenze->Bisher = FUi->Edit->text().size();
        EditChange();
    });
    connect(FUi->Edit, &QLineEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    connect(FUi->RichEdit1, &QTextEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    connect(FUi->RichEdit2, &QPlainTextEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    // The filter watches focus and key events of the three fields and mouse releases on the two
    // sort labels.
    for (QWidget* w : {static_cast<QWidget*>(FUi->Edit), static_cast<QWidget*>(FUi->RichEdit1),
                       static_cast<QWidget*>(FUi->RichEdit2)})
        w->installEventFilter(this);
    FUi->LabelTasten->installEventFilter(this);
    FUi->LabelMs->installEventFilter(this);

    // Goes through the setter so that the menu caption shows the starting block size.
    SetBlockMaxEingabeNum(FBlockMaxEingabeNum);
    FUi->MenuSortierenTastenAlphaAuf->setChecked(true);
    // Ctrl+U saves under a new name rather than emptying the title.
    MenueKuerzelVorrangGeben(this);
    FUi->RichEdit2->setFocus();
}

TProtokollForm::~TProtokollForm()
{
    // An empty name makes the setter delete the scratch file rather than store a name.
    SetTempFileName(QString());
    if (ProtokollForm == this)
        ProtokollForm = nullptr;
}

void TProtokollForm::SetFileName(const QString& name)
{
    FFileName = name;
    setWindowTitle(DokumentTitel(name, ResConst::Text(65106)));
}

void TProtokollForm::SetTempFileName(const QString& name)
{
    // A non-empty name is only stored. An empty name deletes the current scratch file, if it
    // exists, and leaves the stored name as it is.
    if (!name.isEmpty()) {
        FTempFileName = name;
        return;
    }
    if (!FTempFileName.isEmpty() && QFileInfo::exists(FTempFileName))
        QFile::remove(FTempFileName);
}

void TProtokollForm::SetBlockMaxEingabeNum(int wert)
{
    // From 1 to what the input box can give; the settings file may hold anything.
    FBlockMaxEingabeNum = std::clamp(wert, 1, Formatieren::DreiStellenHoechstwert);
    // BeschriftungMitWert puts the value into the current caption, so the caption follows every
    // change of the block size.
    FUi->MenuSortEinstBlock->setText(
        Formatieren::BeschriftungMitWert(FUi->MenuSortEinstBlock->text(), QString::number(FBlockMaxEingabeNum)));
}

// Rebuilds the whole view from FListen in the chosen order with the protocol collator, moves
// RichEdit2's caret to the start and refreshes the menu states. The focus move is skipped while
// ProtokollFocusSetzenS is false.
void TProtokollForm::SetSortieren(TSortieren wert)
{
    if (ProtokollFocusSetzenS)
        FUi->RichEdit2->setFocus();
    FSortieren = wert;
    FUi->MenuSortieren->actions().at(int(wert))->setChecked(true);
    FListe->Setzen(AnsichtBilden(FListen, wert, ProtokollCollator()));
    CaretAuf(FUi->RichEdit2, 0);
    // A null sender has the tag -1, so only the states are refreshed and no label is read out.
    EditEnter(nullptr);
}

void TProtokollForm::SteuerzeichenInTextUmwandeln(bool alleS)
{
    Protokoll::SteuerzeichenInTextUmwandeln(FListen, alleS, FBlockMaxEingabeNum);
    // Only a full conversion moves RichEdit1's caret back to the start.
    if (alleS)
        CaretAuf(FUi->RichEdit1, 0);
}

void TProtokollForm::DurchschnittBerechnen()
{
    // Each average line is appended after what the general information already holds.
    for (const QString& zeile : DurchschnittZeilen(FListen, FBlockMaxEingabeNum))
        RichEdit::ZeileAnhaengen(FUi->RichEdit1, zeile);
}

// The order of steps matters: the summary must be in RichEdit1 before the averages are appended to
// it, and the key lines must be converted before the view is sorted.
void TProtokollForm::LaufUebernehmen(const QString& dateiName, const QStringList& tastenListe,
                                     const QStringList& zusammenfassung)
{
    FUi->Edit->clear();
    // SpeichernUnterS makes the first save go through the name dialog. The enabled Save action
    // marks the run as unsaved.
    SpeichernUnterS = true;
    FUi->MenuProtokolldateiSpeichern->setEnabled(true);
    SetFileName(dateiName);
    FListen.Tasten = tastenListe;
    RichEdit::TextSetzen(FUi->RichEdit1, zusammenfassung.join(QLatin1Char('\r')));
    SteuerzeichenInTextUmwandeln(true);
    DurchschnittBerechnen();
    // The view is built while the window is hidden and must not take the focus.
    ProtokollFocusSetzenS = false;
    SetSortieren(sortTaMsAb);
    ProtokollFocusSetzenS = true;
}

void TProtokollForm::AmBerichtZeigen()
{
    ProtokollFocusRe1S = true;
    // The scope guard resets the flag on every return from exec. While the flag is set, showEvent
    // puts the focus in RichEdit1 at the evaluation position.
    const auto zurueck = qScopeGuard([this] { ProtokollFocusRe1S = false; });
    exec();
}

void TProtokollForm::OeffnenOhneFokus()
{
    ProtokollFocusSetzenS = false;
    // Restores the focus flag on every return from the open command.
    const auto zurueck = qScopeGuard([this] { ProtokollFocusSetzenS = true; });
    MenuProtokolldateiOeffnenClick(nullptr);
}

int TProtokollForm::AuswertungSelStart() const { return Protokoll::AuswertungSelStart(RichEdit::Text(FUi->RichEdit1)); }

bool TProtokollForm::ProtokollSchonGeladenS() const
{
    // True once the window has been shown, or while any of the three fields holds text.
    return FProtokollSchonGeladenS || !FUi->Edit->text().isEmpty() || !FUi->RichEdit1->document()->isEmpty()
           || !FUi->RichEdit2->document()->isEmpty();
}

QString TProtokollForm::ProtokollText(bool mitAnsicht) const
{
    // With mitAnsicht the key part is the visible view in its current order, as printed; otherwise
    // it is the stored key list, as saved.
    return ProtokollTextBilden(FUi->Edit->text(), RichEdit::Text(FUi->RichEdit1),
                               mitAnsicht ? Zeilen(RichEdit::Text(FUi->RichEdit2)) : FListen.Tasten);
}

QWidget* TProtokollForm::AktivesFeld() const { return ActiveControl(const_cast<TProtokollForm*>(this)); }

// 0 is the title, 1 the general information, 2 the key view and -1 anything else. EditEnter uses
// the tag for the menu states and for choosing which label to read out.
int TProtokollForm::Tag(const QWidget* feld) const
{
    if (feld == FUi->Edit)
        return 0;
    if (feld == FUi->RichEdit1)
        return 1;
    if (feld == FUi->RichEdit2)
        return 2;
    return -1;
}

void TProtokollForm::EditEnter(QWidget* sender)
{
    QWidget* feld = AktivesFeld();
    const bool text = HatText(feld);
    // Search needs one of the two rich fields with text. Search again also needs a search that has
    // already run.
    FUi->MenuBearbeitenSuchen->setEnabled(text && Tag(feld) > 0);
    FUi->MenuBearbeitenWeitersuchen->setEnabled(FUi->MenuBearbeitenSuchen->isEnabled() && SchonGesuchtS);
    for (QAction* a : {FUi->MenuBearbeitenAllesMarkieren, FUi->EditPopupAllesMarkieren, FUi->Re1PopupAllesMarkieren,
                       FUi->Re2PopupAllesMarkieren})
        a->setEnabled(text);
    // Table form needs the key view to be focused and non-empty.
    const bool tabelle = Tag(feld) == 2 && HatText(FUi->RichEdit2);
    FUi->MenuBearbeitenTabellenform->setEnabled(tabelle);
    FUi->Re2PopupTabellenform->setEnabled(tabelle);
    RichEdit1SelectionChange();
    const int tag = Tag(sender);
    // Only a real field as sender has its label read to the screen reader, without ampersands.
    if (tag >= 0) {
        const QLabel* label = tag == 0 ? FUi->LabelEdit : tag == 1 ? FUi->LabelRichEdit1 : FUi->LabelTasten;
        ScreenReader().Output(StripAmpersands(label->text()), false);
    }
}

void TProtokollForm::RichEdit1SelectionChange()
{
    // The menu's Copy follows the focused field; each popup's Copy follows its own field.
    FUi->MenuBearbeitenKopieren->setEnabled(HatAuswahl(AktivesFeld()));
    FUi->EditPopupKopieren->setEnabled(HatAuswahl(FUi->Edit));
    FUi->Re1PopupKopieren->setEnabled(HatAuswahl(FUi->RichEdit1));
    FUi->Re2PopupKopieren->setEnabled(HatAuswahl(FUi->RichEdit2));
}

void TProtokollForm::EditChange()
{
    EditEnter(FUi->Edit);
    // Any change of the title marks the protocol as modified by enabling Save.
    FUi->MenuProtokolldateiSpeichern->setEnabled(true);
}

void TProtokollForm::PopupZeigen(QWidget* feld, QMenu* popup, const QPoint& pos)
{
    // The field gets the focus before EditEnter so that the popup's states are computed for it.
    feld->setFocus(Qt::PopupFocusReason);
    EditEnter(nullptr);
    popup->popup(feld->mapToGlobal(pos));
}

bool TProtokollForm::eventFilter(QObject* objekt, QEvent* event)
{
    if (event->type() == QEvent::FocusIn
        && (objekt == FUi->Edit || objekt == FUi->RichEdit1 || objekt == FUi->RichEdit2)) {
        // A field is entered when the focus moves to it from elsewhere in the window, not
        // again when the window is activated or a popup closes.
        if (objekt != FBetretenesFeld) {
            FBetretenesFeld = static_cast<QWidget*>(objekt);
            EditEnter(FBetretenesFeld);
        }
    } else if (event->type() == QEvent::KeyPress && (objekt == FUi->RichEdit1 || objekt == FUi->RichEdit2)) {
        // The fields are read-only: a typed character only beeps, Enter and Backspace included.
        const auto* k = static_cast<QKeyEvent*>(event);
        // Only the first character counts. A key without text gives a null QChar, which passes
        // none of the tests.
        const QChar c = k->text().isEmpty() ? QChar() : k->text().at(0);
        // Combinations with Ctrl, Alt or Meta pass silently, so shortcuts such as copy do not
        // beep.
        if ((c.isPrint() || c == QLatin1Char('\r') || c == QLatin1Char('\b'))
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            Plattform::Klang().Piep();
    } else if (event->type() == QEvent::MouseButtonRelease && objekt == FUi->LabelTasten) {
        LabelTastenClick();
    } else if (event->type() == QEvent::MouseButtonRelease && objekt == FUi->LabelMs) {
        LabelMsClick();
    }
    return QDialog::eventFilter(objekt, event);
}

void TProtokollForm::LabelTastenClick()
{
    // Each click steps the sort order on from the current one and rebuilds the view.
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
        // A cancelled input or an unchanged value changes nothing.
        if (!wert || *wert == FBlockMaxEingabeNum)
            return;
        SetBlockMaxEingabeNum(*wert);
        // The lines are converted again for the new block size without moving RichEdit1's caret.
        // The view is rebuilt only when it shows blocks.
        SteuerzeichenInTextUmwandeln(false);
        if (IstBloeckeAnsicht(FSortieren))
            SetSortieren(FSortieren);
    });
}

std::optional<Antwort> TProtokollForm::AenderungenSpeichernAbfragen()
{
    // The enabled state of Save serves as the modified flag for the question.
    return ::AenderungenSpeichernAbfragen(this, FUi->MenuProtokolldateiSpeichern->isEnabled(), SpeichernUnterS,
                                          FFileName);
}

bool TProtokollForm::ProtokollSpeichernUnter()
{
    const auto fokus = FokusMerken(this, MerkActiveControl);
    DateiDialogOptionen o;
    o.Titel = ResConst::Text(65108);
    o.Filter = SpeichernFilter;
    o.FilterIndex = FSpeicherFormat;
    o.StandardEndung = QStringLiteral("PRO");
    // An unnamed protocol's name is offered with .PRO appended; a named one is offered as it
    // stands.
    o.DateiName = SpeichernUnterS ? FFileName + QStringLiteral(".PRO") : FFileName;
    const std::optional<DateiWahl> wahl = Plattform::Dialoge().SpeichernUnter(this, o);
    // Only a confirmed dialog changes the name and format and clears SpeichernUnterS; a cancel
    // leaves all three unchanged.
    if (wahl) {
        SetFileName(wahl->DateiName);
        FSpeicherFormat = wahl->FilterIndex;
        SpeichernUnterS = false;
    }
    return wahl.has_value();
}

bool TProtokollForm::ProtokollSpeichern()
{
    // Fails when the name dialog is cancelled or the write reports an error. Only success disables
    // Save, which marks the protocol as unmodified.
    if (SpeichernUnterS && !ProtokollSpeichernUnter())
        return false;
    const RtfSchrift schrift = AnzeigeRtfSchrift();
    // The protocol window names its file errors in an information box.
    if (!OhneDateiFehler(
            this, [&] { ProtokollDateiSchreiben(FFileName, ProtokollText(), FSpeicherFormat, &schrift); },
            MeldungsArt::Information))
        return false;
    FUi->MenuProtokolldateiSpeichern->setEnabled(false);
    return true;
}

bool TProtokollForm::ProtokollLaden(const QString& dateiName)
{
    GeleseneDatei datei;
    // Nothing of an unreadable file reaches the window: name, format and protocol stay.
    if (!OhneDateiFehler(
            this, [&] { datei = ProtokollDateiLesen(dateiName); }, MeldungsArt::Information))
        return false;
    // The file text is split into title, general information and key lines before any field is
    // changed.
    const ProtokollInhalt inhalt = ProtokollZerlegen(datei.Text);
    SetFileName(dateiName);
    FSpeicherFormat = datei.Format;
    // A title set by code is taken whole, whatever its length.
    FTitelGrenze->Bisher = std::max(FTitelGrenze->Bisher, inhalt.Titel.size());
    FUi->Edit->setText(inhalt.Titel);
    RichEdit::TextSetzen(FUi->RichEdit1, inhalt.AllgemeineInfos.join(QLatin1Char('\r')));
    FListen.Tasten = inhalt.Tasten;
    // The new key lines are converted and shown in the current sort order, which loading keeps.
    SteuerzeichenInTextUmwandeln(true);
    SetSortieren(FSortieren);
    return true;
}

void TProtokollForm::MenuProtokolldateiOeffnenClick(QObject* sender)
{
    Befehl::Ausfuehren(this, [&] {
        // Reset first, so the flag is true only when this call has loaded a file.
        ProtokollGeladenS = false;
        DateiDialogOptionen o;
        o.Titel = ResConst::Text(65107);
        o.Filter = OeffnenFilter;
        o.FilterIndex = 1;
        o.StandardEndung = QStringLiteral("PRO");
        // The dialog starts in the folder of the current file.
        o.DateiName = OrdnerTeil(FFileName);
        // Without a sender the correction window restores the focus itself.
        auto fokus = FokusMerken(this, MerkActiveControl);
        if (!sender)
            fokus.dismiss();
        const std::optional<DateiWahl> wahl = Plattform::Dialoge().Oeffnen(this, o);
        if (wahl) {
            // The save question comes after the choice, so a cancelled dialog changes nothing.
            if (Befehl::WeiterNachFrage(AenderungenSpeichernAbfragen(), [this] { return ProtokollSpeichern(); })
                && ProtokollLaden(wahl->DateiName)) {
                // A freshly loaded file is named and unmodified.
                SpeichernUnterS = false;
                FUi->MenuProtokolldateiSpeichern->setEnabled(false);
                ProtokollGeladenS = true;
            }
        }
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
        const auto fokus = FokusMerken(this, MerkActiveControl);
        QTextDocument dokument;
        DokumentDrucken(this, FFileName, [&]() -> QTextDocument& {
            // The printout shows the current view in place of the key list.
            FListe->Vervollstaendigen();
            // The printout is plain text in the display font.
            dokument.setDefaultFont(AlsQFont(AnzeigeSchrift()));
            dokument.setPlainText(ProtokollText(true));
            return dokument;
        });
    });
}

void TProtokollForm::MenuProtokolldateiBeendenClick()
{
    // Closing a visible dialog calls reject, where the save question is asked; a refused close
    // keeps the window open.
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
        // The view is completed first so that Select all covers every line. The type of the field
        // decides which selectAll runs.
        FListe->Vervollstaendigen();
        if (auto* e = qobject_cast<QLineEdit*>(feld))
            e->selectAll();
        else if (auto* r = qobject_cast<QTextEdit*>(feld))
            r->selectAll();
        else if (auto* p = qobject_cast<QPlainTextEdit*>(feld))
            p->selectAll();
    });
}

void TProtokollForm::MenuBearbeitenKopierenClick()
{
    Befehl::Ausfuehren(this, [&] {
        QWidget* feld = AktivesFeld();
        // Copies plain text only, and nothing when there is no selection.
        if (HatAuswahl(feld))
            QGuiApplication::clipboard()->setText(AuswahlText(feld));
    });
}

void TProtokollForm::MenuBearbeitenTabellenformClick()
{
    Befehl::Ausfuehren(this, [&] {
        FListe->Vervollstaendigen();
        // Copies the complete visible view, reshaped by TabellenText for the current sort order.
        QGuiApplication::clipboard()->setText(TabellenText(Zeilen(RichEdit::Text(FUi->RichEdit2)), FSortieren));
    });
}

void TProtokollForm::SetActiveControl() { ::SetActiveControl(this, MerkActiveControl); }

void TProtokollForm::showEvent(QShowEvent* event)
{
    // The window counts as loaded once it has been shown. The display font is applied before the
    // focus is placed, and applying it lays the fields out again.
    FProtokollSchonGeladenS = true;
    SchriftartZuweisen();
    if (ProtokollFocusSetzenS) {
        // Opened from the report, RichEdit1 gets the focus at the evaluation position. Otherwise
        // RichEdit1's caret goes to the start and RichEdit2 gets the focus.
        if (ProtokollFocusRe1S) {
            FUi->RichEdit1->setFocus();
            CaretAuf(FUi->RichEdit1, AuswertungSelStart());
        } else {
            CaretAuf(FUi->RichEdit1, 0);
            FUi->RichEdit2->setFocus();
        }
    }
    // RichEdit2's caret goes to the start on every showing, even when the focus is left alone.
    CaretAuf(FUi->RichEdit2, 0);
    QDialog::showEvent(event);
}

void TProtokollForm::hideEvent(QHideEvent* event)
{
    // Forgetting the entered field makes the next showing announce the first field that gets the
    // focus.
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
    // Activating the layout first makes Flaeche's size current before it is measured.
    layout()->activate();
    // The height of Flaeche is taken as the top of the status line.
    const int statusOben = FUi->Flaeche->height();
    const QFont schrift = AlsQFont(AnzeigeSchrift());
    for (QLabel* l : {FUi->LabelEdit, FUi->LabelRichEdit1, FUi->LabelTasten, FUi->LabelMs})
        l->adjustSize();
    // Labels take their natural size. Labels and fields are placed by ProtokollLayoutBerechnen at
    // the control height of the display font.
    const TProtokollLayout l = ProtokollLayoutBerechnen(
        FUi->Flaeche->width(), statusOben, ControlHeightForFont(schrift, FUi->Edit), FUi->LabelEdit->size(),
        FUi->LabelRichEdit1->size(), FUi->LabelTasten->size(), FUi->LabelMs->size());
    FUi->LabelEdit->setGeometry(l.LabelEdit);
    FUi->Edit->setGeometry(l.Edit);
    FUi->LabelRichEdit1->setGeometry(l.LabelRichEdit1);
    FUi->RichEdit1->setGeometry(l.RichEdit1);
    FUi->LabelTasten->setGeometry(l.LabelTasten);
    FUi->RichEdit2->setGeometry(l.RichEdit2);
    FUi->LabelMs->setGeometry(l.LabelMs);
    // The client width follows the computed layout, while the height stays as it is.
    ClientGroesseSetzen(this, QSize(l.ClientBreite, height()));
    FensterEinrichten();
}

void TProtokollForm::FensterEinrichten() { ::FensterEinrichten(this); }
