#pragma once
// A request from outside to end the program, a signal (SIGTERM, SIGHUP from a closed terminal,
// SIGINT) or a desktop logout, takes the way of Alt+F4 on the writing window: the modal windows
// open at that moment are closed from the top down, each with its own close question, then the
// writing window with its own. "Abbrechen" or a failed save anywhere stops there, and the
// program runs on as it is. A second request while a question is open ends at once.
#include <QObject>

class Notsicherung;
class QSessionManager;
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
    explicit Programmende(TForm1* haupt);

    // A signal asking the program to end: the questions come, and the program ends once they
    // are answered. Within a question already open it ends at once.
    void SignalEmpfangen();
    // The session manager's request before a logout: with leave to ask, the same questions;
    // "Abbrechen" stops the logout. Without it nothing is asked and nothing changes.
    void AbmeldungAnfragen(ISitzung& sitzung);

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    bool FensterSchliessen(bool signal);
    void SofortBeenden();
    TForm1* FHaupt;
    Notsicherung* FNotsicherung;
    bool FFragenOffen = false;
    bool FSofort = false;
};
