// The writing window's help menu: program information, the maker's links, the change history
// and the hand-over to the separate updater.
#include "platform/DateiFehler.h"
#include "shared/Anzeige.h"
#include "shared/Fensterhilfen.h"
#include "shared/TextDateien.h"
#include "ui_Haupt.h"
#include "writing/Anwendung.h"
#include "writing/Haupt.h"
#include "writing/Hilfe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStandardPaths>

namespace {
// The verb and show command every help command hands to the desktop.
int Oeffnen(QWidget* fenster, const QString& datei, const QString& parameter = QString(),
            const QString& ordner = QString())
{
    return ShellExecuteFile(fenster, datei, parameter, ordner, QStringLiteral("open"), 1);
}
} // namespace

void TForm1::HilfeVerbinden()
{
    FProgrammDatei = QCoreApplication::applicationFilePath();
    connect(FUi->MenuHilfe, &QMenu::aboutToShow, this, [this] { MenuHilfeClick(); });
    BefehlVerbinden(FUi->MenuHilfeInfo, &TForm1::MenuHilfeInfoClick);
    BefehlVerbinden(FUi->MenuHilfeHomepage, &TForm1::MenuHilfeHomepageClick);
    BefehlVerbinden(FUi->MenuHilfeUpdate, &TForm1::MenuHilfeUpdateClick);
    BefehlVerbinden(FUi->MenuHilfeHistory, &TForm1::MenuHilfeHistoryClick);
    BefehlVerbinden(FUi->MenuHilfeMail, &TForm1::MenuHilfeMailClick);
    BefehlVerbinden(FUi->MenuHilfeSpenden, &TForm1::MenuHilfeSpendenClick);
}

void TForm1::MenuHilfeClick()
{
    // Asked at every opening: files added or removed meanwhile count at once.
    const QString ordner = OrdnerTeil(FProgrammDatei);
    FUi->MenuHilfeHistory->setEnabled(QFileInfo(ordner + Hilfe::HistoryDatei).isFile());
    FUi->MenuHilfeUpdate->setVisible(QFileInfo(ordner + Hilfe::UpdateProgramm).isFile());
}

void TForm1::MenuHilfeInfoClick() { Plattform::Dialoge().Meldung(this, Hilfe::InfoText(AnwendungsTitel)); }
void TForm1::MenuHilfeHomepageClick() { Oeffnen(this, Hilfe::HomepageAdresse()); }
void TForm1::MenuHilfeSpendenClick() { Oeffnen(this, Hilfe::SpendenAdresse()); }
void TForm1::MenuHilfeMailClick() { Oeffnen(this, Hilfe::MailAdresse(AnwendungsTitel)); }

void TForm1::MenuHilfeUpdateClick()
{
    // The hand-over file has a fixed name, so it goes to the user's own runtime folder and not
    // to a shared temporary folder, where anyone could have put a link under that name.
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QDir(ordner).filePath(Hilfe::UebergabeDatei);
    const std::optional<QByteArray> inhalt =
        Hilfe::UebergabeInhalt({AnwendungsTitel, windowTitle(), QDir::toNativeSeparators(FProgrammDatei),
                                AnzeigeSchrift().Groesse, AnzeigeSchrift().Name});
    bool geschrieben = false;
    if (!ordner.isEmpty() && inhalt) {
        try {
            // The updater's file is ours: an old one made read-only is opened up and replaced
            // (a missing file is no error here).
            QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
            DateiSicherSchreiben(name, *inhalt);
            geschrieben = true;
        } catch (const DateiFehler&) {
            // reported below with the message of the update command
        }
    }
    if (!geschrieben) {
        Plattform::Dialoge().Meldung(this, Hilfe::UebergabeFehlerMeldung(name), MeldungsArt::Fehler);
        return;
    }
    // Started in that folder, the updater finds the file by its bare name.
    Oeffnen(this, OrdnerTeil(FProgrammDatei) + Hilfe::UpdateProgramm, Hilfe::UebergabeDatei, ordner);
}

void TForm1::MenuHilfeHistoryClick()
{
    if (FHistoryFenster) {
        ForceForegroundWindow(FHistoryFenster);
        return;
    }
    QString text;
    LoadTextFile(OrdnerTeil(FProgrammDatei) + Hilfe::HistoryDatei, text);
    auto* fenster = new QPlainTextEdit(this);
    fenster->setObjectName(QStringLiteral("HistoryFenster"));
    fenster->setWindowFlag(Qt::Window);
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setWindowTitle(Hilfe::HistoryDatei + QStringLiteral(" - ") + Hilfe::ProduktName);
    fenster->setReadOnly(true);
    // Still read-only, but with a caret the arrow keys move: a screen reader reads the history
    // line by line only where the caret goes.
    fenster->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Escape closes it, as it closes every dialog of the program.
    new QShortcut(QKeySequence(Qt::Key_Escape), fenster, fenster, &QWidget::close);
    fenster->setPlainText(NurCr(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    fenster->setFont(AlsQFont(AnzeigeSchrift()));
    const QRect bereich = Arbeitsbereich();
    fenster->resize(bereich.width() * 2 / 3, bereich.height() * 2 / 3);
    ::FensterEinrichten(fenster);
    FHistoryFenster = fenster;
    // A window that is itself the control gets no focus by activation alone.
    fenster->setFocus(Qt::ActiveWindowFocusReason);
    fenster->show();
    ForceForegroundWindow(fenster);
}
