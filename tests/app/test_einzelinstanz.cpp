#include "app/EinzelInstanz.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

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

    void ersatzOrdnerNurWennEigen()
    {
        // Without a runtime folder the lock goes to a folder of our own in the temporary
        // folder, never to fixed names in the shared one; a folder that is not plainly ours
        // (open to others, or a link) is not used at all, and the program runs without the rule.
        QTemporaryDir tmp;
        const QByteArray altTmp = qgetenv("TMPDIR");
        const QByteArray altLaufzeit = qgetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        // A runtime folder that cannot be one: plain files stand in its place and in that of
        // Qt's own stand-in, "runtime-<user>" in the temporary folder.
        const QString keinOrdner = tmp.filePath(QStringLiteral("datei"));
        const passwd* benutzer = ::getpwuid(::geteuid());
        QVERIFY(benutzer);
        const QStringList gepflanzt = {QStringLiteral("datei"),
                                       QStringLiteral("runtime-") + QString::fromLocal8Bit(benutzer->pw_name)};
        for (const QString& name : gepflanzt)
            QVERIFY(QFile(tmp.filePath(name)).open(QIODevice::WriteOnly));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(keinOrdner));
        const QString eigener = tmp.filePath(QStringLiteral("brevantolin-%1").arg(::geteuid()));

        QCOMPARE(EinzelInstanz::StandardOrdner(), eigener);
        QCOMPARE(QFile::permissions(eigener) & 0x0077, QFileDevice::Permissions());
        {
            EinzelInstanz erste(QStringLiteral("X"));
            QVERIFY(erste.ErsteInstanzWerden());
            QVERIFY(erste.Gesperrt());
            QVERIFY(erste.SocketPfad().startsWith(eigener + QLatin1Char('/')));
            EinzelInstanz zweite(QStringLiteral("X"));
            QVERIFY(!zweite.ErsteInstanzWerden());
        }
        QCOMPARE(QDir(tmp.path()).entryList(QDir::Files, QDir::Name), gepflanzt);

        // Open to others: not used, nothing put into it.
        QVERIFY(QFile::setPermissions(eigener, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadOther | QFileDevice::WriteOther
                                                   | QFileDevice::ExeOther));
        QCOMPARE(EinzelInstanz::StandardOrdner(), QString());
        {
            EinzelInstanz erste(QStringLiteral("X"));
            QVERIFY(erste.ErsteInstanzWerden());
            QVERIFY(!erste.Gesperrt());
            QVERIFY(!erste.Senden("front", 100));
            QVERIFY(QDir(eigener).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
        }
        // A link, even to a folder of ours, may point anywhere.
        QVERIFY(QDir(eigener).removeRecursively());
        QVERIFY(QDir(tmp.path()).mkdir(QStringLiteral("ziel")));
        QVERIFY(QFile::link(tmp.filePath(QStringLiteral("ziel")), eigener));
        QCOMPARE(EinzelInstanz::StandardOrdner(), QString());

        qputenv("TMPDIR", altTmp);
        if (altLaufzeit.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", altLaufzeit);
    }

    void stummeVerbindungenWerdenGeschlossen_data()
    {
        QTest::addColumn<int>("leerlaufMs");
        QTest::addColumn<int>("peers");
        QTest::addColumn<int>("geschlossen");
        // Silent peers are closed after the idle time; meanwhile only a few stay open, those
        // beyond the limit are closed at once.
        QTest::newRow("nach der Leerlaufzeit") << 50 << 3 << 3;
        QTest::newRow("ueber der Hoechstzahl") << 600000 << EinzelInstanz::MaxVerbindungen + 2 << 2;
    }
    void stummeVerbindungenWerdenGeschlossen()
    {
        QFETCH(int, leerlaufMs);
        QFETCH(int, peers);
        QFETCH(int, geschlossen);
        QTemporaryDir ordner;
        EinzelInstanz erste(QStringLiteral("X"), ordner.path());
        QVERIFY(erste.ErsteInstanzWerden());
        erste.SetLeerlaufMs(leerlaufMs);
        QSignalSpy vorne(&erste, &EinzelInstanz::NachVorne);
        std::vector<std::unique_ptr<QLocalSocket>> stumm;
        for (int i = 0; i < peers; ++i) {
            stumm.push_back(std::make_unique<QLocalSocket>());
            stumm.back()->connectToServer(erste.SocketPfad());
            QVERIFY(stumm.back()->waitForConnected(1000));
        }
        const auto getrennt = [&] {
            return int(std::count_if(stumm.begin(), stumm.end(),
                                     [](const auto& s) { return s->state() == QLocalSocket::UnconnectedState; }));
        };
        QTRY_COMPARE(getrennt(), geschlossen);
        if (geschlossen == peers) {
            // All gone: a command goes through again.
            EinzelInstanz zweite(QStringLiteral("X"), ordner.path());
            QVERIFY(zweite.Senden("front"));
            QVERIFY(vorne.wait(5000));
        }
    }

    void achtStummeVerbindungenUndEinZweiterStart()
    {
        // Silent peers fill every place; a second start still reaches the first instance,
        // in place of the oldest silent peer.
        QTemporaryDir ordner;
        EinzelInstanz erste(QStringLiteral("X"), ordner.path());
        QVERIFY(erste.ErsteInstanzWerden());
        erste.SetLeerlaufMs(600000);
        QSignalSpy vorne(&erste, &EinzelInstanz::NachVorne);
        std::vector<std::unique_ptr<QLocalSocket>> stumm;
        for (int i = 0; i < EinzelInstanz::MaxVerbindungen; ++i) {
            stumm.push_back(std::make_unique<QLocalSocket>());
            stumm.back()->connectToServer(erste.SocketPfad());
            QVERIFY(stumm.back()->waitForConnected(1000));
        }
        EinzelInstanz zweite(QStringLiteral("X"), ordner.path());
        QVERIFY(!zweite.ErsteInstanzWerden());
        QVERIFY(zweite.Senden("front"));
        QVERIFY(vorne.wait(5000));
        QTRY_COMPARE(stumm.front()->state(), QLocalSocket::UnconnectedState);
        for (std::size_t i = 1; i < stumm.size(); ++i)
            QCOMPARE(stumm[i]->state(), QLocalSocket::ConnectedState);
    }

    void signalBeendetWieDateiBeenden_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalBeendetWieDateiBeenden()
    {
        // A logout or a kill: the settings are saved, the scratch file, lock and socket go.
        QFETCH(int, signal);
        QTemporaryDir laufzeit;
        QTemporaryDir heim;
        QTemporaryDir temp;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), laufzeit.path());
        env.insert(QStringLiteral("HOME"), heim.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("TMPDIR"), temp.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        const QString einstellungen = heim.filePath(QStringLiteral("config/Brevantolin/Brevantolin.ini"));

        QProcess programm;
        programm.setProcessEnvironment(env);
        programm.start(QStringLiteral(BREVANTOLIN_PROGRAMM), {});
        QVERIFY(programm.waitForStarted());
        EinzelInstanz sonde(QStringLiteral("Brevantolin V1.31"), laufzeit.path());
        QVERIFY(QTest::qWaitFor([&] { return sonde.Senden("ping", 200); }, 20000));
        const QDir laufzeitOrdner(laufzeit.path());
        const QDir tempOrdner(temp.path());
        const auto alles = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        // The socket answers as soon as Qt has moved it into place, before Qt removes the
        // private folder it was made in.
        QTRY_COMPARE_WITH_TIMEOUT(
            laufzeitOrdner.entryList(alles, QDir::Name),
            (QStringList{QStringLiteral("brevantolin-v1.31.lock"), QStringLiteral("brevantolin-v1.31.sock")}), 20000);
        // The socket answers before the windows are made; the protocol window's scratch file
        // comes with them.
        QTRY_COMPARE_WITH_TIMEOUT(tempOrdner.entryList({QStringLiteral("BV1*.TMP")}, QDir::Files).size(), 1, 20000);
        QVERIFY(!QFile::exists(einstellungen));

        QCOMPARE(::kill(pid_t(programm.processId()), signal), 0);
        QVERIFY(programm.waitForFinished(20000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);
        QCOMPARE(laufzeitOrdner.entryList(alles), QStringList());
        QCOMPARE(tempOrdner.entryList(alles), QStringList());
        QVERIFY(QFile::exists(einstellungen));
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

        // The protocol window's scratch file lives while the program runs; it comes with the
        // windows, after the socket answers.
        const QDir tempOrdner(temp.path());
        QTRY_COMPARE_WITH_TIMEOUT(tempOrdner.entryList({QStringLiteral("BV1*.TMP")}, QDir::Files).size(), 1, 20000);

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
