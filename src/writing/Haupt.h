#pragma once
// The writing window: timed writing runs with their keystroke log, clock, status line and
// sounds, the typed document's file commands, and the hand-over of a finished run to the
// protocol and correction windows.
#include "platform/Dialoge.h"
#include "shared/Notkopien.h"
#include "writing/Einstellungen.h"
#include "writing/Menuezustand.h"
#include "writing/Schreiblauf.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

namespace Ui {
class TForm1;
}
class QAction;
class QLabel;
class QMenu;
class TSchreibEditor;
class Zeitgeber;
class TZwischenablageText;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr); // FormCreate
    ~TForm1() override;                         // FormDestroy

    // Show handler: sender non-null at the first show; a run's begin calls it with nullptr
    // to reset the editor.
    void FormShow(QObject* sender);

    // --- the run (values of the run logic) ---
    int MaxEingabeNum() const { return FLauf.MaxEingabeNum(); }
    void SetMaxEingabeNum(int wert);
    int AktSek() const { return FLauf.AktSek(); }
    int EndSek() const { return FLauf.EndSek(); }
    // Index 0 the clock in seconds, index 1 the time limit in minutes.
    void SetSek(int index, int wert);
    const QStringList& TastenListe() const { return FLauf.TastenListe(); }
    std::uint32_t StartTick() const { return FLauf.StartTick(); }
    QDateTime StartDatumZeit() const { return FLauf.StartDatumZeit(); }
    QTime EndZeit() const { return FLauf.EndZeit(); }
    QTime BeginnVonZeit() const { return FLauf.BeginnVonZeit(); }
    long long Bruttoanschlaege() const { return FLauf.Bruttoanschlaege(); }
    bool StartS() const { return FLauf.StartS(); }
    int SchonGeschrieben() const { return FLauf.SchonGeschrieben(); }
    int AktEingabeNum() const { return FLauf.AktEingabeNum(); }

    // --- document ---
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& wert);
    bool SpeichernUnterS = true;
    bool KorDateiSpeichernFragenS = true;
    QString KorFileName;

    // --- find and replace state ---
    bool SchonGesuchtS = false;
    bool SchonErsetztS = false;
    bool SuchTextGefundenS = false;
    bool SuchMeldungS = true;
    bool SuchenS = false;

    // --- settings password, kept only as its salted hash; empty when none was given ---
    QString Passwort() const { return FPasswort; }
    bool PasswortSchonAbgefragtS() const { return FPasswortSchonAbgefragtS; }
    void SetPasswortSchonAbgefragtS(bool wert) { FPasswortSchonAbgefragtS = wert; }
    // Asks for the password (or the old one before a change); true when it was right.
    bool PasswortAbfragen(bool altesPasswortS);
    // Asks for a new password and keeps it; true when it was changed.
    bool PasswortAendern();

    // The program file; the updater and the change history are looked up in its folder.
    QString ProgrammDatei() const { return FProgrammDatei; }
    void SetProgrammDatei(const QString& pfad) { FProgrammDatei = pfad; }

    // Index of the display colour in the background-colour dialog; setting it applies colour
    // and font to this window.
    int HintergrundNr() const;
    void SetHintergrundNr(int wert);

    // Every setting: load (true) or save (false). False when saving failed: the first failure
    // of the session is shown, unless fehler takes the message for the caller to show.
    bool EinstellungenLadenSpeichern(bool laden, QString* fehler = nullptr);
    // The settings as the settings file holds them.
    TEinstellungen GespeicherteEinstellungen() const;
    void SetTabulator(bool wert);

    // Asks whether to save a modified text (Yes, No, Cancel); nullopt when not modified.
    std::optional<Antwort> AenderungenSpeichernAbfragen();
    // Whether the typed text is modified, so that closing asks about it.
    bool TextGeaendert() const;
    // Saves the text (and its correction copy); a file error is shown and gives false.
    bool DateiSpeichern();
    bool DateiSpeichernUnter();
    void KorrekturDateiAbfragen();
    void KorrekturDateiSpeichern();

    void MenuesAktualisieren();
    void SchreibenBeginnen();
    void SchreibenBeenden();

    void CursorPositionAnzeigen();
    void SchreibStatusAnzeigen();
    void ZeitAnzeigen();
    void SoundAbspielen(const QString& dateiName);
    // The text of a status panel (0 cursor, 1 begin/stop hint, 2 clock).
    QString StatusText(int panel) const;

    // Hand-over of a finished run.
    void TextAnVergleichUebergeben();
    void ProtokollErstellen();
    void ProtokollAnzeigen();

    // Layout.
    void SchriftartZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();
    void SetActiveControl();

    // The editor's maximum length, handed to the other windows.
    static constexpr int MaxLength = 2147483647;

    // While the typed text is unsaved: its emergency copy, in the form its save writes, under
    // its name (unnamed, as the save dialog proposes it).
    std::optional<Notkopien::Inhalt> NotkopieInhalt() const;

signals:
    // The typed text has no unsaved changes any more: it was saved, or a new run replaced it.
    void NichtMehrGeaendert();

public slots:
    void MenuDateiSpeichernClick();
    void MenuDateiSpeichernUnterClick();
    void MenuDateiDruckenClick();
    void MenuDateiBeendenClick();
    void MenuBearbeitenRueckgaengigClick();
    void MenuBearbeitenAllesMarkierenClick();
    void MenuBearbeitenKopierenClick();
    void MenuBearbeitenAusschneidenClick();
    void MenuBearbeitenEinfuegenClick();
    void MenuBearbeitenLoeschenClick();
    void MenuAktionSchreibenBeginnenClick();
    void MenuAktionSchreibenBeendenClick();
    void MenuAktionSchreibProtokollClick();
    void MenuAktionVergleichenClick();
    void MenuAnsSchriftartClick();
    void MenuAnsHintergrundClick();
    void MenuEinstellungenKorrekturClick();
    void MenuEinstellungenSoundsClick();
    void MenuEinstellungenTabulatorClick();
    void MenuEinstellungenZeitClick();
    void MenuEinstellungenEingabetasteClick();
    void MenuEinstellungenClick();
    void MenuEinstellungenPasswortClick();
    void MenuEinstellungenPasswortsicherungClick();
    void MenuEinstellungenzuruecksetzenClick();
    void EinstellungenZuruecksetzen();
    void MenuHilfeClick();
    void MenuHilfeInfoClick();
    void MenuHilfeHomepageClick();
    void MenuHilfeUpdateClick();
    void MenuHilfeHistoryClick();
    void MenuHilfeMailClick();
    void MenuHilfeSpendenClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool RichEditKeyDown(const QKeyEvent& e);
    void RichEditKeyPress(QChar& zeichen);
    void RichEditSelectionChange();
    void RichEditChange();
    void TimerTimer();
    void BearbeitenAktualisieren();
    MenueEingaben EditorEingaben(bool laeuft) const;
    void BearbeitenSetzen(const MenueZustand& m);
    void ProtokollFensterVorbereiten();
    void AuswertungswerteUebergeben(const TEinstellungen& e);
    void AuswertungswerteHolen(TEinstellungen& e) const;
    void MenuesAktualisieren(bool laeuft);
    void SchreibStatusAnzeigen(bool laeuft);
    void UhrAbgleichen();
    void GroesseFestlegen();
    void TextKorrigieren();
    void NachModalemFensterAktivieren();
    void FehlendeDateienAbfragen();
    bool Korrektur() const;
    QString EditorText() const;
    void SuchenVerbinden(); // find and replace, in HauptSuchen.cpp
    // The hook of the emergency copy, in HauptNotkopie.cpp.
    void NotkopieVerbinden();

    std::unique_ptr<Ui::TForm1> FUi;
    TSchreibEditor* RichEdit;
    QMenu* RePopup;
    QAction* RePopupKopieren;
    QAction* RePopupAusschneiden;
    QAction* RePopupEinfuegen;
    QAction* RePopupSchriftart;
    QLabel* FPanel[3];
    Zeitgeber* Timer;
    DateiDialogOptionen DialogSpeichern;

    TSchreibLauf FLauf;
    QString FFileName;
    QString FPasswort;
    bool FPasswortSchonAbgefragtS = false;
    // Why the settings file could not be read at the start: then it is not written this session.
    std::optional<QString> FEinstellungenLeseFehler;
    bool FEinstellungenFehlerGemeldetS = false; // a failed save of the settings was shown
    bool IsClosing = false;
    bool FErsteAnzeige = true;
    TZwischenablageText* FZwischenablage = nullptr;
    QPointer<QWidget> MerkActiveControl;

    // Runs the command behind the one error wrapper whenever the item is chosen.
    void BefehlVerbinden(QAction* aktion, void (TForm1::*befehl)());
    // Settings, password and help menu, each wired up by its own file.
    void EinstellungenVerbinden();
    void PasswortVerbinden();
    void HilfeVerbinden();
    void EinstellungenMenueZeigen(bool zeigen);
    // The options of the Settings menu: check marks, Tab key, time and Enter limits.
    void OptionenSetzen(const TEinstellungen& e);
    QString FProgrammDatei;
    QPointer<QWidget> FHistoryFenster;
};

extern TForm1* Form1;
