#pragma once
// Scripted stand-ins for the seams: a test queues the answers of boxes and dialogs, sets
// the clock and fires the timer by hand, and reads back what was shown and played.
#include "platform/Dialoge.h"
#include "platform/Uhr.h"
#include "SkriptUhr.h"

#include <QDateTime>
#include <QFont>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A window's component by its name; a missing one ends the test at once, naming it.
template <typename T> T* Kind(const QObject& fenster, const char* name)
{
    T* kind = fenster.findChild<T*>(QLatin1String(name));
    if (!kind)
        qFatal("no component %s", name);
    return kind;
}

class FakeDialoge : public IDialoge {
public:
    FakeDialoge();           // installs itself
    ~FakeDialoge() override; // restores the Qt dialogs

    // Scripted answers, taken in order. An empty queue answers Abbrechen / cancel.
    QQueue<Antwort> Antworten;
    QQueue<std::optional<QString>> Eingaben;
    QQueue<std::optional<DateiWahl>> OeffnenWahlen;
    QQueue<std::optional<DateiWahl>> SpeichernWahlen;
    // The print dialog: when set, the printer is pointed at this PDF file and the job runs.
    QString DruckPdf;
    // The page range picked in the print dialog; 0 for all pages.
    int DruckVon = 0;
    int DruckBis = 0;
    bool DruckerDa = true;
    // The font dialog: the chosen font, or nullopt for cancel.
    QQueue<std::optional<QFont>> SchriftWahlen;
    // The program's own modal dialogs: each scripted step gets the filled dialog, may set its
    // fields and returns the result (QDialog::Accepted / Rejected). An empty queue rejects.
    QQueue<std::function<int(QDialog&)>> ModalSchritte;

    // What was asked and shown.
    QStringList Meldungen;
    QList<MeldungsArt> MeldungsArten; // the kind of each box in Meldungen
    QStringList Fragen;
    QStringList EingabeTitel;
    QList<DateiDialogOptionen> OeffnenAufrufe;
    QList<DateiDialogOptionen> SpeichernAufrufe;
    int DruckAufrufe = 0;
    QStringList DruckTitel;       // the job's title as the print dialog got it
    QStringList DruckVorschlaege; // the PDF file the print dialog proposed
    QList<QFont> SchriftAufrufe;  // the font each font dialog was preset with
    QStringList ModalTitel;       // the window title of every dialog shown modally

    void Meldung(QWidget*, const QString& text, MeldungsArt) override;
    Antwort Frage(QWidget*, const QString& text, bool mitAbbrechen) override;
    std::optional<QString> Eingabe(QWidget*, const QString& titel, const QString& aufforderung,
                                   const QString& vorgabe) override;
    std::optional<DateiWahl> Oeffnen(QWidget*, const DateiDialogOptionen& optionen) override;
    std::optional<DateiWahl> SpeichernUnter(QWidget*, const DateiDialogOptionen& optionen) override;
    bool Drucken(QWidget*, QPrinter& drucker) override;
    bool DruckerVorhanden() override { return DruckerDa; }
    bool Schriftart(QWidget*, QFont& schrift) override;
    int Modal(QDialog& dialog) override;
};

class FakeKlang : public IKlang {
public:
    FakeKlang();
    ~FakeKlang() override;
    QStringList Gespielt; // file names without folder
    int Pieps = 0;
    int Asterisks = 0;
    void Abspielen(const QString& dateiPfad) override;
    void Piep() override { ++Pieps; }
    void SystemAsterisk() override { ++Asterisks; }
};

// The scripted clock, installed as the program's tick source for its lifetime.
class FakeUhr : public SkriptUhr {
public:
    FakeUhr();
    ~FakeUhr() override;
};

class FakeZeitgeber : public Zeitgeber {
public:
    using Zeitgeber::Zeitgeber;
    void Starten(int intervallMs) override
    {
        FAktiv = true;
        Intervall = intervallMs;
        ++Starts;
    }
    void Stoppen() override { FAktiv = false; }
    bool Aktiv() const override { return FAktiv; }
    void Feuern() { emit Abgelaufen(); }
    int Intervall = 0;
    int Starts = 0;
    static FakeZeitgeber* Letzter; // the most recently created one
    static void Installieren();    // every new timer is a FakeZeitgeber from now on
    static void Entfernen();

private:
    bool FAktiv = false;
};
