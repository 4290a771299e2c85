#pragma once
// A request from outside to end the program, a signal (SIGTERM, SIGHUP from a closed terminal,
// SIGINT) or a desktop logout, takes the way of Alt+F4 on the writing window: the modal windows
// open at that moment are closed from the top down, each with its own close question, then the
// writing window with its own. "Abbrechen" or a failed save anywhere stops there, and the
// program runs on as it is. Before anything is asked, every unsaved text is copied (Notsicherung):
// with nothing unsaved the program ends at once, and so does a second request while a question
// is open. A question or dialog the user already has in front of them is never closed by a
// request: a signal goes on with the close questions once it is answered, a logout is stopped.
#include <QObject>
#include <QPointer>

class Notsicherung;
class QSessionManager;
class QWidget;
class TForm1;

// What the program uses of the session manager's request before a logout.
class ISitzung {
public:
    virtual ~ISitzung() = default;
    // Whether the user may be asked now; waits until the manager gives its leave.
    virtual bool InteraktionErlaubt() = 0;
    // Stops the logout.
    virtual void Abbrechen() = 0;
    // Gives the leave to ask back, so that the next program may ask.
    virtual void Freigeben() = 0;
};

class QtSitzung : public ISitzung {
public:
    explicit QtSitzung(QSessionManager& manager) : FManager(manager) { }
    bool InteraktionErlaubt() override;
    void Abbrechen() override;
    void Freigeben() override;

private:
    QSessionManager& FManager;
};

class Programmende : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the writing window. From now on a Quit sent to the application (the
    // session ending the program) ends it at once, without asking.
    Programmende(TForm1* haupt, Notsicherung* sicherung);

    // A signal asking the program to end: the questions come, and the program ends once they
    // are answered. Within a question already open it ends at once.
    void SignalEmpfangen();
    // The session manager's request before a logout: with leave to ask, the same questions;
    // "Abbrechen" stops the logout. Without it nothing is asked and nothing changes.
    void AbmeldungAnfragen(ISitzung& sitzung);

    // The writing window's first show is over (settings loaded): from now on ending at once
    // saves the settings. Until then there is nothing of this session to save, and a save in
    // the middle of loading would write defaults over the user's values.
    void StartAbgeschlossen() { FGestartet = true; }
    // The program was told to end at once; the event loop ends, or is not to be entered.
    bool Beendet() const { return FSofort; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    enum class Ausgang { Geschlossen, Abgebrochen, DialogOffen };
    Ausgang FensterSchliessen(bool signal);
    void SignalWeiterfuehren();
    void DialogAbwarten();
    void Fortsetzen();
    void SofortBeenden();
    TForm1* FHaupt;
    Notsicherung* FSicherung;
    // The route's own questions are open.
    bool FFragenOffen = false;
    // A signal came while a dialog of the user was open (FDialog, the top one): the route goes
    // on once it is closed.
    bool FWartet = false;
    QPointer<QWidget> FDialog;
    bool FGestartet = false;
    bool FSofort = false;
};
