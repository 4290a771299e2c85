// A signal to end reaches the running program in the middle of anything: the program ends as
// File/Exit does, but asks nothing, also from inside a modal window.
#include "Fakes.h"
#include "TestKonfig.h"
#include "app/Beendigungssignale.h"
#include "app/EinzelInstanz.h"
#include "app/Programmstart.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/Haupt.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <csignal>

class TestSignalende : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Programmstart::TexteVorbereiten(); }

    void signalImModalenFensterBeendetOhneFrage()
    {
        TestKonfigOrdner konfig;
        FakeDialoge dialoge;
        FakeKlang klang;
        FakeUhr uhr;
        QTemporaryDir laufzeit;
        EinzelInstanz instanz(QStringLiteral("X"), laufzeit.path());
        QVERIFY(instanz.ErsteInstanzWerden());
        Beendigungssignale signale;
        const Programmstart::ProgrammFenster fenster = Programmstart::FensterErzeugen(instanz);
        Programmstart::SignaleVerbinden(signale, fenster.Haupt());
        QVERIFY(!QFile::exists(EinstellungenDateiPfad()));
        // A typed text that is not saved: a normal exit would ask about it.
        auto* editor = Kind<QTextEdit>(*fenster.Haupt(), "RichEdit");
        editor->setPlainText(QStringLiteral("getippt"));
        editor->document()->setModified(true);

        bool modalZurueck = false;
        QTimer::singleShot(0, fenster.Haupt(), [&] {
            QTimer::singleShot(0, [] { std::raise(SIGTERM); });
            QDialog modal(fenster.Haupt());
            modal.exec();
            modalZurueck = true;
        });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(modalZurueck);
        QCOMPARE(dialoge.Fragen, QStringList());
        QCOMPARE(dialoge.Meldungen, QStringList());
        QVERIFY(QFile::exists(EinstellungenDateiPfad()));
    }
};

QTEST_MAIN(TestSignalende)
#include "test_signalende.moc"
