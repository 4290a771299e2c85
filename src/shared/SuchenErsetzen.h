#pragma once
// Find and replace of a window, one mechanism for the three windows: the menu commands, the
// search step on the searched control and the replace loop on the replace target. The window
// binds its own state fields, controls and menu items; a window without a replace target only
// finds (always in the find dialog's direction, a failed search always says so).
#include <QObject>
#include <functional>

class QAction;
class QTextEdit;
class QWidget;
class TSuchDialog;

class TSuchenErsetzen : public QObject {
    Q_OBJECT
public:
    struct Anbindung {
        QWidget* Fenster = nullptr;
        // The control a search runs in (a rich or a plain text editor); nullptr when the active
        // control is none to search.
        std::function<QWidget*()> Gesucht;
        // The control replacements go into, also searched by every replace; nullptr: find only.
        QTextEdit* Ziel = nullptr;
        // The menu items; those given run their commands here, and a search or replace
        // enables find-next or replace-next at once. The window keeps the replace items'
        // enabled states: a replace request acts only while its item is enabled, and the
        // replace dialog closes when the replace item is disabled.
        QAction* Suchen = nullptr;
        QAction* Weitersuchen = nullptr;
        QAction* Ersetzen = nullptr;
        QAction* Weiterersetzen = nullptr;
        // The window's state fields; a field left nullptr is kept here.
        bool* SchonGesuchtS = nullptr;
        bool* SchonErsetztS = nullptr;
        bool* SuchTextGefundenS = nullptr;
        bool* SuchMeldungS = nullptr;
        bool* SuchenS = nullptr;
        // Notes the active control before a dialog opens / focuses it again when it closes.
        std::function<void()> Merken;
        std::function<void()> Zurueck;
        // Brings the menu items' enabled states up to date, before a replace request asks
        // its item; none: they always are.
        std::function<void()> MenuesAktualisieren;
        // While it answers true (a writing run is armed or running) the dialogs' text fields
        // take text only from typing; none: never locked.
        std::function<bool()> EinfuegenGesperrt;
    };
    explicit TSuchenErsetzen(const Anbindung& anbindung);

    TSuchDialog* DialogSuchen = nullptr;
    TSuchDialog* DialogErsetzen = nullptr; // nullptr in a window that only finds

    void MenuBearbeitenSuchenClick();
    void MenuBearbeitenErsetzenClick();
    void MenuBearbeitenWeitersuchenClick();
    void MenuBearbeitenWeiterersetzenClick();
    // The search step. sender: the dialog that started it (it closes), or nullptr for a menu
    // command; fuerErsetzen: the search of a replace (downwards, in the replace target).
    void DialogSuchenFind(TSuchDialog* sender, bool fuerErsetzen = false);
    void DialogErsetzenReplace();
    // To be called when the answer of EinfuegenGesperrt may have changed: tells the dialogs
    // when the lock begins or ends.
    void EinfuegenSperreAbgleichen();

protected:
    // The dialogs belong to the window: when it closes they close too, so none of them acts
    // on the text of a closed window.
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Whether the replace command of this item is available now, as the window says.
    bool Verfuegbar(QAction* item) const;
    void ErsetzenNichtMehrVerfuegbar();
    void AuswahlErsetzen(const QString& ersatz);
    void AlleErsetzen(const QString& ersatz);
    bool NurSuchen() const { return FA.Ziel == nullptr; }

    Anbindung FA;
    bool FEigeneFelder[5] = {false, false, false, true, false};
    int FAnzahl = 0;
    bool FEinfuegenGesperrt = false;
    bool FFokusBleibt = false; // the dialog closing now leaves the focus where it is
};
