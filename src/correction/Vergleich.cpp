/*
 * Runs the correction window: an editable corrected text (RichEdit1) beside a read-only template
 * (RichEdit2), with comparison buttons, menus, a status line and file opening and saving. The
 * constructor wires every action through the *Verbinden helpers and then calls FormCreate for
 * one-time setup. Text edits, caret moves, focus changes and clipboard changes all lead to
 * MenuesAktualisieren, which gathers the window's state into VergleichEingaben, lets
 * VergleichZustandBerechnen decide what is enabled, and refreshes the status line. The editors,
 * and widgets that belong to them, are told apart by a "Tag" property of 1 or 2. The global
 * VergleichForm pointer lets free functions reach the window, and exec runs a local event loop
 * that hideEvent ends.
 */
#include "Vergleich.h"

#include "ui_Vergleich.h"
#include "correction/VergleichLayout.h"
#include "correction/Vergleichzustand.h"

#include "platform/Befehl.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "screenreader/DispatchSRD.h"
#include "shared/Anzeige.h"
#include "shared/Dokument.h"
#include "shared/Fensterhilfen.h"
#include "shared/Formatieren.h"
#include "shared/TextDateien.h"
#include "shared/ResConst.h"
#include "shared/MenueKuerzel.h"
#include "shared/VerborgeneMenues.h"
#include "shared/ZwischenablageText.h"

#include <QActionGroup>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <QClipboard>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>

// Set by the constructor and cleared by the destructor; the free functions below check it for null
// before use.
TVergleichForm* VergleichForm = nullptr;

namespace {

// The shortcut in the platform's native spelling, for the status line; an action without a
// shortcut gives an empty string.
QString KuerzelText(const QAction* a) { return a->shortcut().toString(QKeySequence::NativeText); }

// Empty once the characters up to the blank (control characters, blanks, line breaks) are
// trimmed off both ends.
bool LeerGetrimmt(const QString& s)
{
    // Any unit at or below 0x20 counts as blank, so " \r\t" and the empty string are both true,
    // while "a " is false.
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() <= 0x20; });
}

} // namespace

TVergleichForm::TVergleichForm(QWidget* parent) : QMainWindow(parent), FUi(std::make_unique<Ui::TVergleichForm>())
{
    // Published before anything else, so code run during construction can already reach the
    // window.
    VergleichForm = this;
    // Must come first: every FUi member used below exists only after setupUi.
    FUi->setupUi(this);
    // SchalterEinrichten is handed over as the callback, so the button and editor geometry is
    // computed again from the current sizes.
    RahmenBeobachten(this, [this] { SchalterEinrichten(); });
    setObjectName(QStringLiteral("VergleichForm"));
    // A fixed-size window: a system menu and a minimise button, no maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Kept as plain pointers because nearly every method works on the two editors directly.
    RichEdit1 = FUi->RichEdit1;
    RichEdit2 = FUi->RichEdit2;
    // The template can be read and its caret moved with the keyboard, but not changed.
    RichEdit2->setReadOnly(true);
    RichEdit2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // Stretch factor 1 lets the centred label fill the whole status bar.
    FStatusText = new QLabel(FUi->StatusZeile);
    FStatusText->setObjectName(QStringLiteral("StatusZeileText"));
    FStatusText->setAlignment(Qt::AlignCenter);
    FUi->StatusZeile->addWidget(FStatusText, 1);

    // The popup reuses the ui's popup actions, whose enabling MenuesAktualisieren keeps in step
    // with their main-menu twins.
    FRePopup = new QMenu(this);
    FRePopup->setObjectName(QStringLiteral("RePopup"));
    FRePopup->addActions({FUi->RePopupKopieren, FUi->RePopupAusschneiden, FUi->RePopupEinfuegen});
    FRePopup->addSeparator();
    FRePopup->addActions({FUi->RePopupHervorhebungSetzen, FUi->RePopupHervorhebungEntfernen});

    // The two editor items are radio items: exactly one of them is checked.
    auto* fensterGruppe = new QActionGroup(this);
    fensterGruppe->addAction(FUi->MenuFensterKorrektur);
    fensterGruppe->addAction(FUi->MenuFensterVorlage);

    // The help menu is hidden; its item and the hidden twin of "&Wechseln" still answer their
    // keys, so every action also belongs to the window itself.
    FUi->MenuHilfe->menuAction()->setVisible(false);
    // Only direct children are collected: the window's own actions, including those of the hidden
    // menu, which then fire on their shortcuts.
    addActions(findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly));

    // MenuesVerbinden also creates FZwischenablage; MenuesAktualisieren, which may run before
    // that, checks it for null.
    MenuesVerbinden();
    MarkenVerbinden();
    VergleichVerbinden();
    AuswertungVerbinden();
    DruckenVerbinden();
    MenueleisteBeobachten(menuBar());
    VerborgeneMenuesOhneTaste(menuBar());
    SuchenVerbinden();
    EinstellungenVerbinden();
    NotkopieVerbinden();
    // Ctrl+K opens a corrected text rather than deleting to the line end.
    MenueKuerzelVorrangGeben(this);
    // The filter tracks focus entering and leaving the editors and turns a click on a label into
    // focus on its editor.
    for (QObject* o : {static_cast<QObject*>(RichEdit1), static_cast<QObject*>(RichEdit2),
                       static_cast<QObject*>(FUi->LabelRe1), static_cast<QObject*>(FUi->LabelRe2)})
        o->installEventFilter(this);

    // A non-null sender asks for the one-time setup; TextUebernehmen calls FormCreate with null to
    // reset only the flags and captions.
    FormCreate(this);
}

TVergleichForm::~TVergleichForm()
{
    // Only cleared while it still points here, so a pointer to a newer window survives this one's
    // destruction.
    if (VergleichForm == this)
        VergleichForm = nullptr;
}

void TVergleichForm::FormCreate(QObject* sender)
{
    // The dialog options and value captions are set up once; a hand-over must not reset the filter
    // indexes chosen since.
    if (sender) {
        // Filters are description|pattern pairs; the filter index picked in a dialog is written
        // back into these options after each use.
        DialogOeffnen1 = {QString(),
                          QStringLiteral("Korrigiert (*.KOR)|*.KOR|Rich Text Format (*.RTF)|*.RTF|"
                                         "Textdokument (*.TXT)|*.TXT|Alle Dateien (*.*)|*.*|"),
                          1, QString(), QStringLiteral("KOR")};
        DialogOeffnen2 = {QString(),
                          QStringLiteral("Vorlage (*.ORI)|*.ORI|Rich Text Format (*.RTF)|*.RTF|"
                                         "Textdokument (*.TXT)|*.TXT|Alle Dateien (*.*)|*.*|"),
                          1, QString(), QStringLiteral("ORI")};
        // KorrekturSpeicherFormat maps the filter index to a file format, so the order of these
        // entries, with plain and Unicode text as separate entries, matters.
        DialogSpeichern = {QString(),
                           QStringLiteral("Korrigiert (*.KOR)|*.KOR|Rich Text Format (*.RTF)|*.RTF|"
                                          "Textdokument (*.TXT)|*.TXT|Unicode-Textdokument (*.TXT)|*.TXT|"),
                           1, QString(), QStringLiteral("KOR")};
        DialogEinstLaden = {QString(), QStringLiteral("Einstellungen (*.SET)|*.SET|Alle Dateien (*.*)|*.*|"), 1,
                            QString(), QStringLiteral("SET")};
        DialogEinstSpeichern = {QString(), QStringLiteral("Einstellungen (*.SET)|*.SET|"), 1, QString(),
                                QStringLiteral("SET")};
        // The value items show their values from the start.
        SetNettoanschlagsUntergrenze(NettoanschlagsUntergrenze());
        SetFehlerprozentObergrenze(FehlerprozentObergrenze());
        for (int i = 1; i <= 3; ++i)
            SetFehlerZeichenabzug(i, GetFehlerZeichenabzug(i));
        // Re-running the setter refreshes title, labels and accessible names for the current name.
        SetFileName(FFileName);
    }
    // Both flags are reset on every call: opening a file focuses its editor, and the text needs
    // Save As until it has a name of its own.
    VergleichFocusSetzenS = true;
    FSpeichernUnterS = true;
    FUi->ButtonVerglBeg->setText(ResConst::Text(65080));
    FUi->ButtonVerglFort->setText(ResConst::Text(65081));
    FUi->ButtonAutoBeg->setText(ResConst::Text(65082));
    FUi->ButtonAutoFort->setText(ResConst::Text(65083));
    // The text as set counts as unchanged, so closing without edits asks nothing.
    RichEdit1->document()->setModified(false);
    MenuesAktualisieren();
}

void TVergleichForm::TextUebernehmen(const QString& text, const QString& fileName, const QString& oriFileName,
                                     int maxLength)
{
    // The length limits are set before the text so they apply to it.
    RichEdit1->SetMaxLength(maxLength);
    RichEdit2->SetMaxLength(maxLength);
    RichEdit::TextSetzen(RichEdit1, text);
    // The template is emptied: a hand-over starts without one.
    RichEdit::TextSetzen(RichEdit2, QString());
    SetFileName(fileName);
    SetOriFileName(oriFileName);
    // Resets the flags and marks the handed-over text unchanged, while FSpeichernUnterS stays true
    // so the first save still asks for a name.
    FormCreate(nullptr);
}

// Whether the Tab key types a tab in the corrected text rather than moving the focus.
void TVergleichForm::TabulatorSetzen(bool wert) { RichEdit1->SetWantTabs(wert); }

void TVergleichForm::MenuesVerbinden()
{
    // Each handler is copied into the connection and runs inside Befehl::Ausfuehren.
    auto befehl = [this](QAction* a, auto handler) {
        connect(a, &QAction::triggered, this, [this, handler] { Befehl::Ausfuehren(this, [&] { handler(); }); });
    };
    auto* u = FUi.get();
    // The open commands give the focus back to where it was, after the routine's own focusing.
    const auto mitFokusZurueck = [this](int nr) {
        const auto fokus = FokusMerken(this, MerkActiveControl);
        TextDateiOeffnen(nr);
    };
    befehl(u->MenuDateienVorlageOeffnen, [mitFokusZurueck] { mitFokusZurueck(2); });
    befehl(u->MenuDateienKorrekturOeffnen, [mitFokusZurueck] { mitFokusZurueck(1); });
    // The protocol window is shown only when opening actually loaded a protocol.
    befehl(u->MenuDateienProtokolldateiOeffnen, [] {
        ProtokollDateiOeffnen();
        if (ProtokollForm && ProtokollForm->ProtokollGeladenS)
            ProtokollFensterZeigen();
    });
    befehl(u->MenuAktionSchreibProtokoll, [] { ProtokollFensterZeigen(); });
    befehl(u->MenuDateienSpeichern, [this] { KorrekturSpeichern(); });
    // Save As asks first; it clears FSpeichernUnterS, so KorrekturSpeichern then saves without
    // asking again.
    befehl(u->MenuDateienSpeichernUnter, [this] {
        if (SpeichernUnterAbfragen())
            KorrekturSpeichern();
    });
    befehl(u->MenuDateienBeenden, [this] { close(); });

    // Undo, cut, paste and delete always act on the corrected text, the only editable one; select
    // all and copy follow the focused editor.
    befehl(u->MenuBearbeitenRueckgaengig, [this] { RichEdit1->undo(); });
    befehl(u->MenuBearbeitenAllesMarkieren, [this] {
        // With neither editor focused EditorMitTag gives null and nothing happens.
        if (auto* e = EditorMitTag(TagVon(FokusSteuerelement())))
            e->selectAll();
    });
    befehl(u->MenuBearbeitenKopieren, [this] {
        if (auto* e = EditorMitTag(TagVon(FokusSteuerelement())))
            e->copy();
    });
    befehl(u->MenuBearbeitenAusschneiden, [this] { RichEdit1->cut(); });
    befehl(u->MenuBearbeitenEinfuegen, [this] { RichEdit1->paste(); });
    befehl(u->MenuBearbeitenLoeschen, [this] { RichEdit1->textCursor().removeSelectedText(); });

    // The radio checks themselves are set from the focus in MenuesAktualisieren.
    befehl(u->MenuFensterKorrektur, [this] {
        RichEdit1->setFocus();
        MenuesAktualisieren();
    });
    befehl(u->MenuFensterVorlage, [this] {
        RichEdit2->setFocus();
        MenuesAktualisieren();
    });
    befehl(u->MenuFensterWechseln, [this] { Wechseln(); });
    befehl(u->MenuFensterWechseln2, [this] { Wechseln(); });
    // The help item does nothing.

    // Each popup item runs its main-menu twin.
    const std::pair<QAction*, QAction*> zwillinge[] = {{u->RePopupKopieren, u->MenuBearbeitenKopieren},
                                                       {u->RePopupAusschneiden, u->MenuBearbeitenAusschneiden},
                                                       {u->RePopupEinfuegen, u->MenuBearbeitenEinfuegen},
                                                       {u->RePopupHervorhebungSetzen, u->MenuHervorhebungSetzen},
                                                       {u->RePopupHervorhebungEntfernen, u->MenuHervorhebungEntfernen}};
    // Connected to trigger, so a popup item does exactly what its twin does.
    for (const auto& [popup, haupt] : zwillinge)
        connect(popup, &QAction::triggered, haupt, &QAction::trigger);
    for (auto* e : {RichEdit1, RichEdit2})
        connect(e, &QWidget::customContextMenuRequested, this, [this, e](const QPoint& p) {
            // The popup works on the editor clicked: it takes the focus first.
            e->setFocus(Qt::PopupFocusReason);
            // Run after the focus change so the popup's items are enabled for the editor clicked,
            // not for the one focused before.
            MenuesAktualisieren();
            FRePopup->popup(e->viewport()->mapToGlobal(p));
        });

    // The buttons run the comparison menu actions; MenuesAktualisieren disables buttons and
    // actions together.
    connect(u->ButtonVerglBeg, &QPushButton::clicked, u->MenuAktionNeuBeginnen, &QAction::trigger);
    connect(u->ButtonVerglFort, &QPushButton::clicked, u->MenuAktionFortsetzen, &QAction::trigger);
    connect(u->ButtonAutoBeg, &QPushButton::clicked, u->MenuAktionAutomStarten, &QAction::trigger);
    connect(u->ButtonAutoFort, &QPushButton::clicked, u->MenuAktionAutomFortsetzen, &QAction::trigger);

    // Edits change the enabling of save, undo and the comparison items.
    connect(RichEdit1, &QTextEdit::textChanged, this, [this] { MenuesAktualisieren(); });
    connect(RichEdit1->document(), &QTextDocument::modificationChanged, this, [this] { MenuesAktualisieren(); });
    for (auto* e : {RichEdit1, RichEdit2}) {
        // Both editors feed the same handler, which updates menus and the line and column labels
        // for both.
        connect(e, &QTextEdit::cursorPositionChanged, this, [this] { RichEdit1SelectionChange(); });
        connect(e, &QTextEdit::selectionChanged, this, [this] { RichEdit1SelectionChange(); });
    }
    // Tells the window when the clipboard gains or loses text, which decides whether paste is
    // enabled.
    FZwischenablage = new TZwischenablageText(this);
    connect(FZwischenablage, &TZwischenablageText::Geaendert, this, [this] { MenuesAktualisieren(); });
}

// Null, or an object without the property, gives 0, which matches neither editor.
int TVergleichForm::TagVon(const QObject* objekt) { return objekt ? objekt->property("Tag").toInt() : 0; }

TVergleichRichEdit* TVergleichForm::EditorMitTag(int tag) const
{
    // 1 is the corrected text and 2 the template; any other tag gives null.
    return tag == 1 ? RichEdit1 : tag == 2 ? RichEdit2 : nullptr;
}

QWidget* TVergleichForm::FokusSteuerelement() const
{
    // The const_cast is needed only because ::ActiveControl takes a non-const window.
    QWidget* w = ::ActiveControl(const_cast<TVergleichForm*>(this));
    // The editors' viewports belong to their editors.
    while (w && w != this && TagVon(w) == 0 && w->parentWidget() && !qobject_cast<const TVergleichRichEdit*>(w))
        w = w->parentWidget();
    // Reaching the window itself means no control of interest has the focus.
    return (w == this) ? nullptr : w;
}

void TVergleichForm::SetActiveControl() { ::SetActiveControl(this, MerkActiveControl); }

void TVergleichForm::SetFileName(const QString& wert)
{
    FFileName = wert;
    setWindowTitle(DokumentTitel(FFileName, ResConst::Text(65076)));
    ZeileSpalteAnzeigen();
    EditorNamenSetzen();
}

void TVergleichForm::SetOriFileName(const QString& wert)
{
    FOriFileName = wert;
    ZeileSpalteAnzeigen();
    EditorNamenSetzen();
}

void TVergleichForm::EditorNamenSetzen()
{
    // A screen reader otherwise says only "Text" for both editors: each is named by what it
    // holds and its file, and renamed with the file.
    const auto name = [](bool korrektur, const QString& datei) {
        const QString teil = DateiNamenTeil(datei);
        const QString editor = ResConst::VergleichEditorName(korrektur);
        return teil.isEmpty() ? editor : Formatieren::Format(QStringLiteral("%s - %s"), {editor, teil});
    };
    RichEdit1->setAccessibleName(name(true, FFileName));
    RichEdit2->setAccessibleName(name(false, FOriFileName));
}

void TVergleichForm::WertBeschriftungSetzen(QAction* item, const QString& wert)
{
    // The caption keeps its own text and gets the new value put in by BeschriftungMitWert.
    item->setText(Formatieren::BeschriftungMitWert(item->text(), wert));
}

void TVergleichForm::SetNettoanschlagsUntergrenze(int wert)
{
    // The value shown is read back from FGrenzen, so the caption shows what FGrenzen keeps, not
    // necessarily the argument.
    FGrenzen.SetNettoanschlagsUntergrenze(wert);
    WertBeschriftungSetzen(FUi->MenuEinstNettoUnter,
                           Auswertungsgrenzen::WertText(FGrenzen.NettoanschlagsUntergrenze()));
}

void TVergleichForm::SetFehlerprozentObergrenze(long double wert)
{
    FGrenzen.SetFehlerprozentObergrenze(wert);
    WertBeschriftungSetzen(FUi->MenuEinstFpOber, Auswertungsgrenzen::WertText(FGrenzen.FehlerprozentObergrenze()));
}

void TVergleichForm::SetFehlerZeichenabzug(int index, int wert)
{
    // Slot 0 is empty so index 1 to 3 picks its menu item directly.
    QAction* items[] = {nullptr, FUi->MenuEinstF1Zeichenabzug, FUi->MenuEinstF2Zeichenabzug,
                        FUi->MenuEinstF3Zeichenabzug};
    // An index outside 1 to 3 changes nothing.
    if (index < 1 || index > 3)
        return;
    FGrenzen.SetFehlerZeichenabzug(index, wert);
    WertBeschriftungSetzen(items[index], Auswertungsgrenzen::WertText(FGrenzen.GetFehlerZeichenabzug(index)));
}

void TVergleichForm::ZeileSpalteAnzeigen()
{
    const auto zeile = [](const TVergleichRichEdit* e) {
        // The selection start is turned into line and column by RichEdit::Position.
        return RichEdit::Position(e, e->textCursor().selectionStart());
    };
    const RichEdit::ZeileSpalte p1 = zeile(RichEdit1);
    const RichEdit::ZeileSpalte p2 = zeile(RichEdit2);
    FUi->LabelRe1->setText(
        Formatieren::Format(ResConst::Text(65078), {DateiNamenTeil(FFileName), p1.Zeile + 1, p1.Spalte + 1}));
    FUi->LabelRe2->setText(
        Formatieren::Format(ResConst::Text(65079), {DateiNamenTeil(FOriFileName), p2.Zeile + 1, p2.Spalte + 1}));
}

void TVergleichForm::MenuesAktualisieren()
{
    auto* u = FUi.get();
    // Everything depends on the focused editor: with none focused tag is 0, editor null and text
    // empty.
    QWidget* fokus = FokusSteuerelement();
    const int tag = TagVon(fokus);
    const TVergleichRichEdit* editor = EditorMitTag(tag);
    const QString text = editor ? RichEdit::Text(editor) : QString();
    VergleichEingaben e;
    // With the template or nothing focused this is false, so the template radio item ends up
    // checked.
    e.Korrektur = tag == 1;
    e.HatAuswahl = editor && editor->textCursor().hasSelection();
    // HatText and HatZeichen differ for blank text: "  \r" has text but no characters.
    e.HatText = !text.isEmpty();
    e.HatZeichen = !LeerGetrimmt(text);
    // Presence of each text is judged trimmed, independent of the focus.
    e.KorrekturDa = !LeerGetrimmt(RichEdit::Text(RichEdit1));
    e.VorlageDa = !LeerGetrimmt(RichEdit::Text(RichEdit2));
    e.ZwischenablageText = FZwischenablage && FZwischenablage->HatText();
    e.KannRueckgaengig = RichEdit1->document()->isUndoAvailable();
    e.Geaendert = RichEdit1->document()->isModified();
    e.ProtokollVorhanden = ProtokollVorhanden();
    e.SchonGesucht = FSchonGesuchtS;
    e.SchonErsetzt = FSchonErsetztS;
    // All enabling below comes from this one state, so the rules live in VergleichZustandBerechnen
    // rather than here.
    const VergleichZustand z = VergleichZustandBerechnen(e);

    u->MenuBearbeitenHervorhebungenEntfernen->setEnabled(z.HervorhebungenEntfernen);
    u->MenuBearbeitenFehlerMarkenEntfernen->setEnabled(z.MarkenEntfernen);
    u->MenuBearbeitenKommentarMarkenEntfernen->setEnabled(z.MarkenEntfernen);
    for (QAction* a : {u->MenuHervorhebungSetzen, u->MenuHervorhebungEntfernen, u->RePopupHervorhebungSetzen,
                       u->RePopupHervorhebungEntfernen})
        a->setEnabled(z.Hervorheben);
    u->MenuBearbeitenLoeschen->setEnabled(z.Loeschen);
    u->MenuBearbeitenEinfuegen->setEnabled(z.Einfuegen);
    u->RePopupEinfuegen->setEnabled(z.Einfuegen);
    u->MenuBearbeitenAusschneiden->setEnabled(z.Ausschneiden);
    u->RePopupAusschneiden->setEnabled(z.Ausschneiden);
    u->MenuBearbeitenKopieren->setEnabled(z.Kopieren);
    u->RePopupKopieren->setEnabled(z.Kopieren);
    u->MenuBearbeitenAllesMarkieren->setEnabled(z.AllesMarkieren);
    u->MenuBearbeitenRueckgaengig->setEnabled(z.Rueckgaengig);
    u->MenuBearbeitenSuchen->setEnabled(z.Suchen);
    u->MenuBearbeitenWeitersuchen->setEnabled(z.Weitersuchen);
    u->MenuBearbeitenErsetzen->setEnabled(z.Ersetzen);
    u->MenuBearbeitenWeiterersetzen->setEnabled(z.Weiterersetzen);
    u->MenuAktionSchreibProtokoll->setEnabled(z.SchreibProtokoll);
    u->MenuAktionAuswertungMitProtokoll->setEnabled(z.Auswerten);
    u->MenuAktionAuswertungOhneProtokoll->setEnabled(z.Auswerten);
    u->MenuDateienSpeichern->setEnabled(z.Speichern);
    u->MenuDateienDrucken->setEnabled(z.Drucken);
    // The four comparison actions and their buttons share one flag and so are always enabled
    // together.
    for (QAction* a :
         {u->MenuAktionAutomStarten, u->MenuAktionAutomFortsetzen, u->MenuAktionNeuBeginnen, u->MenuAktionFortsetzen})
        a->setEnabled(z.Vergleichen);
    for (QPushButton* b : {u->ButtonVerglBeg, u->ButtonVerglFort, u->ButtonAutoBeg, u->ButtonAutoFort})
        b->setEnabled(z.Vergleichen);
    u->MenuFensterKorrektur->setChecked(e.Korrektur);
    u->MenuFensterVorlage->setChecked(!e.Korrektur);
    for (QAction* a : {u->MenuEinfuegenMarke1, u->MenuEinfuegenMarke2, u->MenuEinfuegenMarke3, u->MenuEinfuegenMarke0})
        a->setEnabled(z.MarkeEinfuegen);
    // Runs on every update, so the status line follows whether the texts are there.
    StatusZeileAktualisieren();
}

void TVergleichForm::StatusZeileAktualisieren()
{
    auto* u = FUi.get();
    // The status text names the keys for opening files and for comparing, taken from the actions
    // so it stays right if shortcuts change.
    FStatusText->setText(
        VergleichStatusText(!LeerGetrimmt(RichEdit::Text(RichEdit1)), !LeerGetrimmt(RichEdit::Text(RichEdit2)),
                            KuerzelText(u->MenuDateienKorrekturOeffnen), KuerzelText(u->MenuDateienVorlageOeffnen),
                            KuerzelText(u->MenuAktionFortsetzen), KuerzelText(u->MenuAktionNeuBeginnen)));
}

// Despite its name it serves both editors, since both editors' signals are connected to it.
void TVergleichForm::RichEdit1SelectionChange()
{
    MenuesAktualisieren();
    ZeileSpalteAnzeigen();
}

void TVergleichForm::RichEditEnters(QObject* editor)
{
    MenuesAktualisieren();
    // Announces which editor has been entered, by tag 1 or not.
    ScreenReader().Output(ResConst::VergleichEditorName(TagVon(editor) == 1), false);
}

void TVergleichForm::Wechseln()
{
    // Moves the focus to the other editor; with neither focused it does nothing.
    const int tag = TagVon(FokusSteuerelement());
    if (tag == 1)
        RichEdit2->setFocus();
    else if (tag == 2)
        RichEdit1->setFocus();
}

bool TVergleichForm::eventFilter(QObject* objekt, QEvent* e)
{
    const bool istEditor = objekt == RichEdit1 || objekt == RichEdit2;
    if (istEditor && e->type() == QEvent::FocusIn) {
        // Only a real change of editor is announced; getting the focus back after a menu or popup
        // merely updates the menus.
        if (objekt != FBetretenerEditor) {
            FBetretenerEditor = objekt;
            RichEditEnters(objekt);
        } else {
            MenuesAktualisieren();
        }
    } else if (istEditor && e->type() == QEvent::FocusOut) {
        // Focus moving elsewhere in the window leaves the editor; a menu or another window
        // taking it for a while does not.
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(e)->reason();
        // These reasons keep FBetretenerEditor, so returning from a menu or another window is not
        // announced a second time.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            FBetretenerEditor = nullptr;
    } else if ((objekt == FUi->LabelRe1 || objekt == FUi->LabelRe2) && e->type() == QEvent::MouseButtonRelease) {
        // A label click focuses the editor whose tag the label carries.
        EditorMitTag(TagVon(objekt))->setFocus();
    }
    // Events are passed on, never swallowed, so the editors and labels handle them normally.
    return QMainWindow::eventFilter(objekt, e);
}

std::optional<Antwort> TVergleichForm::AenderungenSpeichernAbfragen()
{
    // FSpeichernUnterS and the file name decide how the question is put; the answer is empty when
    // the question is not asked.
    return ::AenderungenSpeichernAbfragen(this, RichEdit1->document()->isModified(), FSpeichernUnterS, FFileName);
}

bool TVergleichForm::FormCloseQuery()
{
    // Asks about unsaved changes and saves through KorrekturSpeichern when asked to; false keeps
    // the window open.
    return Befehl::SchliessenErlaubt(
        this, [this] { return AenderungenSpeichernAbfragen(); }, [this] { return KorrekturSpeichern(); });
}

void TVergleichForm::closeEvent(QCloseEvent* e)
{
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

void TVergleichForm::hideEvent(QHideEvent* e)
{
    QMainWindow::hideEvent(e);
    // Cleared so the next time the window shows, entering an editor is announced again.
    FBetretenerEditor = nullptr;
    // Ends the loop started by exec once the window is really hidden.
    if (FModalSchleife && !isVisible())
        FModalSchleife->quit();
}

void TVergleichForm::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // A spontaneous show, one coming from the window system such as a restore, skips FormShow so
    // the caret and focus stay as they were.
    if (!e->spontaneous())
        FormShow();
    // Sent on every show, spontaneous or not.
    emit Angezeigt();
}

void TVergleichForm::FormShow()
{
    // The corrected text is normalised before fonts and layout are set, and the caret and labels
    // are refreshed last.
    TextBereinigen(1);
    SchriftartZuweisen();
    RichEdit1->setFocus();
    ZeileSpalteAnzeigen();
    MenuesAktualisieren();
}

int TVergleichForm::exec()
{
    // Application-modal while the local loop runs, reset to non-modal afterwards.
    setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    FModalSchleife = &schleife;
    show();
    // If show did not make the window visible, the loop is not entered, since no hide would ever
    // end it.
    if (isVisible())
        schleife.exec(QEventLoop::DialogExec);
    FModalSchleife = nullptr;
    setWindowModality(Qt::NonModal);
    // Always 0: no result is passed back.
    return 0;
}

bool TVergleichForm::ProtokollVorhanden() { return ProtokollForm && ProtokollForm->ProtokollSchonGeladenS(); }

// ---- The protocol window ----------------------------------------------------------------

void ProtokollFensterZeigen()
{
    // Without a protocol window both functions do nothing.
    if (ProtokollForm)
        ProtokollForm->AmBerichtZeigen();
}

void ProtokollDateiOeffnen()
{
    if (!ProtokollForm)
        return;
    ProtokollForm->OeffnenOhneFokus();
    // Reloading the protocol changes whether evaluation items are enabled.
    if (VergleichForm)
        VergleichForm->MenuesAktualisieren();
}

void TVergleichForm::SchriftartZuweisen()
{
    // Colour and font first: the layout is measured in the font.
    ::SchriftartZuweisen(this);
    SchalterEinrichten();
}

void TVergleichForm::SchalterEinrichten()
{
    auto* u = FUi.get();
    // The buttons already carry the display font: their size hints measure the captions in it.
    const int knopfBreite =
        VergleichKnopfBreiteFuer({u->ButtonVerglFort->sizeHint().width(), u->ButtonVerglBeg->sizeHint().width(),
                                  u->ButtonAutoFort->sizeHint().width(), u->ButtonAutoBeg->sizeHint().width()});
    ::SchalterEinrichten(this, knopfBreite);
    // The window is fixed to the work area minus its frame, so the editors and buttons fill the
    // screen.
    setFixedSize(Arbeitsbereich().size() - RahmenGroesse(this));
    // The client area ends at the top of the status bar.
    layout()->activate();
    // Labels take the height of one line of the display font.
    const int zeile = ControlHeightForFont(u->LabelRe1->font());
    // All geometry comes from this pure computation over the client size, a line height, the
    // button width and the button height.
    const TVergleichLayout l = VergleichLayoutBerechnen(u->ClientBereich->width(), u->ClientBereich->height(), zeile,
                                                        knopfBreite, u->ButtonVerglBeg->height());
    u->LabelRe1->setGeometry(l.LabelRe1);
    u->RichEdit1->setGeometry(l.RichEdit1);
    u->RichEdit2->setGeometry(l.RichEdit2);
    u->LabelRe2->setGeometry(l.LabelRe2);
    u->ButtonVerglFort->setGeometry(l.ButtonVerglFort);
    u->ButtonVerglBeg->setGeometry(l.ButtonVerglBeg);
    u->ButtonAutoFort->setGeometry(l.ButtonAutoFort);
    u->ButtonAutoBeg->setGeometry(l.ButtonAutoBeg);
    // Runs after the widgets have their final geometry.
    FensterEinrichten();
}

void TVergleichForm::FensterEinrichten() { ::FensterEinrichten(this); }

// ---- Files of the window ----------------------------------------------------------------

namespace {
// Puts a loaded text into an editor in the window's default character attributes: the editor
// would otherwise give the whole text the format at its caret (a highlight, say).
void MitStandardFormatLaden(TVergleichRichEdit* editor, const QString& text, const QTextCharFormat& standard)
{
    // The default format is set at the caret before the text is replaced, so the new text takes
    // it.
    QTextCursor c = editor->textCursor();
    c.setCharFormat(standard);
    editor->setTextCursor(c);
    RichEdit::TextSetzen(editor, text);
}
} // namespace

bool TVergleichForm::SpeichernUnterAbfragen()
{
    DateiDialogOptionen o = DialogSpeichern;
    o.Titel = ResConst::Text(65056);
    // An unnamed text after a hand-over is "<folder>Dokument": propose it with the extension.
    o.DateiName = FSpeichernUnterS ? FFileName + QStringLiteral(".KOR") : FFileName;
    std::optional<DateiWahl> wahl;
    {
        // The focus guard lives only in this block, so focus is restored before the name is
        // changed.
        const auto fokus = FokusMerken(this, MerkActiveControl);
        wahl = Plattform::Dialoge().SpeichernUnter(this, o);
    }
    // Cancelling leaves name, filter index and FSpeichernUnterS untouched.
    if (!wahl)
        return false;
    DialogSpeichern.FilterIndex = wahl->FilterIndex;
    SetFileName(wahl->DateiName);
    FSpeichernUnterS = false;
    return true;
}

bool TVergleichForm::KorrekturSpeichern()
{
    // An unnamed text asks for a name first; cancelling that means nothing is saved.
    if (FSpeichernUnterS && !SpeichernUnterAbfragen())
        return false;
    // RTF is written in the display font. A failed save is shown and reported; the text stays
    // marked as changed.
    const RtfSchrift schrift = AnzeigeRtfSchrift();
    if (!OhneDateiFehler(this, [&] {
            SaveTextFile(FFileName, RichEdit::Text(RichEdit1), KorrekturSpeicherFormat(DialogSpeichern.FilterIndex),
                         &schrift);
        }))
        return false;
    // Only a successful save clears the changed mark and disables Save.
    RichEdit1->document()->setModified(false);
    FUi->MenuDateienSpeichern->setEnabled(false);
    return true;
}

void TVergleichForm::TextDateiOeffnen(int nr)
{
    const bool korrektur = nr == 1;
    // The reference keeps the chosen filter index in the window's options; the copy carries this
    // call's title and starting folder.
    DateiDialogOptionen& dialog = korrektur ? DialogOeffnen1 : DialogOeffnen2;
    DateiDialogOptionen o = dialog;
    o.Titel = ResConst::Text(korrektur ? 65087 : 65086);
    // The dialog opens in the folder of the file shown now.
    o.DateiName = OrdnerTeil(korrektur ? FFileName : FOriFileName);
    const std::optional<DateiWahl> wahl = Plattform::Dialoge().Oeffnen(this, o);
    if (!wahl)
        return;
    // The filter index chosen is kept for the next time.
    dialog.FilterIndex = wahl->FilterIndex;
    // Only the corrected text has changes of its own to save.
    if (korrektur && !Befehl::WeiterNachFrage(AenderungenSpeichernAbfragen(), [this] { return KorrekturSpeichern(); }))
        return;
    // Read first: a file that cannot be read changes neither the name nor the text, so a
    // later save never writes the old text over it.
    QString text;
    LoadTextFile(wahl->DateiName, text);
    TVergleichRichEdit* editor = korrektur ? RichEdit1 : RichEdit2;
    if (korrektur)
        SetFileName(wahl->DateiName);
    else
        SetOriFileName(wahl->DateiName);
    MitStandardFormatLaden(editor, text, StandardAttribute());
    // Normalisation runs on the text as loaded, before the changed mark is cleared.
    TextBereinigen(nr);
    if (korrektur) {
        // Loaded is unchanged, whatever the normalisation did.
        editor->document()->setModified(false);
        FSpeichernUnterS = false;
    }
    // The editor gets the focus only while VergleichFocusSetzenS is set; FormCreate sets it.
    if (VergleichFocusSetzenS)
        editor->setFocus();
    MenuesAktualisieren();
}

// Plain functions so FehlendeDateien can hand them out as callbacks.
void KorrekturDateiOeffnen()
{
    if (VergleichForm)
        VergleichForm->TextDateiOeffnen(1);
}

void VorlagenDateiOeffnen()
{
    if (VergleichForm)
        VergleichForm->TextDateiOeffnen(2);
}

// ---- Files still missing ----------------------------------------------------------------

QList<FehlendeDatei> FehlendeDateien()
{
    QList<FehlendeDatei> liste;
    const TVergleichForm* f = VergleichForm;
    // Without a window no file is reported missing.
    if (!f)
        return liste;
    // The template's presence is passed first and the corrected text's second.
    const QList<FehlendeDateiArt> arten =
        FehlendeDateiArten(!LeerGetrimmt(RichEdit::Text(f->RichEdit2)), !LeerGetrimmt(RichEdit::Text(f->RichEdit1)),
                           ProtokollForm && ProtokollForm->ProtokollSchonGeladenS());
    for (const FehlendeDateiArt art : arten) {
        switch (art) {
        case FehlendeDateiArt::Vorlage: liste.append({art, &VorlagenDateiOeffnen}); break;
        case FehlendeDateiArt::Korrektur: liste.append({art, &KorrekturDateiOeffnen}); break;
        case FehlendeDateiArt::Protokoll: liste.append({art, &ProtokollDateiOeffnen}); break;
        }
    }
    return liste;
}

QString FehlendeDateiText(FehlendeDateiArt art)
{
    QString name;
    switch (art) {
    case FehlendeDateiArt::Vorlage: name = VergleichForm ? VergleichForm->OriFileName() : QString(); break;
    case FehlendeDateiArt::Korrektur: name = VergleichForm ? VergleichForm->FileName() : QString(); break;
    case FehlendeDateiArt::Protokoll: name = ProtokollForm ? ProtokollForm->FileName() : QString(); break;
    }
    // The enum values are used 1-based: value 1 picks the first entry of DateiArtTexte, and the
    // file part of the name is appended.
    return ResConst::DateiArtTexte[static_cast<int>(art) - 1] + DateiNamenTeil(name);
}
