#include "BeendeterProzess.h"
#include "DateiGroessenGrenze.h"
#include "Testdateien.h"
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

namespace {
// The surroundings of a real program of its own: runtime, home, configuration and temporary
// folder, offscreen.
struct ProgrammOrdner {
    QTemporaryDir Laufzeit;
    QTemporaryDir Heim;
    QTemporaryDir Temp;
    QString Einstellungen() const { return Heim.filePath(QStringLiteral("config/Brevantolin/Brevantolin.ini")); }
    void Vorbereiten(QProcess& programm) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), Laufzeit.path());
        env.insert(QStringLiteral("HOME"), Heim.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), Heim.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("TMPDIR"), Temp.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programm.setProcessEnvironment(env);
    }
    // Once the program's socket answers; false when it ended before.
    bool Bereit(QProcess& programm) const
    {
        EinzelInstanz sonde(QStringLiteral("Brevantolin V1.31"), Laufzeit.path());
        return programm.waitForStarted()
               && QTest::qWaitFor([&] { return programm.state() != QProcess::Running || sonde.Senden("ping", 200); },
                                  20000)
               && programm.state() == QProcess::Running;
    }
    QStringList TempDateien() const
    {
        return QDir(Temp.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }
};
} // namespace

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

    void sperrdateiOhneProzessIstVerwaist_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("leer") << QByteArray();
        QTest::newRow("leere Zeilen") << QByteArray("\n\n\n");
        QTest::newRow("keine Zahl") << QByteArray("abc\nbrevantolin\nrechner\n");
        QTest::newRow("Null") << QByteArray("0\nbrevantolin\nrechner\n");
    }
    void sperrdateiOhneProzessIstVerwaist()
    {
        // An instance killed while it wrote its lock file: the next start takes the lock at
        // once. The lock of a running instance stays its own, whatever its file holds.
        QFETCH(QByteArray, inhalt);
        QTemporaryDir ordner;
        const QString sperre = ordner.filePath(QStringLiteral("x.lock"));
        DateiSchreiben(sperre, inhalt);
        EinzelInstanz erste(QStringLiteral("X"), ordner.path());
        QVERIFY(erste.ErsteInstanzWerden());
        QVERIFY(erste.Gesperrt());
        QSignalSpy vorne(&erste, &EinzelInstanz::NachVorne);

        DateiSchreiben(sperre, inhalt);
        EinzelInstanz zweite(QStringLiteral("X"), ordner.path());
        QVERIFY(!zweite.ErsteInstanzWerden());
        QVERIFY(!zweite.Gesperrt());
        QVERIFY(erste.Gesperrt());
        QVERIFY(zweite.Senden("front"));
        QVERIFY(vorne.wait(5000));
    }

    void neuerStartRaeumtAuf_data()
    {
        QTest::addColumn<bool>("getoetet");
        QTest::newRow("nach SIGKILL") << true;
        QTest::newRow("leere Sperrdatei") << false;
    }
    void neuerStartRaeumtAuf()
    {
        // What an instance that was killed left behind: its lock (with its process number, or
        // empty when it was killed while writing it), its socket and the protocol window's
        // scratch file. The next start runs, and its scratch file replaces the old one; the
        // scratch file of a process that still runs (this test) stays.
        QFETCH(bool, getoetet);
        ProgrammOrdner ordner;
        const QString lebend = QStringLiteral("BV1-%1-a1B2c3.TMP").arg(::getpid());
        DateiSchreiben(ordner.Temp.filePath(lebend), QByteArray());
        if (getoetet) {
            QProcess erste;
            ordner.Vorbereiten(erste);
            erste.start(QStringLiteral(BREVANTOLIN_PROGRAMM), {});
            QVERIFY(ordner.Bereit(erste));
            QTRY_COMPARE_WITH_TIMEOUT(ordner.TempDateien().size(), 2, 20000);
            QCOMPARE(::kill(pid_t(erste.processId()), SIGKILL), 0);
            QVERIFY(erste.waitForFinished(20000));
            QCOMPARE(erste.exitStatus(), QProcess::CrashExit);
        } else {
            DateiSchreiben(ordner.Laufzeit.filePath(QStringLiteral("brevantolin-v1.31.lock")), QByteArray());
            const pid_t beendet = BeendeterProzess();
            QVERIFY(beendet > 0);
            DateiSchreiben(ordner.Temp.filePath(QStringLiteral("BV1-%1-x9Y8z7.TMP").arg(beendet)), QByteArray());
        }
        const QStringList vorher = ordner.TempDateien();
        QCOMPARE(vorher.size(), 2);
        QVERIFY(vorher.contains(lebend));

        QProcess naechste;
        ordner.Vorbereiten(naechste);
        naechste.start(QStringLiteral(BREVANTOLIN_PROGRAMM), {});
        QVERIFY(ordner.Bereit(naechste));
        const auto neueDateien = [&] {
            QStringList neu = ordner.TempDateien();
            for (const QString& name : vorher)
                neu.removeAll(name);
            return neu;
        };
        QTRY_COMPARE_WITH_TIMEOUT(neueDateien().size(), 1, 20000);
        QStringList erwartet{lebend, neueDateien().first()};
        erwartet.sort();
        QCOMPARE(ordner.TempDateien(), erwartet);

        EinzelInstanz sonde(QStringLiteral("Brevantolin V1.31"), ordner.Laufzeit.path());
        QVERIFY(sonde.Senden("quit"));
        QVERIFY(naechste.waitForFinished(20000));
        QCOMPARE(naechste.exitStatus(), QProcess::NormalExit);
        QCOMPARE(naechste.exitCode(), 0);
        QCOMPARE(ordner.TempDateien(), QStringList{lebend});
    }

    void dateiGroessenGrenzeBeendetNicht()
    {
        // Under a file-size limit smaller than the settings file the settings cannot be saved
        // when the program ends: the save fails, the old file stays, and the program ends as
        // it should, with lock, socket and scratch file gone. The limit is set in the
        // program's process only; the signal that comes with it must not end the program.
        ProgrammOrdner ordner;
        QVERIFY(QDir().mkpath(QFileInfo(ordner.Einstellungen()).absolutePath()));
        const QByteArray alt = "[General]\nFilePath=/" + QByteArray(3000, 'o') + "/\n";
        DateiSchreiben(ordner.Einstellungen(), alt);
        QProcess programm;
        ordner.Vorbereiten(programm);
        DateiGroessenGrenzeImKind(programm, 2048);
        programm.start(QStringLiteral(BREVANTOLIN_PROGRAMM), {});
        QVERIFY(ordner.Bereit(programm));
        QTRY_COMPARE_WITH_TIMEOUT(ordner.TempDateien().size(), 1, 20000);

        QCOMPARE(::kill(pid_t(programm.processId()), SIGTERM), 0);
        QVERIFY(programm.waitForFinished(20000));
        QCOMPARE(programm.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programm.exitCode(), 0);
        QCOMPARE(DateiInhalt(ordner.Einstellungen()), alt);
        QCOMPARE(QDir(ordner.Laufzeit.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QCOMPARE(ordner.TempDateien(), QStringList());
    }
};

QTEST_MAIN(TestEinzelInstanz)
#include "test_einzelinstanz.moc"
