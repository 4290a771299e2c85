#pragma once
// The result-protocol window: the title, the general information and one of fourteen views of
// the key, word and block lists of a run. It opens and saves protocol files, prints, copies
// text and the current view as a table, and announces the focused field to a screen reader.
// The writing window hands a finished run over (LaufUebernehmen); the correction window opens
// protocol files through it and uses its scratch file.
#include "platform/Dialoge.h"
#include "protocol/ProtokollAnalyse.h"
#include "protocol/ProtokollAnsichten.h"
#include "shared/Notkopien.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QActionGroup;
class TSuchenErsetzen;
class TZeilenListe;
class TitelGrenze;
class QMenu;
namespace Ui {
class TProtokollForm;
}

class TProtokollForm : public QDialog {
    Q_OBJECT
public:
    explicit TProtokollForm(QWidget* parent = nullptr);
    ~TProtokollForm() override;

    // Set by the other windows around their calls.
    bool ProtokollFocusSetzenS = true; // showing the window and changing the view may set the focus
    bool ProtokollFocusRe1S = false;   // a show focuses the general information at the report
    bool SpeichernUnterS = true;       // the protocol has no file of its own yet
    bool ProtokollGeladenS = false;    // the last open command loaded a file
    bool SchonGesuchtS = false;        // a search has been made
    QPointer<QWidget> MerkActiveControl;

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& name);
    // The scratch file of the correction window. An empty value deletes the file and keeps the name.
    QString TempFileName() const { return FTempFileName; }
    void SetTempFileName(const QString& name);
    int BlockMaxEingabeNum() const { return FBlockMaxEingabeNum; }
    void SetBlockMaxEingabeNum(int wert);
    Protokoll::TSortieren Sortieren() const { return FSortieren; }
    void SetSortieren(Protokoll::TSortieren wert);

    // The keystroke log as handed over; SteuerzeichenInTextUmwandeln(true) converts it in place.
    const QStringList& TastenListe() const { return FListen.Tasten; }
    const QStringList& WoerterListe() const { return FListen.Woerter; }
    const QStringList& BloeckeListe() const { return FListen.Bloecke; }
    int TastenMsPos() const { return FListen.TastenMsPos; }
    int WoerterMsPos() const { return FListen.WoerterMsPos; }
    int BloeckeMsPos() const { return FListen.BloeckeMsPos; }

    // The save format: the file type of the save dialog, 1 protocol file, 2 RTF, 3 ANSI text,
    // 4 Unicode text.
    int SpeicherFormat() const { return FSpeicherFormat; }

    void SteuerzeichenInTextUmwandeln(bool alleS);
    void DurchschnittBerechnen();
    int AuswertungSelStart() const;
    // The general information as text (CR line breaks).
    QString AllgemeineInfos() const;
    // Puts an evaluation report in place of an earlier one (or after an empty line) at the end
    // of the general information; the protocol then has unsaved changes.
    void AuswertungEinsetzen(const QStringList& bericht);
    bool ProtokollSchonGeladenS() const;

    // Title, separator, general information, separator and the key list (or, for a printout,
    // the current view), lines joined by CR LF.
    QString ProtokollText(bool mitAnsicht = false) const;

    // The hand-over of a finished run: the protocol's name, the keystroke log and the summary
    // lines. The protocol then has no file of its own and counts as unsaved; the view (keys by
    // milliseconds, descending) is built without taking the focus.
    void LaufUebernehmen(const QString& dateiName, const QStringList& tastenListe, const QStringList& zusammenfassung);

    // For the correction window: shows this window modally, focused at the evaluation report;
    // and runs the open command while this window is hidden, without taking the focus (the
    // caller gives it back itself).
    void AmBerichtZeigen();
    void OeffnenOhneFokus();

    void SetActiveControl();
    void FensterEinrichten();

    // While the protocol is unsaved: its emergency copy, a protocol file under its name with
    // the extension ".PRO".
    std::optional<Notkopien::Inhalt> NotkopieInhalt() const;

signals:
    // The protocol has no unsaved changes any more: it was saved, or one was opened.
    void NichtMehrGeaendert();

public slots:
    // The open command; the correction window passes no sender and restores the focus itself.
    void MenuProtokolldateiOeffnenClick(QObject* sender = nullptr);
    void MenuProtokolldateiSpeichernClick();
    void MenuProtokolldateiSpeichernUnterClick();
    void MenuProtokolldateiDruckenClick();
    void MenuProtokolldateiBeendenClick();
    void MenuBearbeitenSuchenClick();
    void MenuBearbeitenAllesMarkierenClick();
    void MenuBearbeitenKopierenClick();
    void MenuBearbeitenTabellenformClick();
    void MenuSortEinstBlockClick();
    void LabelTastenClick();
    void LabelMsClick();
    // Refreshes the commands from the focused field and, with a sender, announces its label.
    void EditEnter(QWidget* sender);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    std::optional<Antwort> AenderungenSpeichernAbfragen();
    bool ProtokollSpeichern();
    bool ProtokollSpeichernUnter();
    bool ProtokollLaden(const QString& dateiName);
    void RichEdit1SelectionChange();
    void EditChange();
    void PopupZeigen(QWidget* feld, QMenu* popup, const QPoint& pos);
    void SchriftartZuweisen();
    void SchalterEinrichten();
    QWidget* AktivesFeld() const;
    int Tag(const QWidget* feld) const;
    void SuchenVerbinden(); // find, in ProtokollSuchen.cpp
    // The hook of the emergency copy, in ProtokollNotkopie.cpp.
    void NotkopieVerbinden();

    std::unique_ptr<Ui::TProtokollForm> FUi;
    Protokoll::ProtokollListen FListen;
    Protokoll::TSortieren FSortieren = Protokoll::sortTaAlAuf;
    int FBlockMaxEingabeNum = 10;
    int FSpeicherFormat = 1;
    QString FFileName;
    QString FTempFileName;
    bool FProtokollSchonGeladenS = false;
    QWidget* FBetretenesFeld = nullptr; // the field whose entry was last handled
    QActionGroup* FSortierGruppe = nullptr;
    TitelGrenze* FTitelGrenze = nullptr;
    QMenu* EditPopup = nullptr;
    QMenu* Re1Popup = nullptr;
    QMenu* Re2Popup = nullptr;
    TSuchenErsetzen* FSuchen = nullptr;
    TZeilenListe* FListe = nullptr; // fills the list field, a long view in portions
};

// The one protocol window of the program, set when it is created.
extern TProtokollForm* ProtokollForm;
