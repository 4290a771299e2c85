#pragma once
// Seams of the windows for everything modal or noisy: message and question boxes, the
// input box, the open and save dialogs, the print dialog and sounds. Windows call these,
// never QMessageBox and friends directly; a test installs scripted fakes.
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QInputDialog;
class QMessageBox;
class QWidget;
class QPrinter;
class QFont;
class QDialog;
class QFileDialog;
class QFontDialog;

enum class MeldungsArt { Information, Fehler, Warnung };
enum class Antwort { Ja, Nein, Abbrechen, Ok };

struct DateiWahl {
    QString DateiName;
    int FilterIndex = 1; // 1-based, as the filter list names them
};

struct DateiDialogOptionen {
    QString Titel;
    QString Filter;         // "Beschreibung (*.rtf)|*.rtf|..." pairs joined by '|'
    int FilterIndex = 1;    // 1-based
    QString DateiName;      // preset file name (may include a folder)
    QString StandardEndung; // appended when the name has none, without the dot
};

class IDialoge {
public:
    virtual ~IDialoge() = default;
    virtual void Meldung(QWidget* parent, const QString& text, MeldungsArt art = MeldungsArt::Information) = 0;
    // Yes/No, or Yes/No/Cancel with mitAbbrechen.
    virtual Antwort Frage(QWidget* parent, const QString& text, bool mitAbbrechen = false) = 0;
    // The input box: nullopt when cancelled.
    virtual std::optional<QString> Eingabe(QWidget* parent, const QString& titel, const QString& aufforderung,
                                           const QString& vorgabe) = 0;
    virtual std::optional<DateiWahl> Oeffnen(QWidget* parent, const DateiDialogOptionen& optionen) = 0;
    virtual std::optional<DateiWahl> SpeichernUnter(QWidget* parent, const DateiDialogOptionen& optionen) = 0;
    // The print dialog: false when cancelled. The printer comes back set up for the job.
    virtual bool Drucken(QWidget* parent, QPrinter& drucker) = 0;
    // True when a print job has somewhere to go (Plattform::DruckAusgabeVorhanden).
    virtual bool DruckerVorhanden() = 0;
    // The save dialog's question before it writes over the file of that name: true to write.
    virtual bool Ueberschreiben(QWidget* parent, const QString& dateiName);
    // The font dialog, preset with the given font: false when cancelled, else the choice is
    // written back into it.
    virtual bool Schriftart(QWidget* parent, QFont& schrift);
    // Shows one of the program's own modal dialogs (filled by the caller) and returns its
    // result (QDialog::Accepted or Rejected); the caller reads the dialog's fields afterwards.
    virtual int Modal(QDialog& dialog);
};

class IKlang {
public:
    virtual ~IKlang() = default;
    // Plays a .wav file asynchronously; a missing file or device is silently ignored.
    virtual void Abspielen(const QString& dateiPfad) = 0;
    virtual void Piep() = 0;           // the default beep
    virtual void SystemAsterisk() = 0; // the "asterisk" system sound
};

namespace Plattform {
IDialoge& Dialoge();
void DialogeSetzen(IDialoge* dialoge); // nullptr restores the Qt implementation
IKlang& Klang();
void KlangSetzen(IKlang* klang); // nullptr restores the Qt implementation

// The boxes the Qt implementation of Meldung and Frage shows, built but not yet shown: the
// program's title, the icon and buttons of the kind, and the text always as plain text, so
// that a file name in it is never read as markup.
std::unique_ptr<QMessageBox> MeldungsBox(QWidget* parent, const QString& text, MeldungsArt art);
std::unique_ptr<QMessageBox> FrageBox(QWidget* parent, const QString& text, bool mitAbbrechen);
// The input box the Qt implementation of Eingabe shows, built but not yet shown.
std::unique_ptr<QInputDialog> EingabeBox(QWidget* parent, const QString& titel, const QString& aufforderung,
                                         const QString& vorgabe);

// The file dialog that Oeffnen and SpeichernUnter show, built but not yet shown. It decides
// its icons from the names alone: reading a file to guess its type can block for ever (a
// named pipe, a file under /proc). A save dialog writes the name the save rule gives
// (SpeicherName) and asks before writing over that file.
std::unique_ptr<QFileDialog> DateiDialog(QWidget* parent, const DateiDialogOptionen& optionen, bool speichern);
// The choice of a file dialog that ended with OK.
DateiWahl DateiDialogWahl(const QFileDialog& dialog);

// The font dialog the Qt implementation of Schriftart shows, preset with the font, built but
// not yet shown: Qt's own dialog, each field named by the label above it.
std::unique_ptr<QFontDialog> SchriftDialog(QWidget* parent, const QFont& schrift);

// True when a print job has somewhere to go: a printer queue, or, on this platform, the PDF
// file that the print dialog always offers.
bool DruckAusgabeVorhanden();
} // namespace Plattform
