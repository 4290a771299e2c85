#include "Dialoge.h"

#include "DateiFilter.h"
#include "DialogZentrierer.h"
#include "RegulaereDatei.h"
#include "Titelbreite.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontDialog>
#include <QGridLayout>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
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
    // Qt leaves room for the caption in a plain font and 50 pixels more, and a window manager
    // cuts it beside its icon and buttons. The box takes its width from its layout when shown:
    // the row of buttons spans it.
    if (auto* knoepfe = box->findChild<QDialogButtonBox*>()) {
        const QMargins rand = box->layout()->contentsMargins();
        knoepfe->setMinimumWidth(TitelBreite(box.get()) - rand.left() - rand.right());
    }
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
        return Zeigen(parent, o, false);
    }

    std::optional<DateiWahl> SpeichernUnter(QWidget* parent, const DateiDialogOptionen& o) override
    {
        return Zeigen(parent, o, true);
    }

    bool Ueberschreiben(QWidget* parent, const QString& dateiName) override
    {
        // Qt's own question, in its own words; writing over is never the default.
        QMessageBox box(QMessageBox::Warning, parent ? parent->windowTitle() : BoxTitel(),
                        QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(dateiName),
                        QMessageBox::Yes | QMessageBox::No, parent);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }

    bool Drucken(QWidget* parent, QPrinter& drucker) override
    {
        const DialogZentrierer zentrieren(parent);
        QPrintDialog dlg(&drucker, parent);
        dlg.setOption(QAbstractPrintDialog::PrintPageRange, true);
        return dlg.exec() == QDialog::Accepted;
    }

    bool DruckerVorhanden() override { return Plattform::DruckAusgabeVorhanden(); }

    bool Schriftart(QWidget* parent, QFont& schrift) override
    {
        const DialogZentrierer zentrieren(parent);
        const std::unique_ptr<QFontDialog> dlg = Plattform::SchriftDialog(parent, schrift);
        if (dlg->exec() != QDialog::Accepted)
            return false;
        schrift = dlg->selectedFont();
        return true;
    }

private:
    static std::optional<DateiWahl> Zeigen(QWidget* parent, const DateiDialogOptionen& o, bool speichern)
    {
        const DialogZentrierer zentrieren(parent);
        const std::unique_ptr<QFileDialog> dlg = Plattform::DateiDialog(parent, o, speichern);
        if (dlg->exec() != QDialog::Accepted)
            return std::nullopt;
        DateiWahl wahl = Plattform::DateiDialogWahl(*dlg);
        if (wahl.DateiName.isEmpty())
            return std::nullopt;
        return wahl;
    }
};

// Icons and type names from the file name alone. Qt's own provider reads the first bytes of
// a file whose name does not settle its type, and that read never returns for some files.
class TNamensSymbole : public QFileIconProvider {
public:
    TNamensSymbole() { setOptions(DontUseCustomDirectoryIcons); }

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        if (info.isDir())
            return QFileIconProvider::icon(Folder);
        const QIcon symbol = QIcon::fromTheme(Typ(info).iconName());
        return symbol.isNull() ? QFileIconProvider::icon(File) : symbol;
    }

    QString type(const QFileInfo& info) const override
    {
        // Folders, drives and special files are named without a read.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QMimeType typ = Typ(info);
        return typ.comment().isEmpty() ? typ.name() : typ.comment();
    }

private:
    QMimeType Typ(const QFileInfo& info) const
    {
        return FTypen.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase FTypen;
};

// The icon provider outlives the dialog's file model, which asks it from a thread of its own
// until the model is gone: as the first base it is destroyed after the dialog.
struct TSymbolHalter {
    TNamensSymbole FSymbole;
};

class TDateiDialog : private TSymbolHalter, public QFileDialog {
public:
    TDateiDialog(QWidget* parent, const DateiDialogOptionen& o, bool speichern)
        : QFileDialog(parent, o.Titel), FFilter(o.Filter), FStandardEndung(o.StandardEndung)
    {
        // Qt's own dialog, so that the icon provider and the name rule below apply.
        setOption(DontUseNativeDialog);
        setIconProvider(&FSymbole);
        setAcceptMode(speichern ? AcceptSave : AcceptOpen);
        setFileMode(speichern ? AnyFile : ExistingFile);
        const QStringList filter = Plattform::FilterListe(o.Filter);
        if (!filter.isEmpty()) {
            setNameFilters(filter);
            if (const QString eintrag = Plattform::FilterEintrag(filter, o.FilterIndex); !eintrag.isEmpty())
                selectNameFilter(eintrag);
        }
        FNamensFeld = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (speichern) {
            // The question is asked in accept(), for the name really written.
            setOption(DontConfirmOverwrite);
            TypwechselVerbinden();
        } else if (!o.StandardEndung.isEmpty()) {
            setDefaultSuffix(o.StandardEndung);
        }
        if (!o.DateiName.isEmpty()) {
            const QFileInfo fi(o.DateiName);
            if (fi.path() != QStringLiteral("."))
                setDirectory(fi.absolutePath());
            selectFile(fi.fileName());
        }
    }

    void accept() override
    {
        FZiel.clear();
        const QString ziel = acceptMode() == AcceptSave ? GetipptesZiel() : QString();
        if (ziel.isEmpty()) {
            QFileDialog::accept();
            return;
        }
        const QFileInfo datei(ziel);
        // A folder is opened, never saved to.
        if (datei.isDir()) {
            setDirectory(ziel);
            return;
        }
        if (datei.exists() && !Plattform::Dialoge().Ueberschreiben(this, ziel))
            return;
        FZiel = ziel;
        // Past Qt's accept: it would take the file from the list's selection, which follows
        // the name field only while the field has the focus.
        QDialog::accept();
    }

    // The file a save dialog chose; empty where Qt's own choice stands.
    const QString& Ziel() const { return FZiel; }

private:
    // The extension of the file type chosen now.
    QString TypEndung() const
    {
        return Plattform::FilterEndung(FFilter, Plattform::FilterIndex(nameFilters(), selectedNameFilter()));
    }

    void TypwechselVerbinden()
    {
        auto* typen = findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        if (!typen || !FNamensFeld)
            return;
        // Qt writes the new type's extension over the one typed, in the type's case; the
        // program's rule takes its place.
        if (!QObject::disconnect(typen, SIGNAL(activated(int)), this, SLOT(_q_useNameFilter(int))))
            return;
        connect(typen, &QComboBox::activated, this, [this, typen](int index) {
            const QString vorher = FNamensFeld->text();
            selectNameFilter(typen->itemText(index));
            FNamensFeld->setText(Plattform::NameBeiTypwechsel(vorher, TypEndung()));
        });
    }

    // The file the name field means: the text as typed (a save dialog takes one name, quotes
    // and all), with the extension rule of the chosen type, resolved against the folder
    // shown; a folder typed stays as it is. Empty where Qt's own way stands: for a folder
    // picked in the list, which turns the button into "open" whatever the field holds.
    QString GetipptesZiel() const
    {
        QString text = FNamensFeld ? FNamensFeld->text() : QString();
        const QStringList gewaehlt = selectedFiles();
        if (text.isEmpty() || (gewaehlt.size() == 1 && QFileInfo(gewaehlt.constFirst()).isDir()))
            return QString();
        // As in Qt's own reading of the field.
        if (text == QStringLiteral("~") || text.startsWith(QStringLiteral("~/")))
            text = QDir::homePath() + text.mid(1);
        const QDir ordner = directory();
        const QString pfad = ordner.absoluteFilePath(text);
        if (QFileInfo(pfad).isDir())
            return pfad;
        return ordner.absoluteFilePath(Plattform::SpeicherName(text, TypEndung(), FStandardEndung));
    }

    QString FFilter;
    QString FStandardEndung;
    QLineEdit* FNamensFeld = nullptr;
    QString FZiel;
};

class QtKlang : public IKlang {
public:
    void Abspielen(const QString& dateiPfad) override
    {
        // One effect per file, kept for the life of the program: QSoundEffect plays
        // asynchronously and simply stays silent when no audio device exists.
        QSoundEffect*& effekt = FEffekte[dateiPfad];
        if (!effekt) {
            // Read only from a regular file, through the handle that was checked: the loader
            // would wait for ever on a named pipe, and the program's exit with it. The file
            // stays open for the effect.
            auto* datei = new QFile(dateiPfad, qApp);
            if (!RegulaereDateiOeffnen(*datei)) {
                delete datei;
                FEffekte.remove(dateiPfad);
                return;
            }
            effekt = new QSoundEffect(qApp);
            effekt->setSource(QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(datei->handle())));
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
// A scripted stand-in never writes over a file unasked.
bool IDialoge::Ueberschreiben(QWidget*, const QString&) { return false; }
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
    // The box sets its size from its layout on every showing, so the width goes there as a
    // strut. The layout is built when the box is first asked for its size.
    box->minimumSizeHint();
    if (auto* spalte = qobject_cast<QBoxLayout*>(box->layout())) {
        const QMargins rand = spalte->contentsMargins();
        spalte->addStrut(TitelBreite(box.get()) - rand.left() - rand.right());
    }
    return box;
}

std::unique_ptr<QFontDialog> SchriftDialog(QWidget* parent, const QFont& schrift)
{
    auto dlg = std::make_unique<QFontDialog>(parent);
    // Qt's own dialog, whose fields are named below.
    dlg->setOption(QFontDialog::DontUseNativeDialog);
    dlg->setCurrentFont(schrift);
    // Qt ties each label to one field at most, and not to the one a screen reader names
    // (the family list, not the edit that hands it the focus; the size edit, not its list).
    // Each label stands above its fields in the dialog's grid: every field below it, up to
    // the first thing that is not a field, is read with the label's name.
    auto* raster = qobject_cast<QGridLayout*>(dlg->layout());
    for (int i = 0; raster && i < raster->count(); ++i) {
        auto* label = qobject_cast<QLabel*>(raster->itemAt(i)->widget());
        if (!label)
            continue;
        const QString name = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
        raster->getItemPosition(i, &zeile, &spalte, &hoehe, &breite);
        for (int z = zeile + hoehe; z < raster->rowCount(); ++z) {
            const QLayoutItem* feld = raster->itemAtPosition(z, spalte);
            if (!feld)
                continue;
            QWidget* w = feld->widget();
            if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QComboBox*>(w))
                break;
            w->setAccessibleName(name);
        }
    }
    return dlg;
}

std::unique_ptr<QFileDialog> DateiDialog(QWidget* parent, const DateiDialogOptionen& optionen, bool speichern)
{
    return std::make_unique<TDateiDialog>(parent, optionen, speichern);
}

DateiWahl DateiDialogWahl(const QFileDialog& dialog)
{
    DateiWahl w;
    const auto* eigener = dynamic_cast<const TDateiDialog*>(&dialog);
    w.DateiName = eigener && !eigener->Ziel().isEmpty() ? eigener->Ziel() : dialog.selectedFiles().value(0);
    w.FilterIndex = FilterIndex(dialog.nameFilters(), dialog.selectedNameFilter());
    return w;
}

bool DruckAusgabeVorhanden()
{
#if QT_CONFIG(printdialog) && defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Qt's print dialog here always offers printing to a PDF file.
    return true;
#else
    return !QPrinterInfo::availablePrinters().isEmpty();
#endif
}
} // namespace Plattform
