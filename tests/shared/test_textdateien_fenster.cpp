// Text files as the correction window opens them: a UTF-8 template without a mark compared
// automatically against the typed text, and files that cannot be decoded or were cut refused
// with the file's name while the window keeps everything it had.
#include "Fakes.h"
#include "VergleichFixture.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "platform/rtf/Rtf.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

namespace {
// Builds the path at compile time from the test-data macro, a string literal, and at run time adds
// the file name under its textdateien folder.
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
        // Both paths lie in an empty temporary folder and are never created. WieVorher checks that
        // exactly these two names come back unchanged after a refused file.
        f->TextUebernehmen(text, FOrdner.filePath(QStringLiteral("Dokument")),
                           FOrdner.filePath(QStringLiteral("Original")), std::numeric_limits<int>::max());
        f->show();
        QApplication::setActiveWindow(f.get());
        // Waits for activation so that the focus set later and the simulated key clicks reach the
        // editors.
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }

    // After a refused file: both texts, both names and the unsaved state as they were before.
    void WieVorher()
    {
        // keyClicks types at the cursor before the handed-over text, which gives "xGetippt". Every
        // text read back through RichEdit::Text ends in a CR, as "Alte Vorlage\r" set without one
        // more shows.
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("xGetippt\r"));
        QCOMPARE(RichEdit::Text(f->RichEdit2), QStringLiteral("Alte Vorlage\r"));
        QCOMPARE(f->FileName(), FOrdner.filePath(QStringLiteral("Dokument")));
        QCOMPARE(f->OriFileName(), FOrdner.filePath(QStringLiteral("Original")));
        // Both checks together stand for "unsaved": the typed x has to keep the document modified
        // even after a failed open.
        QVERIFY(f->SpeichernUnterS());
        QVERIFY(f->RichEdit1->document()->isModified());
    }

private slots:
    // Fills the text constants once, before any test, since the window's messages are compared
    // word for word below.
    void initTestCase() { ResConst::TexteFuellen(); }
    // Each test function runs against its own fixture, built here and torn down in cleanup.
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    void utf8VorlageAutomatischVergleichen()
    {
        Uebergeben(QStringLiteral(u"Grüße für die Prüfung.\rDer Bär lauft über die Straße."));
        // The scripted open dialog hands back this file on the next open request.
        dialoge->OeffnenWahlen.enqueue(DateiWahl{Testdatei("vorlage-utf8-ohne-marke.txt"), 3});
        Kind<QAction>(*f, "MenuDateienVorlageOeffnen")->trigger();
        QVERIFY(dialoge->Meldungen.isEmpty());
        QCOMPARE(RichEdit::Text(f->RichEdit2),
                 QStringLiteral(u"Grüße für die Prüfung.\rDer Bär läuft über die Straße.\r"));
        f->RichEdit1->setFocus();
        // The typed "lauft" and the template "läuft" part after "l", so exactly one mark is
        // expected there, before "auft".
        Kind<QPushButton>(*f, "ButtonAutoBeg")->click();
        QCOMPARE(RichEdit::Text(f->RichEdit1),
                 QStringLiteral(u"Grüße für die Prüfung.\rDer Bär l%1%auft über die Straße.\r"));
    }

    void nichtDekodierbarAendertNichts_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("korrektur");
        // Two files that cannot be decoded, each opened once as correction and once as template,
        // give four rows.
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
        // Opening a correction takes one answer from this queue, which the RTF test checks by
        // finding the queue empty. In the template rows the answer stays unused.
        dialoge->Antworten.enqueue(Antwort::Nein);
        Kind<QAction>(*f, korrektur ? "MenuDateienKorrekturOeffnen" : "MenuDateienVorlageOeffnen")->trigger();
        QCOMPARE(dialoge->Meldungen.size(), 1);
        // The message names the file in double quotes, so the check also fails if some other path
        // is shown.
        QVERIFY(dialoge->Meldungen.first().contains(QStringLiteral("\"%1\"").arg(datei)));
        WieVorher();
    }

    void abgeschnittenesRtfAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("korrektur");
        QTest::addColumn<bool>("geladen");
        const QByteArray ganz = TextZuRtf(QStringLiteral(u"Hallo Welt, schöne Grüße"), nullptr);
        for (const bool korrektur : {true, false}) {
            const char* ziel = korrektur ? "als Korrektur" : "als Vorlage";
            QTest::addRow("ganz %s", ziel) << ganz << korrektur << true;
            // Text after the document's closing brace does not make the file incomplete; it still
            // loads as the whole text.
            QTest::addRow("Rest nach dem Ende %s", ziel) << ganz + "{\\b x" << korrektur << true;
            // As a failed save or copy leaves it: the document's last brace is missing.
            QTest::addRow("ohne letzte Klammer %s", ziel) << ganz.left(ganz.lastIndexOf('}')) << korrektur << false;
            // Cut inside an open bold group and directly after a hex escape, so two groups are
            // left open.
            QTest::addRow("mitten in einer Gruppe %s", ziel)
                << QByteArray("{\\rtf1\\ansi Hallo {\\b Welt, sch\\'f6") << korrektur << false;
        }
    }
    void abgeschnittenesRtfAendertNichts()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, korrektur);
        QFETCH(bool, geladen);
        QTemporaryDir ordner;
        const QString datei = ordner.filePath(QStringLiteral("Brief.rtf"));
        QFile schreiben(datei);
        QVERIFY(schreiben.open(QIODevice::WriteOnly));
        QCOMPARE(schreiben.write(rtf), rtf.size());
        schreiben.close();
        Uebergeben(QStringLiteral("Getippt"));
        RichEdit::TextSetzen(f->RichEdit2, QStringLiteral("Alte Vorlage\r"));
        QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        dialoge->OeffnenWahlen.enqueue(DateiWahl{datei, 2});
        if (korrektur)
            dialoge->Antworten.enqueue(Antwort::Nein);
        Kind<QAction>(*f, korrektur ? "MenuDateienKorrekturOeffnen" : "MenuDateienVorlageOeffnen")->trigger();
        // In both cases the queue is empty again: a correction uses up its one answer even when
        // the file is then refused.
        QVERIFY(dialoge->Antworten.isEmpty());
        if (geladen) {
            QVERIFY(dialoge->Meldungen.isEmpty());
            QCOMPARE(RichEdit::Text(korrektur ? f->RichEdit1 : f->RichEdit2),
                     QStringLiteral(u"Hallo Welt, schöne Grüße\r"));
            // The loaded file's name replaces only the name of the pane it went into; the other
            // name stays as it was.
            QCOMPARE(korrektur ? f->FileName() : f->OriFileName(), datei);
            return;
        }
        // Exactly one message, and its text is fixed: the file name in quotes, then the reason on
        // a new line.
        QCOMPARE(
            dialoge->Meldungen,
            QStringList{QStringLiteral(u"Die Datei \"%1\" kann nicht gelesen werden.\nDie Datei ist unvollständig.")
                            .arg(datei)});
        WieVorher();
    }
};

QTEST_MAIN(TestTextDateienFenster)
#include "test_textdateien_fenster.moc"
