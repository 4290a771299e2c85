#pragma once
// Stand-ins for what the screen-reader drivers talk to: a scripted top-level window list that
// counts its look-ups, and a JAWS automation object registered by its class id. Both install
// themselves while they live. A window test lets JAWS "run" like this:
//     FakeFensterSuche fenster; fenster.Fenster.append({"JFWUI2", QString()});
//     FakeJaws jaws; ScreenReader().Load(); ... QCOMPARE(jaws->Gesprochen, ...);
#include "platform/com/Com.h"
#include "platform/fenster/FensterSuche.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <memory>

class FakeFensterSuche : public IFensterSuche {
public:
    FakeFensterSuche();
    ~FakeFensterSuche() override;

    // The open top-level windows: class and title.
    QList<QPair<QString, QString>> Fenster;
    // Each look-up as "class" or "class|title", in order.
    QStringList Aufrufe;
    // Makes every look-up throw, as a failing platform call would.
    bool Werfen = false;

    bool TopFensterVorhanden(const QString& klasse, const std::optional<QString>& titel) override;
    int AnzahlAufrufe(const QString& klasse) const;
    void JawsStarten() { Fenster.append({QStringLiteral("JFWUI2"), QString()}); }
    void NvdaStarten() { Fenster.append({QStringLiteral("wxWindowClassNR"), QStringLiteral("NVDA")}); }
};

class FakeJaws {
public:
    struct Zustand {
        // Scripted answers.
        bool ErzeugenScheitert = false;
        Com::HRESULT SprechenErgebnis = Com::S_OK;
        Com::AutomationBool SprechenAntwort = Com::AutomationWahr;
        Com::HRESULT FunktionErgebnis = Com::S_OK;
        Com::AutomationBool FunktionAntwort = Com::AutomationWahr;
        Com::HRESULT AnhaltenErgebnis = Com::S_OK;
        // What happened.
        QStringList Gesprochen; // texts in order
        QList<Com::AutomationBool> Flush;
        QStringList Funktionen; // function calls in order
        int Anhalten = 0;
        int Erzeugt = 0;         // objects created
        int Lebend = 0;          // objects not yet released
        QStringList Reihenfolge; // "Sprechen", "Funktion", "Anhalten"
    };

    FakeJaws();  // registers the JAWS class id
    ~FakeJaws(); // removes it; objects still alive keep their state

    Zustand* operator->() { return FZustand.get(); }

private:
    std::shared_ptr<Zustand> FZustand;
    std::unique_ptr<Com::Klasse> FKlasse;
};

// The calling thread's COM state for table tests: rows "frei", "apartment" and
// "multithreaded" in a column "vorher", entering the thread as the row says, and leaving
// whatever a test left open.
namespace ComZustand {
void VorherZeilen();
// Enters the row's model (if any) and returns the open count afterwards.
int Betreten(const QString& vorher);
void AllesBeenden();
} // namespace ComZustand
