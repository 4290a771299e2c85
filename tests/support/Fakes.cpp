/*
 * Implements the scripted fakes. Each constructor installs its object as the platform's dialogs,
 * sound or tick source, and each destructor uninstalls it, so the fake's lifetime bounds the
 * test's hooks. Every dialog call first records what it was asked. It then dequeues the next
 * scripted answer, or cancels or rejects when the queue is empty. The timer factory makes every
 * new timer a FakeZeitgeber and remembers the newest one, which a test then fires by hand.
 */
#include "Fakes.h"

#include <QDialog>
#include <QFileInfo>
#include <QPrinter>

FakeDialoge::FakeDialoge() { Plattform::DialogeSetzen(this); }
FakeDialoge::~FakeDialoge() { Plattform::DialogeSetzen(nullptr); }

void FakeDialoge::Meldung(QWidget*, const QString& text, MeldungsArt art)
{
    Meldungen << text;
    MeldungsArten << art;
}

Antwort FakeDialoge::Frage(QWidget*, const QString& text, bool)
{
    Fragen << text;
    return Antworten.isEmpty() ? Antwort::Abbrechen : Antworten.dequeue();
}

std::optional<QString> FakeDialoge::Eingabe(QWidget*, const QString& titel, const QString&, const QString&)
{
    EingabeTitel << titel;
    return Eingaben.isEmpty() ? std::nullopt : Eingaben.dequeue();
}

std::optional<DateiWahl> FakeDialoge::Oeffnen(QWidget*, const DateiDialogOptionen& optionen)
{
    OeffnenAufrufe << optionen;
    return OeffnenWahlen.isEmpty() ? std::nullopt : OeffnenWahlen.dequeue();
}

std::optional<DateiWahl> FakeDialoge::SpeichernUnter(QWidget*, const DateiDialogOptionen& optionen)
{
    SpeichernAufrufe << optionen;
    return SpeichernWahlen.isEmpty() ? std::nullopt : SpeichernWahlen.dequeue();
}

bool FakeDialoge::Drucken(QWidget*, QPrinter& drucker)
{
    ++DruckAufrufe;
    DruckTitel << drucker.docName();
    DruckVorschlaege << drucker.outputFileName();
    // Without a PDF target the dialog counts as cancelled, after the job's title and proposed file
    // have been recorded.
    if (DruckPdf.isEmpty())
        return false;
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(DruckPdf);
    // DruckBis is applied only together with a positive DruckVon.
    if (DruckVon > 0) {
        drucker.setPrintRange(QPrinter::PageRange);
        drucker.setFromTo(DruckVon, DruckBis);
    }
    return true;
}

bool FakeDialoge::Schriftart(QWidget*, QFont& schrift)
{
    SchriftAufrufe << schrift;
    const std::optional<QFont> wahl = SchriftWahlen.isEmpty() ? std::nullopt : SchriftWahlen.dequeue();
    if (!wahl)
        return false;
    schrift = *wahl;
    return true;
}

int FakeDialoge::Modal(QDialog& dialog)
{
    ModalTitel << dialog.windowTitle();
    return ModalSchritte.isEmpty() ? int(QDialog::Rejected) : ModalSchritte.dequeue()(dialog);
}

FakeKlang::FakeKlang() { Plattform::KlangSetzen(this); }
FakeKlang::~FakeKlang() { Plattform::KlangSetzen(nullptr); }
void FakeKlang::Abspielen(const QString& dateiPfad) { Gespielt << QFileInfo(dateiPfad).fileName(); }

FakeUhr::FakeUhr() { Uhr::QuelleSetzen(this); }
FakeUhr::~FakeUhr() { Uhr::QuelleSetzen(nullptr); }

FakeZeitgeber* FakeZeitgeber::Letzter = nullptr;

void FakeZeitgeber::Installieren()
{
    Uhr::ZeitgeberFabrikSetzen([](QObject* parent) -> Zeitgeber* {
        auto* z = new FakeZeitgeber(parent);
        // Letzter is overwritten by each timer created, so with several timers only the newest can
        // be fired through it.
        Letzter = z;
        return z;
    });
}

void FakeZeitgeber::Entfernen()
{
    Uhr::ZeitgeberFabrikSetzen(nullptr);
    Letzter = nullptr;
}
