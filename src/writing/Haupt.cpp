/*
 * The writing window: the constructor builds the status panels, the editor's popup menu, the
 * one-second clock and the menu commands, and settings are loaded only at the first show. A run
 * starts with SchreibenBeginnen, which saves the settings, clears and unlocks the editor and
 * starts FLauf. From then on, typed characters and timer ticks go to FLauf, and its answers can
 * end the run. SchreibenBeenden locks the editor, hands the text to the correction window, then
 * builds and shows the protocol. FFileName, SpeichernUnterS, KorFileName and
 * KorDateiSpeichernFragenS are shared by the save, close and correction paths. Menu states come
 * from MenueZustandBerechnen, which is fed by EditorEingaben.
 */
#include "Haupt.h"

#include "ui_Haupt.h"

#include "correction/Auswertungsgrenzen.h"
#include "correction/Marken.h"
#include "correction/Vergleich.h"
#include "platform/Befehl.h"
#include "platform/RichEdit.h"
#include "platform/Uhr.h"
#include "platform/ZahlEingabe.h"
#include "protocol/Protokoll.h"
#include "screenreader/DispatchSRD.h"
#include "shared/Anzeige.h"
#include "shared/Dokument.h"
#include "shared/Drucken.h"
#include "shared/Fensterhilfen.h"
#include "shared/Formatieren.h"
#include "shared/LwHintergrund.h"
#include "shared/MenueKuerzel.h"
#include "shared/ResConst.h"
#include "shared/TextDateien.h"
#include "shared/VerborgeneMenues.h"
#include "shared/ZwischenablageText.h"
#include "writing/Anwendung.h"
#include "writing/EinstellungenSchrift.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/Menuezustand.h"
#include "writing/PasswortHash.h"
#include "writing/SchreibEditor.h"
#include "writing/Zusammenfassung.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>

// Set by the constructor and cleared by the destructor only while it still points at that window.
TForm1* Form1 = nullptr;

namespace {
// Three pipe-separated entries, with RTF first. DialogSpeichern.FilterIndex counts them from 1,
// and DateiSpeichern turns that index into the save format.
const QString SpeichernFilter =
    QStringLiteral("Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|Unicode-Textdokument (*.TXT)|*.TXT|");
} // namespace

// Only the widgets and hooks are built here. Settings, the file name and the correction hand-over
// wait for FormShow at the first show.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent), FUi(std::make_unique<Ui::TForm1>())
{
    // The global is set before anything else, so code reached during the rest of construction can
    // already find the window through it.
    Form1 = this;
    FUi->setupUi(this);
    RichEdit = FUi->RichEdit;
    IsClosing = false;
    // The window manager's frame is known only once it has framed the window: the size is
    // fitted again so that frame and all stay within the work area.
    RahmenBeobachten(this, [this] {
        // Before the first show, showEvent does the first fit itself, and once closing has begun
        // no refit is wanted.
        if (!IsClosing && !FErsteAnzeige)
            GroesseFestlegen();
    });

    // The status line has three panels; the widths follow the window (SchalterEinrichten).
    for (int i = 0; i < 3; ++i) {
        // The third panel gets stretch factor 1, so it takes whatever width the two fixed panels
        // leave.
        FPanel[i] = new QLabel(FUi->StatusZeile);
        FPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        FPanel[i]->setFrameShape(QFrame::Panel);
        FPanel[i]->setFrameShadow(QFrame::Sunken);
        FUi->StatusZeile->addWidget(FPanel[i], i == 2 ? 1 : 0);
    }

    // The editor's popup menu: each item runs its main-menu twin.
    RePopup = new QMenu(this);
    RePopup->setObjectName(QStringLiteral("RePopup"));
    // Paste is never shown in a menu (its item exists only for its shortcut, which beeps);
    // a hidden Qt action could not be enabled, so it is simply not added to any menu.
    auto popupEintrag = [this](const char* name, QAction* zwilling, bool zeigen = true) {
        // Text and enabled state are copied once. Only the three edit entries follow later
        // changes, through the loop below, so the font entry keeps its state from creation.
        auto* a = new QAction(zwilling->text(), RePopup);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(zwilling->isEnabled());
        if (zeigen)
            RePopup->addAction(a);
        // Triggering the twin runs its own handler, which is wrapped by BefehlVerbinden, so popup
        // and menu share one code path.
        connect(a, &QAction::triggered, zwilling, &QAction::trigger);
        return a;
    };
    RePopupKopieren = popupEintrag("RePopupKopieren", FUi->MenuBearbeitenKopieren);
    RePopupAusschneiden = popupEintrag("RePopupAusschneiden", FUi->MenuBearbeitenAusschneiden);
    RePopupEinfuegen = popupEintrag("RePopupEinfuegen", FUi->MenuBearbeitenEinfuegen, false);
    RePopupSchriftart = popupEintrag("RePopupSchriftart", FUi->MenuAnsSchriftart);
    for (auto [zwilling, eintrag] : {std::pair{FUi->MenuBearbeitenKopieren, RePopupKopieren},
                                     std::pair{FUi->MenuBearbeitenAusschneiden, RePopupAusschneiden},
                                     std::pair{FUi->MenuBearbeitenEinfuegen, RePopupEinfuegen}})
        connect(zwilling, &QAction::enabledChanged, eintrag, &QAction::setEnabled);
    // The signal reports the position in viewport coordinates, so it is mapped from the viewport,
    // not from the editor widget.
    connect(RichEdit, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { RePopup->popup(RichEdit->viewport()->mapToGlobal(p)); });

    // The run's clock: 1000 ms, off until the first character of a run.
    Timer = Uhr::NeuerZeitgeber(this);
    // Each tick runs behind the same wrapper as the menu commands.
    connect(Timer, &Zeitgeber::Abgelaufen, this, [this] { Befehl::Ausfuehren(this, [this] { TimerTimer(); }); });

    // A true result from RichEditKeyDown makes the editor drop the key.
    RichEdit->TasteRunter = [this](const QKeyEvent& e) { return RichEditKeyDown(e); };
    // The character is passed by reference, so RichEditKeyPress can blank it to stop it from being
    // typed.
    RichEdit->ZeichenGedrueckt = [this](QChar& c) { Befehl::Ausfuehren(this, [&] { RichEditKeyPress(c); }); };
    // Read-only until a run begins, and locked again when it ends.
    RichEdit->SchreibschutzSetzen(true);
    connect(RichEdit, &QTextEdit::textChanged, this, [this] { RichEditChange(); });
    connect(RichEdit, &QTextEdit::cursorPositionChanged, this, [this] { RichEditSelectionChange(); });
    connect(RichEdit, &QTextEdit::selectionChanged, this, [this] { RichEditSelectionChange(); });

    // Paste and the other edit items are refreshed whenever the clipboard's text changes.
    FZwischenablage = new TZwischenablageText(this);
    connect(FZwischenablage, &TZwischenablageText::Geaendert, this, [this] { BearbeitenAktualisieren(); });

    // Menu commands, each behind the one error wrapper.
    const std::pair<QAction*, void (TForm1::*)()> befehle[] = {
        {FUi->MenuDateiSpeichern, &TForm1::MenuDateiSpeichernClick},
        {FUi->MenuDateiSpeichernUnter, &TForm1::MenuDateiSpeichernUnterClick},
        {FUi->MenuDateiDrucken, &TForm1::MenuDateiDruckenClick},
        {FUi->MenuDateiBeenden, &TForm1::MenuDateiBeendenClick},
        {FUi->MenuBearbeitenRueckgaengig, &TForm1::MenuBearbeitenRueckgaengigClick},
        {FUi->MenuBearbeitenAllesMarkieren, &TForm1::MenuBearbeitenAllesMarkierenClick},
        {FUi->MenuBearbeitenKopieren, &TForm1::MenuBearbeitenKopierenClick},
        {FUi->MenuBearbeitenAusschneiden, &TForm1::MenuBearbeitenAusschneidenClick},
        {FUi->MenuBearbeitenEinfuegen, &TForm1::MenuBearbeitenEinfuegenClick},
        {FUi->MenuBearbeitenLoeschen, &TForm1::MenuBearbeitenLoeschenClick},
        {FUi->MenuAktionSchreibenBeginnen, &TForm1::MenuAktionSchreibenBeginnenClick},
        {FUi->MenuAktionSchreibenBeenden, &TForm1::MenuAktionSchreibenBeendenClick},
        {FUi->MenuAktionSchreibProtokoll, &TForm1::MenuAktionSchreibProtokollClick},
        {FUi->MenuAktionVergleichen, &TForm1::MenuAktionVergleichenClick},
        {FUi->MenuAnsSchriftart, &TForm1::MenuAnsSchriftartClick},
        {FUi->MenuAnsHintergrund, &TForm1::MenuAnsHintergrundClick},
        {FUi->MenuEinstellungenKorrektur, &TForm1::MenuEinstellungenKorrekturClick},
        {FUi->MenuEinstellungenSounds, &TForm1::MenuEinstellungenSoundsClick},
        {FUi->MenuEinstellungenTabulator, &TForm1::MenuEinstellungenTabulatorClick},
        {FUi->MenuEinstellungenZeitintervall, &TForm1::MenuEinstellungenZeitClick},
        {FUi->MenuEinstellungenEingabetaste, &TForm1::MenuEinstellungenEingabetasteClick},
    };
    // Each item gets the same error wrapper through BefehlVerbinden.
    for (const auto& [aktion, methode] : befehle)
        BefehlVerbinden(aktion, methode);
    MenueleisteBeobachten(menuBar());
    VerborgeneMenuesOhneTaste(menuBar());
    SuchenVerbinden();
    NotkopieVerbinden();

    // The save dialog of the typed text: RTF first.
    DialogSpeichern.Filter = SpeichernFilter;
    // Index 1 is the RTF entry of SpeichernFilter.
    DialogSpeichern.FilterIndex = 1;
    DialogSpeichern.StandardEndung = QStringLiteral("RTF");

    // Shortcuts work whatever menu is hidden and come before the editor's own keys.
    MenueKuerzelVorrangGeben(this);

    EinstellungenVerbinden();
    PasswortVerbinden();
    HilfeVerbinden();

    // Paired with Unload in the destructor.
    ScreenReader().Load();
    // Brings the editor's Tab behaviour in line with the check state the menu item starts with.
    SetTabulator(FUi->MenuEinstellungenTabulator->isChecked());

    // The new form is not stored here; the next line reaches it through HintergrundForm.
    new THintergrundForm(this, 125, 10);
    HintergrundForm->SetHintergrundNr(1);
    // The display colour is set before any settings are read. A later SetHintergrundNr replaces
    // it.
    TAnzeige::Instanz().FarbeSetzen(HintergrundForm->HintergrundFarbe());
}

void TForm1::BefehlVerbinden(QAction* aktion, void (TForm1::*befehl)())
{
    // The pointer to the member is captured by value, so one helper serves every entry of the
    // table.
    connect(aktion, &QAction::triggered, this,
            [this, befehl] { Befehl::Ausfuehren(this, [&] { (this->*befehl)(); }); });
}

TForm1::~TForm1()
{
    ScreenReader().Unload();
    // Only this window's own pointer is cleared, so a pointer to another window is left untouched.
    if (Form1 == this)
        Form1 = nullptr;
}

// ---------------------------------------------------------------------------------------
// Life cycle

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // This runs once. The size is fitted, refitted when the screen's work area changes, and
    // FormShow gets a non-null sender so that it loads the settings.
    if (FErsteAnzeige) {
        FErsteAnzeige = false;
        GroesseFestlegen();
        if (QScreen* s = screen())
            connect(s, &QScreen::availableGeometryChanged, this, [this] { GroesseFestlegen(); });
        Befehl::Ausfuehren(this, [this] { FormShow(this); });
    }
}

void TForm1::FormShow(QObject* sender)
{
    // After a run with characters, the name falls back to the default document text in the same
    // folder, and the correction file must be asked for again.
    if (FLauf.SchonGeschrieben() > 0) {
        SetFileName(OrdnerTeil(FFileName) + ResConst::Text(65162));
        KorDateiSpeichernFragenS = true;
        KorFileName.clear();
    }
    if (FLauf.SchonGeschrieben() != 0)
        SpeichernUnterS = true;
    CursorPositionAnzeigen();
    ZeitAnzeigen();
    SchreibStatusAnzeigen();
    // With the undo history cleared and the text unmodified, undo cannot bring back the previous
    // run, Save stays disabled and closing asks nothing.
    RichEdit::TextSetzen(RichEdit, QString());
    RichEdit->document()->clearUndoRedoStacks();
    RichEdit->document()->setModified(false);
    FUi->MenuDateiSpeichern->setEnabled(false);
    FLauf.AktEingabeNumZuruecksetzen();
    // Only at the first show. Loading the settings calls SetFileName, which clears
    // SpeichernUnterS, so the flags are set again after the load.
    if (sender) {
        EinstellungenLadenSpeichern(true);
        SpeichernUnterS = true;
        KorDateiSpeichernFragenS = true;
        KorFileName.clear();
        ProtokollFensterVorbereiten();
        TextAnVergleichUebergeben();
    }
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // FormCloseQuery: a modified text is offered for saving; Cancel or a failed save keeps
    // the window open.
    if (!Befehl::SchliessenErlaubt(
            this, [this] { return AenderungenSpeichernAbfragen(); }, [this] { return DateiSpeichern(); })) {
        e->ignore();
        return;
    }
    // FormClose: a run still going is abandoned without a protocol.
    Timer->Stoppen();
    // A failed settings save is reported once by EinstellungenLadenSpeichern and does not keep the
    // window open.
    Befehl::Ausfuehren(this, [this] { EinstellungenLadenSpeichern(false); });
    // Set last, so the frame observer and resizeEvent lay out nothing more while the window
    // closes.
    IsClosing = true;
    e->accept();
}

void TForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // Resizes before the window is visible or during closing trigger no relayout.
    if (!IsClosing && isVisible()) {
        SchriftartZuweisen();
        FensterEinrichten();
    }
}

void TForm1::GroesseFestlegen()
{
    // The window always has the size of the work area, frame included.
    const QRect bereich = Arbeitsbereich();
    // For example, a 1920×1040 work area with a 16×39 frame gives a fixed client size of
    // 1904×1001.
    setFixedSize(bereich.size() - RahmenGroesse(this));
}

// Goes through closeEvent, so the question about unsaved text applies here too.
void TForm1::MenuDateiBeendenClick() { close(); }

// ---------------------------------------------------------------------------------------
// Settings

bool TForm1::EinstellungenLadenSpeichern(bool laden, QString* fehler)
{
    if (laden) {
        const EinstellungenGelesen gelesen = EinstellungenLesen(EinstellungenDateiPfad());
        // Values this session never saw: it has nothing to save over them, not even once the
        // file can be read again.
        FEinstellungenLeseFehler = gelesen.LeseFehler;
        // A wrongly typed value is named once and keeps its default; the rest still loads.
        for (const QString& meldung : gelesen.Fehler)
            Plattform::Dialoge().Meldung(this, meldung, MeldungsArt::Fehler);
        const TEinstellungen& e = gelesen.Werte;
        // A stored value that is not a valid hash is dropped, which means no password is set.
        FPasswort = IstPasswortHash(e.PasswortHash) ? e.PasswortHash : QString();
        // The document starts as the default name in the folder from the settings.
        SetFileName(e.FilePath + ResConst::Text(65162));
        OptionenSetzen(e);
        AuswertungswerteUebergeben(e);
        TAnzeige::Instanz().SchriftSetzen(SchriftAusEinstellungen(e));
        // Called last, after the font is set: SetHintergrundNr applies colour and font together
        // and lays the window out again.
        SetHintergrundNr(e.HintColor);
        return true;
    }
    // The save branch builds every value from the current menus, FLauf and the other windows, not
    // from what was loaded.
    TEinstellungen e;
    e.PasswortHash = FPasswort;
    e.FilePath = OrdnerTeil(FFileName);
    e.Korrektur = FUi->MenuEinstellungenKorrektur->isChecked();
    e.PwSicherung = FUi->MenuEinstellungenPasswortsicherung->isChecked();
    e.Sounds = FUi->MenuEinstellungenSounds->isChecked();
    e.Tabulator = FUi->MenuEinstellungenTabulator->isChecked();
    // Stored in minutes with truncation: 600 s gives 10, and 90 s gives 1.
    e.Zeitintervall = FLauf.EndSek() / 60;
    e.MaxEingabeNum = FLauf.MaxEingabeNum();
    AuswertungswerteHolen(e);
    e.HintColor = HintergrundNr();
    SchriftInEinstellungen(AnzeigeSchrift(), e);
    QString text;
    if (EinstellungenSchreiben(EinstellungenDateiPfad(), e, &text, FEinstellungenLeseFehler))
        return true;
    // A settings file that cannot be written stops neither a run nor closing. It is named
    // once: the cause mostly stays for the session, and a box at every run start and at the
    // exit would only be clicked away.
    if (fehler)
        *fehler = text;
    else if (!FEinstellungenFehlerGemeldetS)
        Plattform::Dialoge().Meldung(this, text, MeldungsArt::Fehler);
    // Raised even when the message went to the caller, so later saves without fehler stay silent.
    FEinstellungenFehlerGemeldetS = true;
    return false;
}

void TForm1::SetTabulator(bool wert)
{
    FUi->MenuEinstellungenTabulator->setChecked(wert);
    // Checked means Tab is typed into the text; unchecked means Tab moves the focus on.
    RichEdit->setTabChangesFocus(!wert);
}

// The checkable action keeps its own state, which Korrektur() and SoundAbspielen read when needed.
void TForm1::MenuEinstellungenKorrekturClick() { } // the check mark turns over by itself
void TForm1::MenuEinstellungenSoundsClick() { }
void TForm1::MenuEinstellungenTabulatorClick() { SetTabulator(FUi->MenuEinstellungenTabulator->isChecked()); }

void TForm1::MenuEinstellungenZeitClick()
{
    // A cancelled prompt gives nullopt and changes nothing. The prompt starts at the current limit
    // in minutes.
    if (const std::optional<int> minuten =
            Plattform::ZahlAbfragen(this, ResConst::Text(65157), ResConst::Text(65158), FLauf.EndSek() / 60))
        SetSek(1, *minuten);
}

void TForm1::MenuEinstellungenEingabetasteClick()
{
    if (const std::optional<int> anzahl =
            Plattform::ZahlAbfragen(this, ResConst::Text(65110), ResConst::Text(65111), FLauf.MaxEingabeNum()))
        SetMaxEingabeNum(*anzahl);
}

// Only index 1 rewrites the menu label, using the limit as FLauf holds it after the set. Either
// index refreshes the clock panel.
void TForm1::SetSek(int index, int wert)
{
    FLauf.SetSek(index, wert);
    if (index == 1)
        FUi->MenuEinstellungenZeitintervall->setText(Formatieren::BeschriftungMitWert(
            FUi->MenuEinstellungenZeitintervall->text(), QString::number(FLauf.EndSek() / 60)));
    ZeitAnzeigen();
}

void TForm1::SetMaxEingabeNum(int wert)
{
    FLauf.SetMaxEingabeNum(wert);
    // The label shows the value read back from FLauf, not the value passed in.
    FUi->MenuEinstellungenEingabetaste->setText(Formatieren::BeschriftungMitWert(
        FUi->MenuEinstellungenEingabetaste->text(), QString::number(FLauf.MaxEingabeNum())));
}

bool TForm1::Korrektur() const { return FUi->MenuEinstellungenKorrektur->isChecked(); }

// ---------------------------------------------------------------------------------------
// The writing run

void TForm1::MenuAktionSchreibenBeginnenClick()
{
    // Nullopt means the text is unmodified, and the run starts at once. No discards the text,
    // because FormShow clears the editor.
    const std::optional<Antwort> a = AenderungenSpeichernAbfragen();
    if (a == Antwort::Abbrechen)
        return;
    // Yes starts the run only if the save succeeds. A cancelled Save As or a file error stops
    // here.
    if (a == Antwort::Ja && !DateiSpeichern())
        return;
    SchreibenBeginnen();
}

void TForm1::SchreibenBeginnen()
{
    // Settings are saved at every run start. A failure is reported at most once and never blocks
    // the run.
    EinstellungenLadenSpeichern(false);
    SoundAbspielen(QStringLiteral("Starten.wav"));
    // A null sender clears the editor and the counters without loading the settings again.
    FormShow(nullptr);
    RichEdit->SchreibschutzSetzen(false);
    FLauf.Beginnen(Uhr::Quelle().Jetzt());
    ZeitAnzeigen();
    // From the begin command on, status line and menus show the running state; the clock
    // itself waits for the first character.
    SchreibStatusAnzeigen(true);
    // Passing true directly makes the menus show the running state before the clock starts.
    MenuesAktualisieren(true);
    RichEdit->setFocus();
}

void TForm1::MenuAktionSchreibenBeendenClick() { SchreibenBeenden(); }

void TForm1::SchreibenBeenden()
{
    // FLauf ends the run first, so UhrAbgleichen below sees the clock stopped and halts the timer.
    FLauf.Beenden(Uhr::Quelle());
    SoundAbspielen(QStringLiteral("Stop.wav"));
    RichEdit->SchreibschutzSetzen(true);
    UhrAbgleichen();
    SchreibStatusAnzeigen();
    MenuesAktualisieren();
    // The text goes to the correction window before the protocol is built and shown modally.
    TextAnVergleichUebergeben();
    ProtokollErstellen();
    ProtokollAnzeigen();
}

void TForm1::UhrAbgleichen()
{
    // A running timer is never restarted: that would shift its ticks.
    if (FLauf.UhrLaeuft() && !Timer->Aktiv())
        Timer->Starten(1000);
    else if (!FLauf.UhrLaeuft() && Timer->Aktiv())
        Timer->Stoppen();
}

bool TForm1::RichEditKeyDown(const QKeyEvent& e)
{
    // While the clock runs without corrections, every key but Alt is discarded before the
    // editor acts on it; its character still arrives and is logged.
    return FLauf.UhrLaeuft() && !Korrektur() && e.key() != Qt::Key_Alt;
}

void TForm1::RichEditKeyPress(QChar& zeichen)
{
    // The first character of a run can start the clock, so the timer is synced right after FLauf
    // has seen it.
    const TSchreibLauf::ZeichenFolge folge = FLauf.ZeichenEmpfangen(zeichen, Uhr::Quelle());
    UhrAbgleichen();
    if (folge == TSchreibLauf::ZeichenFolge::Beenden) {
        // The Enter that reaches the limit is logged but not typed.
        zeichen = QChar();
        SchreibenBeenden();
    }
}

void TForm1::TimerTimer()
{
    // The clock panel is refreshed on every tick, whatever FLauf answers.
    const TSchreibLauf::TickFolge folge = FLauf.Tick(Uhr::Quelle());
    ZeitAnzeigen();
    if (folge == TSchreibLauf::TickFolge::Beenden)
        SchreibenBeenden();
    else if (folge == TSchreibLauf::TickFolge::Klick)
        SoundAbspielen(QStringLiteral("Klick.wav"));
}

void TForm1::RichEditSelectionChange()
{
    if (FLauf.UhrLaeuft() && !Korrektur()) {
        QTextCursor c = RichEdit->textCursor();
        // Without corrections, a click or a selection puts the cursor back at the end, so
        // characters can only be appended. setTextCursor calls this method again, but that call
        // finds the cursor at the end and stops.
        if (c.hasSelection() || !c.atEnd()) {
            c.movePosition(QTextCursor::End);
            RichEdit->setTextCursor(c);
        }
    }
    CursorPositionAnzeigen();
    BearbeitenAktualisieren();
}

void TForm1::RichEditChange()
{
    // Save is available exactly while the document reports changes.
    FUi->MenuDateiSpeichern->setEnabled(RichEdit->document()->isModified());
    BearbeitenAktualisieren();
}

void TForm1::SoundAbspielen(const QString& dateiName)
{
    if (!FUi->MenuEinstellungenSounds->isChecked())
        return;
    // The program's folder is tried first, then the current folder. If neither has the file,
    // nothing plays.
    QString pfad = QCoreApplication::applicationDirPath() + QLatin1Char('/') + dateiName;
    if (!QFileInfo::exists(pfad)) {
        pfad = QDir::currentPath() + QLatin1Char('/') + dateiName;
        if (!QFileInfo::exists(pfad))
            return;
    }
    // A sound that cannot be played never leaves a run half begun or half stopped.
    try {
        Plattform::Klang().Abspielen(pfad);
    } catch (...) { }
}

// ---------------------------------------------------------------------------------------
// Status line

void TForm1::CursorPositionAnzeigen()
{
    const RichEdit::ZeileSpalte z = RichEdit::Position(RichEdit, RichEdit->textCursor().selectionStart());
    FPanel[0]->setText(Formatieren::Format(ResConst::Text(65164), {z.Zeile + 1, z.Spalte + 1}));
}

void TForm1::SchreibStatusAnzeigen() { SchreibStatusAnzeigen(FLauf.UhrLaeuft()); }

void TForm1::SchreibStatusAnzeigen(bool laeuft)
{
    const QAction* taste = laeuft ? FUi->MenuAktionSchreibenBeenden : FUi->MenuAktionSchreibenBeginnen;
    // The hint names the shortcut of the command that applies now: the stop key while running, the
    // begin key otherwise.
    FPanel[1]->setText(Formatieren::Format(ResConst::SchreibTastenTexte[laeuft],
                                           {taste->shortcut().toString(QKeySequence::NativeText)}));
    // Exactly one of begin and end is enabled at a time.
    FUi->MenuAktionSchreibenBeginnen->setEnabled(!laeuft);
    FUi->MenuAktionSchreibenBeenden->setEnabled(laeuft);
}

void TForm1::ZeitAnzeigen() { FPanel[2]->setText(ZeitAnzeigeText(FLauf.AktSek())); }

// panel must be 0 to 2, and is not checked.
QString TForm1::StatusText(int panel) const { return FPanel[panel]->text(); }

// ---------------------------------------------------------------------------------------
// Menus

void TForm1::MenuesAktualisieren() { MenuesAktualisieren(FLauf.UhrLaeuft()); }

MenueEingaben TForm1::EditorEingaben(bool laeuft) const
{
    MenueEingaben e;
    e.Laeuft = laeuft;
    e.Korrektur = Korrektur();
    // HatText uses isEmpty, which counts only the document's characters.
    e.HatText = !RichEdit->document()->isEmpty();
    e.HatAuswahl = RichEdit->textCursor().hasSelection();
    e.KannRueckgaengig = RichEdit->document()->isUndoAvailable();
    e.ZwischenablageText = FZwischenablage->HatText();
    e.SchonGesucht = SchonGesuchtS;
    e.SchonErsetzt = SchonErsetztS;
    return e;
}

// The full update also sets menu visibility and print, protocol and compare.
// BearbeitenAktualisieren sets only the edit items.
void TForm1::MenuesAktualisieren(bool laeuft)
{
    const MenueZustand m = MenueZustandBerechnen(EditorEingaben(laeuft));
    FUi->MenuBearbeiten->menuAction()->setVisible(m.BearbeitenSichtbar);
    FUi->MenuEinstellungen->menuAction()->setVisible(m.EinstellungenSichtbar);
    FUi->MenuHilfe->menuAction()->setVisible(m.HilfeSichtbar);
    FUi->MenuDateiDrucken->setEnabled(m.Drucken);
    FUi->MenuAktionSchreibProtokoll->setEnabled(m.Protokoll);
    FUi->MenuAktionVergleichen->setEnabled(m.Vergleichen);
    BearbeitenSetzen(m);
}

// Runs on text, selection and clipboard changes, taking the running state from FLauf.
void TForm1::BearbeitenAktualisieren() { BearbeitenSetzen(MenueZustandBerechnen(EditorEingaben(FLauf.UhrLaeuft()))); }

void TForm1::BearbeitenSetzen(const MenueZustand& m)
{
    FUi->MenuBearbeitenAllesMarkieren->setEnabled(m.AllesMarkieren);
    FUi->MenuBearbeitenKopieren->setEnabled(m.Kopieren);
    FUi->MenuBearbeitenAusschneiden->setEnabled(m.Ausschneiden);
    FUi->MenuBearbeitenEinfuegen->setEnabled(m.Einfuegen);
    FUi->MenuBearbeitenLoeschen->setEnabled(m.Loeschen);
    FUi->MenuBearbeitenRueckgaengig->setEnabled(m.Rueckgaengig);
    FUi->MenuBearbeitenSuchen->setEnabled(m.Suchen);
    FUi->MenuBearbeitenWeitersuchen->setEnabled(m.Weitersuchen);
    FUi->MenuBearbeitenErsetzen->setEnabled(m.Ersetzen);
    FUi->MenuBearbeitenWeiterersetzen->setEnabled(m.Weiterersetzen);
}

void TForm1::MenuBearbeitenRueckgaengigClick() { RichEdit->undo(); }
void TForm1::MenuBearbeitenAllesMarkierenClick() { RichEdit->selectAll(); }
void TForm1::MenuBearbeitenKopierenClick()
{
    RichEdit->copy();
    BearbeitenAktualisieren(); // paste follows the clipboard
}
void TForm1::MenuBearbeitenAusschneidenClick() { RichEdit->cut(); }
void TForm1::MenuBearbeitenEinfuegenClick() { Plattform::Klang().Piep(); } // nothing is ever pasted
// The cursor copy acts on the same document. With no selection, nothing is removed.
void TForm1::MenuBearbeitenLoeschenClick() { RichEdit->textCursor().removeSelectedText(); }

// ---------------------------------------------------------------------------------------
// Document name

void TForm1::SetFileName(const QString& wert)
{
    FFileName = wert;
    setWindowTitle(DokumentTitel(wert, AnwendungsTitel));
    // Any new name counts as chosen, so callers that still want Save As must raise SpeichernUnterS
    // again after this call.
    SpeichernUnterS = false;
}

bool TForm1::TextGeaendert() const { return RichEdit->document()->isModified(); }

std::optional<Antwort> TForm1::AenderungenSpeichernAbfragen()
{
    // SpeichernUnterS and the name are passed so the question can name the document or treat it as
    // unnamed.
    return ::AenderungenSpeichernAbfragen(this, TextGeaendert(), SpeichernUnterS, FFileName);
}

// ---------------------------------------------------------------------------------------
// Layout

void TForm1::SchriftartZuweisen()
{
    ::SchriftartZuweisen(this);
    // The status line's height and panel widths depend on the font just set, so they follow it.
    SchalterEinrichten();
}

void TForm1::SchalterEinrichten()
{
    FUi->StatusZeile->setFixedHeight(ControlHeightForFont(FUi->StatusZeile->font(), FUi->StatusZeile));
    const int w = FUi->StatusZeile->width();
    // 22 and 60 hundredths of the width, the product truncated (not the hundredth first);
    // panel 2 takes the rest.
    FPanel[0]->setFixedWidth(w * 22 / 100);
    FPanel[1]->setFixedWidth(w * 60 / 100);
}

void TForm1::FensterEinrichten()
{
    const QRect bereich = Arbeitsbereich();
    // A maximized window is only moved to the work area's corner.
    if (isMaximized()) {
        move(bereich.topLeft());
        return;
    }
    const QSize groesse = frameGeometry().size();
    // Centred on its frame: with a work area starting at 0 and 1920 wide and a frame 1000 wide, x
    // is 460.
    move(bereich.left() + (bereich.width() - groesse.width()) / 2,
         bereich.top() + (bereich.height() - groesse.height()) / 2);
}

void TForm1::SetActiveControl() { ::SetActiveControl(this, MerkActiveControl); }

int TForm1::HintergrundNr() const { return HintergrundForm->HintergrundNr(); }

void TForm1::SetHintergrundNr(int wert)
{
    // The colour goes to the display first, then SchriftartZuweisen lays the window out again.
    HintergrundForm->SetHintergrundNr(wert);
    TAnzeige::Instanz().FarbeSetzen(HintergrundForm->HintergrundFarbe());
    SchriftartZuweisen();
}

// ---------------------------------------------------------------------------------------
// Files and printing

QString TForm1::EditorText() const { return RichEdit::Text(RichEdit); }

bool TForm1::DateiSpeichern()
{
    // An unnamed document goes through Save As first. Cancelling there saves nothing and returns
    // false.
    if (SpeichernUnterS && !DateiSpeichernUnter())
        return false;
    // A failed save (the text or its correction copy) is shown and reported; the text stays
    // marked as changed, so closing keeps it and a later save writes both again.
    const bool gespeichert = OhneDateiFehler(this, [&] {
        // RTF is written in the display font.
        const RtfSchrift schrift = AnzeigeRtfSchrift();
        // The format follows the filter entry last chosen in the save dialog.
        SaveTextFile(FFileName, EditorText(), DokumentSpeicherFormat(DialogSpeichern.FilterIndex), &schrift);
        KorrekturDateiSpeichern();
    });
    if (!gespeichert)
        return false;
    // The modified mark is cleared only after both the text and its correction copy were written.
    RichEdit->document()->setModified(false);
    FUi->MenuDateiSpeichern->setEnabled(false);
    return true;
}

bool TForm1::DateiSpeichernUnter()
{
    // A copy is used, so the title and proposed name never stick to DialogSpeichern.
    DateiDialogOptionen o = DialogSpeichern;
    o.Titel = ResConst::Text(65154);
    // The unnamed document is offered as "Dokument.RTF" in the folder of the last one.
    o.DateiName = SpeichernUnterS ? FFileName + QStringLiteral(".RTF") : FFileName;
    // The guard lives until the method returns, around the dialog.
    const auto fokus = FokusMerken(this, MerkActiveControl);
    const std::optional<DateiWahl> wahl = Plattform::Dialoge().SpeichernUnter(this, o);
    // A cancelled dialog keeps the old name, format and correction state.
    if (!wahl)
        return false;
    // The chosen entry decides the format of the following DateiSpeichern.
    DialogSpeichern.FilterIndex = wahl->FilterIndex;
    SetFileName(wahl->DateiName);
    KorrekturDateiAbfragen();
    return true;
}

void TForm1::KorrekturDateiAbfragen()
{
    // Asked at most once per cycle, because the flag is cleared below whatever the answer. No
    // comparison window means no correction name.
    if (KorDateiSpeichernFragenS && Plattform::Dialoge().Frage(this, ResConst::Text(65152)) == Antwort::Ja
        && VergleichForm) {
        DateiDialogOptionen o = VergleichForm->SpeichernDialog();
        o.Titel = ResConst::Text(65056);
        // The correction copy is proposed as the document's name with the extension .KOR.
        o.DateiName = EndungErsetzen(FFileName, QStringLiteral(".KOR"));
        o.FilterIndex = 1;
        const auto fokus = FokusMerken(this, MerkActiveControl);
        // The dialog is opened on entry 1. If it is cancelled, the correction window keeps entry
        // 1.
        VergleichForm->SetSpeichernFilterIndex(1);
        if (const std::optional<DateiWahl> wahl = Plattform::Dialoge().SpeichernUnter(this, o)) {
            KorFileName = wahl->DateiName;
            // The entry chosen stays selected, also for the correction window's own saves.
            VergleichForm->SetSpeichernFilterIndex(wahl->FilterIndex);
        }
    }
    KorDateiSpeichernFragenS = false;
}

void TForm1::KorrekturDateiSpeichern()
{
    // Without a chosen correction name or a comparison window, there is no correction copy.
    if (KorFileName.isEmpty() || !VergleichForm)
        return;
    const RtfSchrift schrift = AnzeigeRtfSchrift();
    // The format follows the correction window's own save dialog entry, not the document's.
    SaveTextFile(KorFileName, EditorText(), KorrekturSpeicherFormat(VergleichForm->SpeichernDialog().FilterIndex),
                 &schrift);
}

void TForm1::MenuDateiSpeichernClick() { DateiSpeichern(); }

void TForm1::MenuDateiSpeichernUnterClick()
{
    // After a successful Save As, SetFileName has cleared SpeichernUnterS, so DateiSpeichern
    // writes without a second dialog.
    if (DateiSpeichernUnter())
        DateiSpeichern();
}

void TForm1::MenuDateiDruckenClick()
{
    const auto fokus = FokusMerken(this, MerkActiveControl);
    DokumentDrucken(this, *RichEdit->document(), FFileName);
}

// ---------------------------------------------------------------------------------------
// View commands

void TForm1::MenuAnsSchriftartClick()
{
    const auto fokus = FokusMerken(this, MerkActiveControl);
    QFont font = AlsQFont(AnzeigeSchrift());
    // A cancelled font dialog leaves font, colour and settings unchanged.
    if (!Plattform::Dialoge().Schriftart(this, font))
        return;
    TSchrift schrift = AnzeigeSchrift();
    // The dialog's choice is copied onto the current display font.
    SchriftAusQFont(schrift, font);
    TAnzeige::Instanz().SchriftSetzen(schrift);
    SetHintergrundNr(HintergrundNr()); // colour unchanged; font and colour applied again
    // A font change is saved to the settings at once.
    EinstellungenLadenSpeichern(false);
}

void TForm1::MenuAnsHintergrundClick()
{
    // The dialog gets the current font and colour before it opens.
    HintergrundForm->SchriftartZuweisen(AnzeigeSchrift(), AnzeigeFarbe());
    if (HintergrundForm->exec() != QDialog::Accepted)
        return;
    // Colour and settings change only when the dialog is accepted.
    SetHintergrundNr(HintergrundForm->HintergrundNr());
    EinstellungenLadenSpeichern(false);
}

// ---------------------------------------------------------------------------------------
// Hand-over of a finished run

void TForm1::TextAnVergleichUebergeben()
{
    if (!VergleichForm)
        return;
    const QString ordner = OrdnerTeil(FFileName);
    // Trailing whitespace is trimmed before the hand-over. The two further paths lie in the
    // document's folder.
    VergleichForm->TextUebernehmen(RechtsTrimmen(EditorText()), ordner + ResConst::Text(65084),
                                   ordner + ResConst::Text(65085), MaxLength);
}

void TForm1::ProtokollFensterVorbereiten()
{
    // The protocol file lies in the document's folder, under the name from resource text 65163.
    if (ProtokollForm)
        ProtokollForm->SetFileName(OrdnerTeil(FFileName) + ResConst::Text(65163));
}

void TForm1::ProtokollErstellen()
{
    TProtokollForm* p = ProtokollForm;
    if (!p)
        return;
    // Gross keystrokes are counted from the final editor text before the summary is built, so the
    // summary and FLauf agree.
    FLauf.SetBruttoanschlaege(AnschlaegeZaehlen(EditorText()));
    LaufErgebnis lauf;
    lauf.StartDatumZeit = FLauf.StartDatumZeit();
    lauf.BeginnVonZeit = FLauf.BeginnVonZeit();
    lauf.EndZeit = FLauf.EndZeit();
    lauf.AktSek = FLauf.AktSek();
    lauf.EndSek = FLauf.EndSek();
    lauf.Korrektur = Korrektur();
    lauf.Bruttoanschlaege = FLauf.Bruttoanschlaege();
    p->LaufUebernehmen(OrdnerTeil(FFileName) + ResConst::Text(65163), FLauf.TastenListe(), ZusammenfassungZeilen(lauf));
}

void TForm1::ProtokollAnzeigen()
{
    if (!ProtokollForm)
        return;
    // Modal: SchreibenBeenden and the menu command continue only once the protocol window closes.
    ProtokollForm->exec();
    NachModalemFensterAktivieren();
}

void TForm1::NachModalemFensterAktivieren()
{
    // The other windows have no owner window, so nothing gives the activation back to this
    // one when they close; the user goes on here.
    if (isVisible())
        activateWindow();
}

void TForm1::MenuAktionSchreibProtokollClick() { ProtokollAnzeigen(); }

void TForm1::AuswertungswerteUebergeben(const TEinstellungen& e)
{
    // Each window gets its values only if it exists. Missing windows keep their own defaults.
    if (ProtokollForm)
        ProtokollForm->SetBlockMaxEingabeNum(e.BlockMaxEingabeNum);
    if (!VergleichForm)
        return;
    VergleichForm->SetNettoanschlagsUntergrenze(e.NettoUnter);
    VergleichForm->SetFehler1Zeichenabzug(e.F1Zeichenabzug);
    VergleichForm->SetFehler2Zeichenabzug(e.F2Zeichenabzug);
    VergleichForm->SetFehler3Zeichenabzug(e.F3Zeichenabzug);
    // The settings hold the upper error percentage in hundredths and convert it for the window;
    // AuswertungswerteHolen converts it back.
    VergleichForm->SetFehlerprozentObergrenze(Auswertungsgrenzen::FpOberAusHundertstel(e.FpOber));
}

void TForm1::AuswertungswerteHolen(TEinstellungen& e) const
{
    if (ProtokollForm)
        e.BlockMaxEingabeNum = ProtokollForm->BlockMaxEingabeNum();
    if (!VergleichForm)
        return;
    e.NettoUnter = VergleichForm->NettoanschlagsUntergrenze();
    e.F1Zeichenabzug = VergleichForm->Fehler1Zeichenabzug();
    e.F2Zeichenabzug = VergleichForm->Fehler2Zeichenabzug();
    e.F3Zeichenabzug = VergleichForm->Fehler3Zeichenabzug();
    e.FpOber = Auswertungsgrenzen::FpOberZuHundertstel(VergleichForm->FehlerprozentObergrenze());
}

void TForm1::MenuAktionVergleichenClick()
{
    // The password is required only while password protection is checked. A wrong or cancelled
    // entry skips the comparison.
    if (FUi->MenuEinstellungenPasswortsicherung->isChecked() && !PasswortAbfragen(false))
        return;
    TextKorrigieren();
}

void TForm1::TextKorrigieren()
{
    if (!VergleichForm)
        return;
    // A correction copy is involved when its name was chosen or the document itself ends in KOR,
    // in any case, such as "Text.kor".
    const bool korrekturDatei =
        !KorFileName.isEmpty()
        || QFileInfo(FFileName).suffix().compare(QStringLiteral("KOR"), Qt::CaseInsensitive) == 0;
    if (FUi->MenuDateiSpeichern->isEnabled() && korrekturDatei) {
        // Asked only while there are unsaved changes. Anything but Yes cancels the whole
        // comparison.
        if (Plattform::Dialoge().Frage(this, ResConst::Text(65153)) != Antwort::Ja)
            return;
        DateiSpeichern(); // the correction window opens whatever the save gave
    }
    // The correction window gets the current Tab setting before it opens.
    VergleichForm->TabulatorSetzen(FUi->MenuEinstellungenTabulator->isChecked());
    FehlendeDateienAbfragen();
    VergleichForm->exec();
    NachModalemFensterAktivieren();
    // After the correction window closes, the protocol command is enabled only if a protocol
    // window exists and has loaded a protocol.
    FUi->MenuAktionSchreibProtokoll->setEnabled(ProtokollForm && ProtokollForm->ProtokollSchonGeladenS());
}
