#include "Dialoge.h"

#include "DateiFilter.h"
#include "DialogZentrierer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSoundEffect>
#include <QUrl>

namespace {
// The caption of every message box: the program's title.
QString BoxTitel()
{
    return QApplication::applicationName() + QStringLiteral(" V") + QApplication::applicationVersion();
}

std::unique_ptr<QMessageBox> BoxBauen(QWidget* parent, QMessageBox::Icon symbol, const QString& text,
                                      QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton vorgabe)
{
    auto box = std::make_unique<QMessageBox>(symbol, BoxTitel(), text, knoepfe, parent);
    // A message often carries a file name, and a name may look like markup ("<h1>x.RTF").
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(vorgabe);
    return box;
}

class QtDialoge : public IDialoge {
public:
    void Meldung(QWidget* parent, const QString& text, MeldungsArt art) override
    {
        const DialogZentrierer zentrieren(parent);
        Plattform::MeldungsBox(parent, text, art)->exec();
    }

    Antwort Frage(QWidget* parent, const QString& text, bool mitAbbrechen) override
    {
        const DialogZentrierer zentrieren(parent);
        const int r = Plattform::FrageBox(parent, text, mitAbbrechen)->exec();
        if (r == QMessageBox::Yes)
            return Antwort::Ja;
        if (r == QMessageBox::No)
            return Antwort::Nein;
        return Antwort::Abbrechen;
    }

    std::optional<QString> Eingabe(QWidget* parent, const QString& titel, const QString& aufforderung,
                                   const QString& vorgabe) override
    {
        const DialogZentrierer zentrieren(parent);
        const std::unique_ptr<QInputDialog> box = Plattform::EingabeBox(parent, titel, aufforderung, vorgabe);
        if (box->exec() != QDialog::Accepted)
            return std::nullopt;
        return box->textValue();
    }

    std::optional<DateiWahl> Oeffnen(QWidget* parent, const DateiDialogOptionen& o) override
    {
        return Zeigen(parent, o, QFileDialog::AcceptOpen);
    }

    std::optional<DateiWahl> SpeichernUnter(QWidget* parent, const DateiDialogOptionen& o) override
    {
        return Zeigen(parent, o, QFileDialog::AcceptSave);
    }

    bool Drucken(QWidget* parent, QPrinter& drucker) override
    {
        const DialogZentrierer zentrieren(parent);
        QPrintDialog dlg(&drucker, parent);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return dlg.exec() == QDialog::Accepted;
    }

    bool DruckerVorhanden() override { return !QPrinterInfo::availablePrinters().isEmpty(); }

    bool Schriftart(QWidget* parent, QFont& schrift) override
    {
        const DialogZentrierer zentrieren(parent);
        bool ok = false;
        const QFont wahl = QFontDialog::getFont(&ok, schrift, parent);
        if (ok)
            schrift = wahl;
        return ok;
    }

private:
    static std::optional<DateiWahl> Zeigen(QWidget* parent, const DateiDialogOptionen& o, QFileDialog::AcceptMode modus)
    {
        const DialogZentrierer zentrieren(parent);
        QFileDialog dlg(parent, o.Titel);
        dlg.setAcceptMode(modus);
        dlg.setFileMode(modus == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        const QStringList filter = Plattform::FilterListe(o.Filter);
        if (!filter.isEmpty()) {
            dlg.setNameFilters(filter);
            if (const QString eintrag = Plattform::FilterEintrag(filter, o.FilterIndex); !eintrag.isEmpty())
                dlg.selectNameFilter(eintrag);
        }
        if (!o.StandardEndung.isEmpty())
            dlg.setDefaultSuffix(o.StandardEndung);
        if (!o.DateiName.isEmpty()) {
            const QFileInfo fi(o.DateiName);
            if (fi.path() != QStringLiteral("."))
                dlg.setDirectory(fi.absolutePath());
            dlg.selectFile(fi.fileName());
        }
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return std::nullopt;
        DateiWahl w;
        w.DateiName = dlg.selectedFiles().constFirst();
        w.FilterIndex = Plattform::FilterIndex(filter, dlg.selectedNameFilter());
        return w;
    }
};

class QtKlang : public IKlang {
public:
    void Abspielen(const QString& dateiPfad) override
    {
        if (!QFileInfo::exists(dateiPfad))
            return;
        // One effect per file, kept for the life of the program: QSoundEffect plays
        // asynchronously and simply stays silent when no audio device exists.
        QSoundEffect*& effekt = FEffekte[dateiPfad];
        if (!effekt) {
            effekt = new QSoundEffect(qApp);
            effekt->setSource(QUrl::fromLocalFile(dateiPfad));
        }
        effekt->stop();
        effekt->play();
    }
    void Piep() override { QApplication::beep(); }
    void SystemAsterisk() override { QApplication::beep(); }

private:
    QHash<QString, QSoundEffect*> FEffekte;
};

QtDialoge gQtDialoge;
IDialoge* gDialoge = nullptr;
QtKlang* gQtKlang = nullptr;
IKlang* gKlang = nullptr;
} // namespace

bool IDialoge::Schriftart(QWidget*, QFont&) { return false; }
int IDialoge::Modal(QDialog& dialog)
{
    const DialogZentrierer zentrieren(dialog.parentWidget());
    return dialog.exec();
}

namespace Plattform {
IDialoge& Dialoge() { return gDialoge ? *gDialoge : gQtDialoge; }
void DialogeSetzen(IDialoge* dialoge) { gDialoge = dialoge; }
IKlang& Klang()
{
    if (gKlang)
        return *gKlang;
    if (!gQtKlang)
        gQtKlang = new QtKlang;
    return *gQtKlang;
}
void KlangSetzen(IKlang* klang) { gKlang = klang; }

std::unique_ptr<QMessageBox> MeldungsBox(QWidget* parent, const QString& text, MeldungsArt art)
{
    const QMessageBox::Icon symbol = art == MeldungsArt::Fehler    ? QMessageBox::Critical
                                     : art == MeldungsArt::Warnung ? QMessageBox::Warning
                                                                   : QMessageBox::Information;
    return BoxBauen(parent, symbol, text, QMessageBox::Ok, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> FrageBox(QWidget* parent, const QString& text, bool mitAbbrechen)
{
    QMessageBox::StandardButtons knoepfe = QMessageBox::Yes | QMessageBox::No;
    if (mitAbbrechen)
        knoepfe |= QMessageBox::Cancel;
    return BoxBauen(parent, QMessageBox::Question, text, knoepfe, QMessageBox::Yes);
}

std::unique_ptr<QInputDialog> EingabeBox(QWidget* parent, const QString& titel, const QString& aufforderung,
                                         const QString& vorgabe)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(titel);
    box->setInputMode(QInputDialog::TextInput);
    box->setLabelText(aufforderung);
    box->setTextValue(vorgabe);
    return box;
}
} // namespace Plattform
