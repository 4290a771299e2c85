// Every control of every window and dialog that can take the focus has a name a screen reader
// can read. The name is taken from the accessibility layer, as AT-SPI reads it (caption, label
// buddy or a name given), not only from the widget's own accessibleName. The correction
// editors' names follow their file names.
#include "FensterTesthilfe.h"
#include "correction/AwAbfragen.h"
#include "correction/DnAbfragen.h"
#include "correction/FpAbfragen.h"
#include "platform/Dialoge.h"
#include "shared/LwHintergrund.h"
#include "shared/SuchDialog.h"
#include "writing/PwAbfragen.h"
#include "writing/PwAendern.h"

#include <QAccessible>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <functional>
#include <limits>

namespace {

// Builds one window or dialog of the program, as its owner builds it.
using Fabrik = std::function<QWidget*(FensterTesthilfe&)>;

QString LesbarerName(QWidget* w)
{
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(QAccessible::Name).trimmed() : QString();
}

// The controls of this window (not of windows it owns) that the keyboard can reach. A control
// that hands its focus on (a spin box to its edit) is counted by the control that takes it.
QList<QWidget*> Fokussierbare(QWidget* fenster)
{
    QList<QWidget*> liste;
    for (QWidget* w : fenster->findChildren<QWidget*>())
        if (w->window() == fenster && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            liste << w;
    return liste;
}

QStringList OhneNamen(QWidget* fenster)
{
    QStringList fehlend;
    for (QWidget* w : Fokussierbare(fenster))
        if (LesbarerName(w).isEmpty())
            fehlend << QStringLiteral("%1 (%2)").arg(w->objectName(),
                                                     QString::fromLatin1(w->metaObject()->className()));
    return fehlend;
}

} // namespace

Q_DECLARE_METATYPE(Fabrik)

class TestZugaenglichkeit : public QObject {
    Q_OBJECT
    FensterTesthilfe t;
    QTemporaryDir programm;

private slots:
    void initTestCase()
    {
        TexteUndDatumsNamenVorbereiten();
        QFile history(programm.filePath(QStringLiteral("History.txt")));
        QVERIFY(history.open(QIODevice::WriteOnly));
        history.write("Version 1.31\r\n");
    }
    void init()
    {
        t.Vorbereiten();
        t.Starten();
        t.Vergleich->TextUebernehmen(QStringLiteral("Text"), programm.filePath(QStringLiteral("Dokument")),
                                     programm.filePath(QStringLiteral("Original")), std::numeric_limits<int>::max());
    }
    void cleanup() { t.Aufraeumen(); }

    void jedesSteuerelementHatEinenNamen_data()
    {
        QTest::addColumn<Fabrik>("fabrik");
        QTest::newRow("writing window") << Fabrik([](FensterTesthilfe& t) -> QWidget* { return t.Fenster; });
        QTest::newRow("protocol window") << Fabrik([](FensterTesthilfe& t) -> QWidget* { return t.Protokoll; });
        QTest::newRow("correction window") << Fabrik([](FensterTesthilfe& t) -> QWidget* { return t.Vergleich; });
        QTest::newRow("background colour") << Fabrik([](FensterTesthilfe&) -> QWidget* { return HintergrundForm; });
        QTest::newRow("find") << Fabrik([](FensterTesthilfe& t) -> QWidget* { return new TSuchDialog(t.Fenster, 1); });
        QTest::newRow("replace") << Fabrik(
            [](FensterTesthilfe& t) -> QWidget* { return new TSuchDialog(t.Vergleich, 2); });
        QTest::newRow("password") << Fabrik(
            [](FensterTesthilfe& t) -> QWidget* { return new TPasswortAbfragenForm(t.Fenster); });
        QTest::newRow("old password") << Fabrik([](FensterTesthilfe& t) -> QWidget* {
            auto* d = new TPasswortAbfragenForm(t.Fenster);
            d->SetAltesPasswortS(true);
            return d;
        });
        QTest::newRow("password change") << Fabrik(
            [](FensterTesthilfe& t) -> QWidget* { return new TPasswortAendernForm(t.Fenster); });
        QTest::newRow("error percent") << Fabrik(
            [](FensterTesthilfe& t) -> QWidget* { return new TFehlerprozentAbfragenForm(t.Vergleich); });
        QTest::newRow("evaluation kind") << Fabrik([](FensterTesthilfe& t) -> QWidget* {
            auto* d = new TAuswertungAbfragenForm(t.Vergleich);
            d->AwRadioGroup()->ItemHinzufuegen(QStringLiteral("&Auswertung mit Protokoll-Datei..."));
            d->AwRadioGroup()->ItemHinzufuegen(QStringLiteral("Auswertung &ohne Protokoll-Datei"));
            d->AwRadioGroup()->SetItemIndex(1);
            return d;
        });
        QTest::newRow("missing files") << Fabrik(
            [](FensterTesthilfe& t) -> QWidget* { return new TDateinamenAbfragenForm(t.Fenster); });
        QTest::newRow("input box") << Fabrik([](FensterTesthilfe& t) -> QWidget* {
            return Plattform::EingabeBox(t.Fenster, QStringLiteral("Zeit eingeben"),
                                         QStringLiteral("Geben Sie die Zeit in Minuten ein (0=Unbegrenzt)"),
                                         QStringLiteral("10"))
                .release();
        });
        QTest::newRow("question box") << Fabrik([](FensterTesthilfe& t) -> QWidget* {
            return Plattform::FrageBox(t.Fenster, QStringLiteral("Frage?"), true).release();
        });
        QTest::newRow("message box") << Fabrik([](FensterTesthilfe& t) -> QWidget* {
            return Plattform::MeldungsBox(t.Fenster, QStringLiteral("Meldung"), MeldungsArt::Fehler).release();
        });
        QTest::newRow("history viewer") << Fabrik([this](FensterTesthilfe& t) -> QWidget* {
            t.Fenster->SetProgrammDatei(programm.filePath(QStringLiteral("brevantolin")));
            t.Aktion("MenuHilfeHistory")->trigger();
            return t.Fenster->findChild<QPlainTextEdit*>(QStringLiteral("HistoryFenster"));
        });
    }

    void jedesSteuerelementHatEinenNamen()
    {
        QFETCH(Fabrik, fabrik);
        QWidget* fenster = fabrik(t);
        QVERIFY(fenster);
        // Shown as in use (not modally), so that whatever a window sets up on showing counts.
        fenster->show();
        QVERIFY(!Fokussierbare(fenster).isEmpty() || fenster->focusPolicy() != Qt::NoFocus);
        const QStringList fehlend = OhneNamen(fenster);
        QVERIFY2(fehlend.isEmpty(), qPrintable(fehlend.join(QStringLiteral(", "))));
        // A window that is itself the control (the history viewer) is named too.
        if (fenster->focusPolicy() != Qt::NoFocus)
            QVERIFY(!LesbarerName(fenster).isEmpty());
        fenster->hide();
    }

    // Every window and dialog is at least as wide as its caption needs in a title bar: the
    // caption in the bold title font and room for an icon and three buttons. A caption longer
    // than the screen gives a window as wide as the screen, not wider.
    void jedesFensterSoBreitWieSeinTitel_data()
    {
        jedesSteuerelementHatEinenNamen_data();
        const auto eingabeBox = [](const QString& titel) {
            return Fabrik([titel](FensterTesthilfe& t) -> QWidget* {
                return Plattform::EingabeBox(t.Vergleich, titel, QStringLiteral("Geben Sie die Zahl ein"),
                                             QStringLiteral("160"))
                    .release();
            });
        };
        QTest::newRow("input box, long title") << eingabeBox(QStringLiteral("Nettoanschlags-Untergrenze pro Minute"));
        QTest::newRow("input box, title beyond the screen") << eingabeBox(QStringLiteral("Untergrenze ").repeated(40));
    }
    void jedesFensterSoBreitWieSeinTitel()
    {
        QFETCH(Fabrik, fabrik);
        QWidget* fenster = fabrik(t);
        QVERIFY(fenster);
        fenster->show();
        QFont schrift = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        schrift.setBold(true);
        const QFontMetrics masse(schrift);
        const int bildschirm = fenster->screen()->availableGeometry().width();
        const int noetig = masse.horizontalAdvance(fenster->windowTitle()) + 4 * masse.height();
        QVERIFY2(
            fenster->width() >= std::min(noetig, bildschirm * 9 / 10),
            qPrintable(QStringLiteral("%1: %2 < %3").arg(fenster->windowTitle()).arg(fenster->width()).arg(noetig)));
        QVERIFY(fenster->frameGeometry().width() <= bildschirm);
        fenster->hide();
    }

    // "Korrektur" and "Vorlage", as the window announces them on entry, with each file's name;
    // both follow a change of name.
    void korrekturEditorenNachDateinamen()
    {
        TVergleichForm* v = t.Vergleich;
        QCOMPARE(LesbarerName(v->RichEdit1), QStringLiteral("Korrektur - Dokument"));
        QCOMPARE(LesbarerName(v->RichEdit2), QStringLiteral("Vorlage - Original"));
        v->SetFileName(programm.filePath(QStringLiteral("Prüfung 3.KOR")));
        QCOMPARE(LesbarerName(v->RichEdit1), QStringLiteral("Korrektur - Prüfung 3.KOR"));
        QCOMPARE(LesbarerName(v->RichEdit2), QStringLiteral("Vorlage - Original"));
        v->SetOriFileName(programm.filePath(QStringLiteral("Vorlage 3.ORI")));
        QCOMPARE(LesbarerName(v->RichEdit2), QStringLiteral("Vorlage - Vorlage 3.ORI"));
        // Without file names both editors keep their names.
        v->SetFileName(QString());
        v->SetOriFileName(QString());
        QCOMPARE(LesbarerName(v->RichEdit1), QStringLiteral("Korrektur"));
        QCOMPARE(LesbarerName(v->RichEdit2), QStringLiteral("Vorlage"));
    }
};

QTEST_MAIN(TestZugaenglichkeit)
#include "test_zugaenglichkeit.moc"
