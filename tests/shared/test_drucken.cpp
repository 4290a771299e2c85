// Printing with no printer queue at all: the print dialog's PDF file is somewhere to print to,
// so the windows' print commands go on to the dialog instead of refusing.
#include "Fakes.h"

#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "protocol/ProtokollAnsichten.h"
#include "shared/Drucken.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>
#include <unistd.h>

namespace {
// The print dialog scripted to print into a PDF file; whether there is anywhere to print is
// decided as the program decides it.
class PdfStattDrucker : public FakeDialoge {
public:
    // The answer comes from the program's own check, so the tests follow whatever the program
    // counts as print output, the PDF file included.
    bool DruckerVorhanden() override { return Plattform::DruckAusgabeVorhanden(); }
};

// pdftotext writes to stdout with "-"; if the process does not finish, the empty result makes the
// later contains checks fail and print an empty text.
QString PdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    return p.waitForFinished() ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}
} // namespace

class TestDrucken : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Every test reads back the PDF through pdftotext, so without it the whole run is skipped.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        // No print server, so no printer queue, whatever this machine has set up.
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("kein-cups-%1.sock")).arg(getpid()).toUtf8());
        // Confirms that the tests really run with no printer queue.
        QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    }

    void protokollFenster()
    {
        QTemporaryDir ordner;
        PdfStattDrucker dialoge;
        dialoge.DruckPdf = ordner.filePath(QStringLiteral("protokoll.pdf"));
        TProtokollForm f;
        // Takes the protocol's path, its log lines and the general information lines shown at the
        // top.
        f.LaufUebernehmen(ordner.filePath(QStringLiteral("Protokoll")),
                          {QStringLiteral("\"a-b\" 120"), QStringLiteral("\"b-c\" 95")},
                          {QStringLiteral("Datum: Mo, 5. Juni 2023")});
        Kind<QAction>(f, "MenuProtokolldateiDrucken")->trigger();
        // No message means the print command went on to the dialog instead of refusing.
        QCOMPARE(dialoge.Meldungen, QStringList{});
        QCOMPARE(dialoge.DruckAufrufe, 1);
        const QString text = PdfText(dialoge.DruckPdf);
        QVERIFY2(text.contains(QStringLiteral("Datum: Mo, 5. Juni 2023")), qPrintable(text));
    }

    // A page range picked in the print dialog still prints the whole protocol: the general
    // information on the first page as much as the view's last line.
    void protokollImmerGanz()
    {
        QTemporaryDir ordner;
        PdfStattDrucker dialoge;
        dialoge.DruckPdf = ordner.filePath(QStringLiteral("protokoll.pdf"));
        // Pages 2 to 2 are picked, yet the whole protocol is expected in the PDF.
        dialoge.DruckVon = dialoge.DruckBis = 2;
        QStringList log;
        // Builds 399 lines: i = 1 gives "a-b" 100, and i = 399 gives (398 % 26 = 8) 'i', (399 % 26
        // = 9) 'j' and 99 + 399 = 498, the line looked for at the end.
        for (int i = 1; i < 400; ++i)
            log << QStringLiteral("\"%1-%2\" %3").arg(QChar(u'a' + (i - 1) % 26)).arg(QChar(u'a' + i % 26)).arg(99 + i);
        TProtokollForm f;
        f.LaufUebernehmen(ordner.filePath(QStringLiteral("Protokoll")), log,
                          {QStringLiteral("Datum: Mo, 5. Juni 2023")});
        f.SetSortieren(Protokoll::sortTaUnv);
        Kind<QAction>(f, "MenuProtokolldateiDrucken")->trigger();
        QCOMPARE(dialoge.DruckAufrufe, 1);
        const QString text = PdfText(dialoge.DruckPdf);
        // pdftotext separates pages with form feeds, so more than two means more than the single
        // picked page came out.
        QVERIFY2(text.count(QLatin1Char('\f')) > 2, "more than two pages");
        QVERIFY2(text.contains(QStringLiteral("Datum: Mo, 5. Juni 2023")), qPrintable(text));
        // The view's last line: the last pair of the unsorted keys.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\"i-j\"\\s+498"))), qPrintable(text));
    }

    void pdfVorschlag_data()
    {
        QTest::addColumn<QString>("dateiName");
        QTest::addColumn<QString>("heim");
        QTest::addColumn<QString>("vorschlag");
        // The extension is replaced by .pdf whatever its case, and dots in folder names are not
        // taken for an extension.
        QTest::newRow("Endung ersetzt") << "/a/b/Kandidat1_Text.RTF"
                                        << "/home/x"
                                        << "/a/b/Kandidat1_Text.pdf";
        QTest::newRow("ohne Endung") << "/a/b/Protokoll"
                                     << "/home/x"
                                     << "/a/b/Protokoll.pdf";
        QTest::newRow("Punkte im Ordner und Namen") << "/a.b/c d/Name.mit.Punkt.KOR"
                                                    << "/home/x"
                                                    << "/a.b/c d/Name.mit.Punkt.pdf";
        QTest::newRow("schon PDF") << "/a/bericht.pdf"
                                   << "/home/x"
                                   << "/a/bericht.pdf";
        // A name without a folder goes into the home folder, with a single slash even when the
        // home path ends in one or is the root.
        QTest::newRow("ohne Ordner ins Heim") << "Dokument"
                                              << "/home/x"
                                              << "/home/x/Dokument.pdf";
        QTest::newRow("Heim mit Schraegstrich") << "Dokument"
                                                << "/home/x/"
                                                << "/home/x/Dokument.pdf";
        QTest::newRow("Heim ist Wurzel") << "Vorlage.ORI"
                                         << "/"
                                         << "/Vorlage.pdf";
        // An empty name, or a path ending in a slash, yields an empty proposal.
        QTest::newRow("ohne Namen") << ""
                                    << "/home/x"
                                    << "";
        QTest::newRow("nur Ordner") << "/a/b/"
                                    << "/home/x"
                                    << "";
    }
    void pdfVorschlag()
    {
        QFETCH(QString, dateiName);
        QFETCH(QString, heim);
        QFETCH(QString, vorschlag);
        QCOMPARE(PdfVorschlag(dateiName, heim), vorschlag);
    }

    // What the user sees in the print dialog: the file field holds the proposal. The printer's
    // kind of output stays as it was, so that a printer queue is still offered first.
    void druckDialogZeigtDenVorschlag()
    {
        QPrinter drucker;
        const QPrinter::OutputFormat vorher = drucker.outputFormat();
        // Sets the job title to "Drucke " plus the bare file name and proposes the PDF path, while
        // leaving the output format as it was.
        DruckAuftragBenennen(drucker, QStringLiteral("/ablage/Kandidat1_Text.RTF"));
        QCOMPARE(drucker.outputFormat(), vorher);
        QCOMPARE(drucker.docName(), QStringLiteral("Drucke Kandidat1_Text.RTF"));
        QPrintDialog dialog(&drucker);
        // The dialog's child line edit named "filename" is where Qt's print dialog shows the
        // output file.
        auto* feld = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        QVERIFY(feld);
        QCOMPARE(feld->text(), QStringLiteral("/ablage/Kandidat1_Text.pdf"));
    }

    // The protocol window names its job before the dialog, so the dialog proposes the
    // protocol's own name, already at the first print.
    void protokollSchlaegtPdfVor()
    {
        QTemporaryDir ordner;
        PdfStattDrucker dialoge;
        TProtokollForm f;
        // The first print uses the run's path "Protokoll"; after SetFileName the second uses
        // "Kandidat 1.PRO", giving two proposals and two titles.
        f.LaufUebernehmen(ordner.filePath(QStringLiteral("Protokoll")), {QStringLiteral("\"a-b\" 120")}, {});
        Kind<QAction>(f, "MenuProtokolldateiDrucken")->trigger();
        f.SetFileName(ordner.filePath(QStringLiteral("Kandidat 1.PRO")));
        Kind<QAction>(f, "MenuProtokolldateiDrucken")->trigger();
        QCOMPARE(dialoge.DruckVorschlaege, (QStringList{ordner.filePath(QStringLiteral("Protokoll.pdf")),
                                                        ordner.filePath(QStringLiteral("Kandidat 1.pdf"))}));
        // The title keeps the file's extension, while the proposal swaps it for .pdf.
        QCOMPARE(dialoge.DruckTitel,
                 (QStringList{QStringLiteral("Drucke Protokoll"), QStringLiteral("Drucke Kandidat 1.PRO")}));
    }

    // The correction window proposes the name of the text it prints.
    void korrekturSchlaegtPdfVor_data()
    {
        // 1 stands for the correction editor, 2 for the template editor.
        QTest::addColumn<int>("editor");
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QString>("titel");
        QTest::newRow("Korrektur") << 1 << "Dokument.pdf"
                                   << "Drucke Dokument";
        QTest::newRow("Vorlage") << 2 << "Vorlage 3.pdf"
                                 << "Drucke Vorlage 3.ORI";
    }
    void korrekturSchlaegtPdfVor()
    {
        QFETCH(int, editor);
        QFETCH(QString, vorschlag);
        QFETCH(QString, titel);
        QTemporaryDir ordner;
        PdfStattDrucker dialoge;
        FakeKlang klang;
        TVergleichForm f;
        f.TextUebernehmen(QStringLiteral("Text"), ordner.filePath(QStringLiteral("Dokument")),
                          ordner.filePath(QStringLiteral("Vorlage 3.ORI")), std::numeric_limits<int>::max());
        // The template editor gets text of its own so there is something to print when it has
        // focus.
        RichEdit::TextSetzen(f.RichEdit2, QStringLiteral("Die Vorlage"));
        f.show();
        // The window must be active so that the focused editor decides which text is printed.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        (editor == 1 ? f.RichEdit1 : f.RichEdit2)->setFocus();
        Kind<QAction>(f, "MenuDateienDrucken")->trigger();
        QCOMPARE(dialoge.DruckVorschlaege, QStringList{ordner.filePath(vorschlag)});
        QCOMPARE(dialoge.DruckTitel, QStringList{titel});
        // Marks the correction as unchanged so that destroying the form finds nothing unsaved.
        f.RichEdit1->document()->setModified(false);
    }

    void korrekturFenster()
    {
        QTemporaryDir ordner;
        PdfStattDrucker dialoge;
        FakeKlang klang;
        dialoge.DruckPdf = ordner.filePath(QStringLiteral("korrektur.pdf"));
        TVergleichForm f;
        f.TextUebernehmen(QStringLiteral("Der korrigierte Text"), ordner.filePath(QStringLiteral("Dokument")),
                          ordner.filePath(QStringLiteral("Original")), std::numeric_limits<int>::max());
        f.show();
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.RichEdit1->setFocus();
        Kind<QAction>(f, "MenuDateienDrucken")->trigger();
        QCOMPARE(dialoge.Meldungen, QStringList{});
        QCOMPARE(dialoge.DruckAufrufe, 1);
        const QString text = PdfText(dialoge.DruckPdf);
        QVERIFY2(text.contains(QStringLiteral("Der korrigierte Text")), qPrintable(text));
        f.RichEdit1->document()->setModified(false);
    }
};

QTEST_MAIN(TestDrucken)
#include "test_drucken.moc"
