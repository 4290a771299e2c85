// Text files as the correction window opens them: a UTF-8 template without a mark compared
// automatically against the typed text, and files that cannot be decoded refused with the
// file's name while the window keeps everything it had.
#include "Fakes.h"
#include "VergleichFixture.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

namespace {
QString Testdatei(const char* name)
{
    return QStringLiteral(BREVANTOLIN_TESTDATA "/textdateien/") + QLatin1String(name);
}
} // namespace

class TestTextDateienFenster : public QObject, VergleichFixture {
    Q_OBJECT

    QTemporaryDir FOrdner;

    // The typed text handed over as the writing window does, the window shown.
    void Uebergeben(const QString& text)
    {
        f->TextUebernehmen(text, FOrdner.filePath(QStringLiteral("Dokument")),
                           FOrdner.filePath(QStringLiteral("Original")), std::numeric_limits<int>::max());
        f->show();
        QApplication::setActiveWindow(f.get());
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }

private slots:
    void initTestCase() { ResConst::TexteFuellen(); }
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    void utf8VorlageAutomatischVergleichen()
    {
        Uebergeben(QStringLiteral(u"Grüße für die Prüfung.\rDer Bär lauft über die Straße."));
        dialoge->OeffnenWahlen.enqueue(DateiWahl{Testdatei("vorlage-utf8-ohne-marke.txt"), 3});
        Kind<QAction>(*f, "MenuDateienVorlageOeffnen")->trigger();
        QVERIFY(dialoge->Meldungen.isEmpty());
        QCOMPARE(RichEdit::Text(f->RichEdit2),
                 QStringLiteral(u"Grüße für die Prüfung.\rDer Bär läuft über die Straße.\r"));
        f->RichEdit1->setFocus();
        Kind<QPushButton>(*f, "ButtonAutoBeg")->click();
        QCOMPARE(RichEdit::Text(f->RichEdit1),
                 QStringLiteral(u"Grüße für die Prüfung.\rDer Bär l%1%auft über die Straße.\r"));
    }

    void nichtDekodierbarAendertNichts_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("korrektur");
        for (const char* name : {"utf8-marke-ungueltig.txt", "utf16-ungerade.txt"}) {
            QTest::addRow("%s als Korrektur", name) << Testdatei(name) << true;
            QTest::addRow("%s als Vorlage", name) << Testdatei(name) << false;
        }
    }
    void nichtDekodierbarAendertNichts()
    {
        QFETCH(QString, datei);
        QFETCH(bool, korrektur);
        Uebergeben(QStringLiteral("Getippt"));
        RichEdit::TextSetzen(f->RichEdit2, QStringLiteral("Alte Vorlage\r"));
        QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        dialoge->OeffnenWahlen.enqueue(DateiWahl{datei, 1});
        dialoge->Antworten.enqueue(Antwort::Nein);
        Kind<QAction>(*f, korrektur ? "MenuDateienKorrekturOeffnen" : "MenuDateienVorlageOeffnen")->trigger();
        QCOMPARE(dialoge->Meldungen.size(), 1);
        QVERIFY(dialoge->Meldungen.first().contains(QStringLiteral("\"%1\"").arg(datei)));
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("xGetippt\r"));
        QCOMPARE(RichEdit::Text(f->RichEdit2), QStringLiteral("Alte Vorlage\r"));
        QCOMPARE(f->FileName(), FOrdner.filePath(QStringLiteral("Dokument")));
        QCOMPARE(f->OriFileName(), FOrdner.filePath(QStringLiteral("Original")));
        QVERIFY(f->SpeichernUnterS());
        QVERIFY(f->RichEdit1->document()->isModified());
    }
};

QTEST_MAIN(TestTextDateienFenster)
#include "test_textdateien_fenster.moc"
