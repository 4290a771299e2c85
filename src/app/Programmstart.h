#pragma once
#include "writing/Anwendung.h"

#include <QString>

#include <memory>

class QApplication;
class Beendigungssignale;
class EinzelInstanz;
class Programmende;
class TForm1;
class TProtokollForm;
class TVergleichForm;

namespace Programmstart {
inline const QString& Titel = AnwendungsTitel;

// Adjusts the date names and fills the message arrays.
void TexteVorbereiten();
// Title, German Qt texts, locale.
void AnwendungEinrichten(QApplication& app);
// The three windows of a running program. They are deleted with it, in the reverse order of
// their creation, so that their destructors clean up (the protocol window's scratch file, the
// screen reader).
class ProgrammFenster {
public:
    ProgrammFenster(TForm1* haupt, TProtokollForm* protokoll, TVergleichForm* vergleich);
    ~ProgrammFenster();
    ProgrammFenster(ProgrammFenster&&) noexcept;
    ProgrammFenster(const ProgrammFenster&) = delete;
    ProgrammFenster& operator=(const ProgrammFenster&) = delete;
    TForm1* Haupt() const { return FHaupt.get(); }

private:
    // Members go in reverse order of declaration: correction, protocol, writing window.
    std::unique_ptr<TForm1> FHaupt;
    std::unique_ptr<TProtokollForm> FProtokoll;
    std::unique_ptr<TVergleichForm> FVergleich;
};

// Creates the writing, protocol and correction windows in this order and wires the
// single-instance messages to the writing window, which is not shown yet.
ProgrammFenster FensterErzeugen(EinzelInstanz& instanz);

// A signal to end (a kill, a closed terminal, Ctrl+C) and the session manager's request before
// a logout take the way of closing the writing window, with the questions it asks at that
// moment (Programmende), after copying every unsaved text (Notsicherung). Returns the object
// that carries them out; the writing window owns both. Connected before the first show, so
// that a signal during a box of the start-up is heard.
Programmende* BeendenVerbinden(Beendigungssignale& signale, TForm1* haupt);

// Shows the writing window (its first show loads the settings and primes the other two), then
// names the emergency copies an earlier ending left. False when the program was told to end
// meanwhile: the event loop is then not to be entered.
bool FensterZeigen(TForm1* haupt, Programmende& ende);
} // namespace Programmstart
