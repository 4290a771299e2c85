#pragma once
// The correction window: the corrected text above the template, the comparison commands,
// marks, evaluation and its settings. Created once at start-up (global VergleichForm), filled
// by the writing window after every run and shown modally with exec().
#include "correction/Auswertungsgrenzen.h"
#include "correction/FehlendeDateien.h"
#include "correction/VergleichRichEdit.h"
#include "platform/Dialoge.h"
#include "shared/Notkopien.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QEventLoop;
class QTextCharFormat;
class TZwischenablageText;

namespace Ui {
class TVergleichForm;
}

class TVergleichForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TVergleichForm(QWidget* parent = nullptr);
    ~TVergleichForm() override;

    // The corrected text (Tag 1, editable) and the template (Tag 2, read-only).
    TVergleichRichEdit* RichEdit1 = nullptr;
    TVergleichRichEdit* RichEdit2 = nullptr;

    // Opening a file may move the focus to its editor; cleared while missing files are offered.
    bool VergleichFocusSetzenS = true;
    // The mode of the comparison run: true a manual comparison, false the automatic placement
    // of error marks. Set by the command that starts a run; it also names the end dialog.
    bool VergleichenS = true;
    // The control to focus again after a dialog of this window.
    QPointer<QWidget> MerkActiveControl;
    void SetActiveControl();

    // Full paths of the corrected text and of the template.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& wert);
    const QString& OriFileName() const { return FOriFileName; }
    void SetOriFileName(const QString& wert);
    // The corrected text has no name of its own yet: saving asks for one first.
    bool SpeichernUnterS() const { return FSpeichernUnterS; }

    // The evaluation values; each setter applies its bound and rewrites its menu caption.
    int NettoanschlagsUntergrenze() const { return FGrenzen.NettoanschlagsUntergrenze(); }
    void SetNettoanschlagsUntergrenze(int wert);
    long double FehlerprozentObergrenze() const { return FGrenzen.FehlerprozentObergrenze(); }
    void SetFehlerprozentObergrenze(long double wert);
    int GetFehlerZeichenabzug(int index) const { return FGrenzen.GetFehlerZeichenabzug(index); }
    void SetFehlerZeichenabzug(int index, int wert);
    int Fehler1Zeichenabzug() const { return GetFehlerZeichenabzug(1); }
    int Fehler2Zeichenabzug() const { return GetFehlerZeichenabzug(2); }
    int Fehler3Zeichenabzug() const { return GetFehlerZeichenabzug(3); }
    void SetFehler1Zeichenabzug(int wert) { SetFehlerZeichenabzug(1, wert); }
    void SetFehler2Zeichenabzug(int wert) { SetFehlerZeichenabzug(2, wert); }
    void SetFehler3Zeichenabzug(int wert) { SetFehlerZeichenabzug(3, wert); }
    const TAuswertungsGrenzen& Grenzen() const { return FGrenzen; }
    // All five values back to their defaults, through their setters.
    void EinstellungenZuruecksetzen();
    int ErgebnisStufeBerechnen(long long nettoProMinute, long double fehlerprozent) const
    {
        return FGrenzen.ErgebnisStufeBerechnen(nettoProMinute, fehlerprozent);
    }

    // With a sender: the creation. With nullptr (after a new typed text was put in): marks the
    // text unnamed and not modified and resets the comparison buttons; nothing else.
    void FormCreate(QObject* sender);
    // The hand-over of a finished run: the typed text as the corrected text, an empty template,
    // the names both are offered under and the editors' maximum length. The text is then
    // unnamed and not modified.
    void TextUebernehmen(const QString& text, const QString& fileName, const QString& oriFileName, int maxLength);
    // Whether the Tab key types a tab into the corrected text (the writing window's setting).
    void TabulatorSetzen(bool wert);
    // Shows the window modally until it is closed; returns 0.
    int exec();

    void MenuesAktualisieren();
    void StatusZeileAktualisieren();
    void ZeileSpalteAnzeigen();
    // The save question: nullopt when the text is not modified and nothing was asked.
    std::optional<Antwort> AenderungenSpeichernAbfragen();
    // Saves the corrected text under FileName (asking for a name first while unnamed) in the
    // format of the save dialog's filter index; true when it was written, a file error is
    // shown and gives false.
    bool KorrekturSpeichern();
    // The save-as dialog; true when a name was chosen, which then becomes FileName.
    bool SpeichernUnterAbfragen();
    // Open dialog and loading of the corrected text (nr 1) or of the template (any other nr).
    void TextDateiOeffnen(int nr);
    // The save dialog of the corrected text as last used; the writing window offers the same
    // dialog for its copy of the corrected text, and the file type chosen there stays chosen.
    const DateiDialogOptionen& SpeichernDialog() const { return DialogSpeichern; }
    void SetSpeichernFilterIndex(int wert) { DialogSpeichern.FilterIndex = wert; }

    // Normalises the text of the corrected text (nr 1) or of the template (any other nr).
    // Defined with the marks and highlights.
    void TextBereinigen(int nr);
    // Highlights (ein) or un-highlights the selection of the corrected text (nr 1) or of the
    // template (any other nr); nothing when the selection is empty. Defined with the marks.
    void HervorhebungSetzen(int nr, bool ein);
    // The comparison run from behind the selections of both editors. Defined with its commands.
    void Vergleichen();
    // Removes all error marks (true) or all comments (false) from the corrected text and adds
    // their number to InsgesamtMarkenGeloescht. Defined with the marks.
    void MarkenLoeschen(bool fehlermarken);
    // The corrected text's default character attributes: assigning them takes a highlight off.
    QTextCharFormat StandardAttribute() const;

    // The end dialog of a comparison run (meldung indexes TextEndeMeldungen): asks for the kind
    // of evaluation and runs it on OK. Defined with the evaluation.
    void AuswertungsArtAbfragen(int meldung);
    // The two evaluation commands: with the protocol (opening one first when none is there)
    // the report goes into its general information, without it the report is appended to the
    // corrected text as one highlighted comment.
    void MenuAktionAuswertungMitProtokollClick();
    void MenuAktionAuswertungOhneProtokollClick();
    // The writing duration in seconds found in the protocol's general information; 0 when none.
    long long GetGeschriebenInSekunden() const;
    long long GeschriebenInSekunden() const { return GetGeschriebenInSekunden(); }

    // Layout from the display font (run on every showing).
    void SchriftartZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();

    // The file dialogs of the window; each keeps the filter index last chosen.
    DateiDialogOptionen DialogOeffnen1; // corrected text
    DateiDialogOptionen DialogOeffnen2; // template
    DateiDialogOptionen DialogEinstLaden;
    DateiDialogOptionen DialogEinstSpeichern;

    // While the corrected text is unsaved: its emergency copy, in the form its save writes,
    // under its name (unnamed, with the extension ".KOR").
    std::optional<Notkopien::Inhalt> NotkopieInhalt() const;

signals:
    // The corrected text has no unsaved changes any more: it was saved, or another one was
    // opened or handed over.
    void NichtMehrGeaendert();
    // Emitted when the window has been shown (tests close a modal showing from here).
    void Angezeigt();
    // A comparison run has reached its end dialog with this message (TextEndeMeldungen index).
    void VergleichBeendet(int meldung);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void FormShow();
    bool FormCloseQuery();

    QWidget* FokusSteuerelement() const;
    static int TagVon(const QObject* objekt);
    TVergleichRichEdit* EditorMitTag(int tag) const;
    void RichEditEnters(QObject* editor);
    void RichEdit1SelectionChange();
    // The accessible names of both editors from their file names.
    void EditorNamenSetzen();
    void Wechseln();
    void MenuesVerbinden();
    // The commands of the marks and highlights, and of the comparison (each in its own file).
    void MarkenVerbinden();
    void VergleichVerbinden();
    // Runs an item's command through the window's error handling.
    void BefehlVerbinden(QAction* item, std::function<void()> befehl);
    static QTextCharFormat HervorhebungsAttribute();
    void AuswertungVerbinden();
    void DruckenVerbinden();
    void Auswerten(bool mitProtokoll);
    void MenuDateienDruckenClick();
    void SuchenVerbinden(); // find and replace, in VergleichSuchen.cpp
    // The hook of the emergency copy, in VergleichNotkopie.cpp.
    void NotkopieVerbinden();
    // The settings menu, in VergleichEinstellungen.cpp.
    void EinstellungenVerbinden();
    void MenuEinstLadenClick();
    void MenuEinstSpeichernUnterClick();
    void MenuEinstNettoUnterClick();
    void MenuEinstF1ZeichenabzugClick(int tag); // shared by the three deduction items
    void MenuEinstFpOberClick();
    void menuEinstZuruecksetzenClick();
    void ShortcutTextAnpassen();
    void WertBeschriftungSetzen(QAction* item, const QString& wert);

    // A protocol is present in the protocol window.
    static bool ProtokollVorhanden();

    std::unique_ptr<Ui::TVergleichForm> FUi;
    DateiDialogOptionen DialogSpeichern; // the corrected text's save dialog
    QLabel* FStatusText = nullptr;
    QMenu* FRePopup = nullptr;
    QEventLoop* FModalSchleife = nullptr;
    TZwischenablageText* FZwischenablage = nullptr;
    // The editor whose entry was last announced: activating the window again or closing a
    // menu gives it the focus back without entering it anew.
    QPointer<QObject> FBetretenerEditor;

    TAuswertungsGrenzen FGrenzen;
    // Marks or comments removed by the last removal command.
    int InsgesamtMarkenGeloescht = 0;
    bool FSpeichernUnterS = true;
    // A search / a replacement has been made: "Weitersuchen" / "Weiterersetzen" can repeat it.
    bool FSchonGesuchtS = false;
    bool FSchonErsetztS = false;
    QString FFileName;
    QString FOriFileName;
};

extern TVergleichForm* VergleichForm;

// TextDateiOeffnen of VergleichForm for the corrected text / the template.
void KorrekturDateiOeffnen();
void VorlagenDateiOeffnen();

// The protocol window seen from here: show it modally (focused at the evaluation report), and
// run its open command without letting it take the focus.
void ProtokollFensterZeigen();
void ProtokollDateiOeffnen();

// The files the correction still lacks, in the order template, corrected text, protocol.
struct FehlendeDatei {
    FehlendeDateiArt Art;
    void (*Oeffnen)(); // the open routine of that file
};
QList<FehlendeDatei> FehlendeDateien();
// The list entry of a missing file: its kind and the file-name part of its current name.
QString FehlendeDateiText(FehlendeDateiArt art);
