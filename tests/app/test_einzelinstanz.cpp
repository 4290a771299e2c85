#include "app/EinzelInstanz.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestEinzelInstanz : public QObject {
    Q_OBJECT
private slots:
    void zweiteInstanzHoltErsteNachVorne()
    {
        QTemporaryDir ordner;
        EinzelInstanz erste(QStringLiteral("Brevantolin V1.31"), ordner.path());
        QVERIFY(erste.ErsteInstanzWerden());
        QSignalSpy vorne(&erste, &EinzelInstanz::NachVorne);
        QSignalSpy beenden(&erste, &EinzelInstanz::ProgrammBeenden);

        EinzelInstanz zweite(QStringLiteral("Brevantolin V1.31"), ordner.path());
        QVERIFY(!zweite.ErsteInstanzWerden());
        // Unknown commands, an over-long line and a bare connection change nothing.
        QVERIFY(zweite.Senden("rm -rf /"));
        QVERIFY(zweite.Senden(QByteArray(5000, 'x')));
        QVERIFY(zweite.Senden("front"));
        QVERIFY(vorne.wait(5000));
        QCOMPARE(vorne.count(), 1);
        QCOMPARE(beenden.count(), 0);

        QVERIFY(zweite.Senden("quit"));
        QVERIFY(beenden.wait(5000));
        QCOMPARE(vorne.count(), 1);
    }

    void lockWirdNachDemEndeFrei()
    {
        QTemporaryDir ordner;
        {
            EinzelInstanz erste(QStringLiteral("X"), ordner.path());
            QVERIFY(erste.ErsteInstanzWerden());
        }
        EinzelInstanz naechste(QStringLiteral("X"), ordner.path());
        QVERIFY(naechste.ErsteInstanzWerden());
    }

    void ohneBenutzbarenOrdnerLaeuftDasProgrammTrotzdem()
    {
        EinzelInstanz instanz(QStringLiteral("X"), QStringLiteral("/nonexistent/brevantolin/runtime"));
        QVERIFY(instanz.ErsteInstanzWerden());
        QVERIFY(!instanz.Senden("front", 100));
    }

    void echtesProgrammZweimalGestartet()
    {
        QTemporaryDir ordner;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), ordner.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), ordner.path() + QStringLiteral("/config"));
        QTemporaryDir temp;
        env.insert(QStringLiteral("TMPDIR"), temp.path());

        QProcess erste;
        erste.setProcessEnvironment(env);
        erste.start(QStringLiteral(BREVANTOLIN_PROGRAMM), {});
        QVERIFY(erste.waitForStarted());

        EinzelInstanz sonde(QStringLiteral("Brevantolin V1.31"), ordner.path());
        // Ready once its socket answers; "ping" is not a command and is ignored.
        QVERIFY(QTest::qWaitFor([&] { return sonde.Senden("ping", 200); }, 20000));

        QProcess zweite;
        zweite.setProcessEnvironment(env);
        zweite.start(QStringLiteral(BREVANTOLIN_PROGRAMM), {});
        QVERIFY(zweite.waitForFinished(10000));
        QCOMPARE(zweite.exitStatus(), QProcess::NormalExit);
        QCOMPARE(zweite.exitCode(), 0);
        QCOMPARE(erste.state(), QProcess::Running);

        // The protocol window's scratch file lives while the program runs.
        const QDir tempOrdner(temp.path());
        QCOMPARE(tempOrdner.entryList({QStringLiteral("BV1*.TMP")}, QDir::Files).size(), 1);

        // "quit" ends the first one as File/Exit does (nothing typed, so no question). Its
        // windows are deleted on the way out and leave no file in the temporary folder.
        QVERIFY(sonde.Senden("quit"));
        QVERIFY(erste.waitForFinished(20000));
        QCOMPARE(erste.exitStatus(), QProcess::NormalExit);
        QCOMPARE(erste.exitCode(), 0);
        QCOMPARE(tempOrdner.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestEinzelInstanz)
#include "test_einzelinstanz.moc"
