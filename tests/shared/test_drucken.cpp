// Printing with no printer queue at all: the print dialog's PDF file is somewhere to print to,
// so the windows' print commands go on to the dialog instead of refusing.
#include "Fakes.h"

#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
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
    bool DruckerVorhanden() override { return Plattform::DruckAusgabeVorhanden(); }
};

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
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        // No print server, so no printer queue, whatever this machine has set up.
        qputenv("CUPS_SERVER", QDir::temp().filePath(QStringLiteral("kein-cups-%1.sock")).arg(getpid()).toUtf8());
        QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    }

    void protokollFenster()
    {
        QTemporaryDir ordner;
        PdfStattDrucker dialoge;
        dialoge.DruckPdf = ordner.filePath(QStringLiteral("protokoll.pdf"));
        TProtokollForm f;
        f.LaufUebernehmen(ordner.filePath(QStringLiteral("Protokoll")),
                          {QStringLiteral("\"a-b\" 120"), QStringLiteral("\"b-c\" 95")},
                          {QStringLiteral("Datum: Mo, 5. Juni 2023")});
        Kind<QAction>(f, "MenuProtokolldateiDrucken")->trigger();
        QCOMPARE(dialoge.Meldungen, QStringList{});
        QCOMPARE(dialoge.DruckAufrufe, 1);
        const QString text = PdfText(dialoge.DruckPdf);
        QVERIFY2(text.contains(QStringLiteral("Datum: Mo, 5. Juni 2023")), qPrintable(text));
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
