#pragma once
// The emergency copies of the texts still unsaved when the program is told to end (a signal, a
// logout): written at once, before any question, so that nothing typed depends on somebody
// answering. A copy goes again once its text is saved or the program ends the normal way; it
// stays when the program ends through the request with its text unsaved.
#include "shared/Notkopien.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QWidget;
class TForm1;

class Notsicherung : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the writing window; the protocol and correction windows are reached
    // through their global pointers, and must exist by now.
    explicit Notsicherung(TForm1* haupt);
    ~Notsicherung() override;

    // Writes a copy of every text that is unsaved now (the typed text, the protocol, the
    // corrected text) and has no copy of this content yet. True when any text is unsaved.
    bool Sichern();
    // The program ends through the request: the copies of texts still unsaved stay.
    void Behalten();

private:
    // One window's text and the copy last written of it.
    struct Quelle {
        std::function<std::optional<Notkopien::Inhalt>()> Inhalt;
        QString Pfad; // empty while there is none
        QByteArray Bytes;
    };
    template <class Fenster> void Beobachten(Fenster* fenster);
    void Verwerfen(Quelle& quelle);

    std::vector<Quelle> FQuellen;
    bool FBehalten = false;
};

// At the start: when the folder holds copies no earlier start has named, one box names the
// folder.
void NotkopienMelden(QWidget* fenster);
