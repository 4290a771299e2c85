// The sound implementation as the program ships it, in a process of its own: a sound file is
// played from a regular file only, and whatever stands under its name, the process ends.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class TestKlang : public QObject {
    Q_OBJECT
private slots:
    void klangNurAusRegulaererDatei_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<QByteArray>("ergebnis");
        QTest::newRow("wav-Datei") << QStringLiteral("datei") << QByteArray("geladen\n");
        // A named pipe has no writer: its loader would wait for ever, and the exit with it.
        QTest::newRow("benannte Pipe") << QStringLiteral("pipe") << QByteArray("kein Klang\n");
        QTest::newRow("Ordner") << QStringLiteral("ordner") << QByteArray("kein Klang\n");
        QTest::newRow("fehlt") << QStringLiteral("fehlt") << QByteArray("kein Klang\n");
    }
    void klangNurAusRegulaererDatei()
    {
        QFETCH(QString, art);
        QFETCH(QByteArray, ergebnis);
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("Stop.wav"));
        if (art == QLatin1String("datei"))
            QVERIFY(QFile::copy(QStringLiteral(BREVANTOLIN_KLAENGE "/Stop.wav"), pfad));
        else if (art == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        else if (art == QLatin1String("ordner"))
            QVERIFY(QDir(ordner.path()).mkdir(QStringLiteral("Stop.wav")));

        QProcess prozess;
        prozess.start(QStringLiteral(KLANG_ABSPIELEN), {pfad});
        QVERIFY(prozess.waitForStarted());
        const bool beendet = prozess.waitForFinished(30000);
        if (!beendet) {
            prozess.kill();
            prozess.waitForFinished();
        }
        QVERIFY2(beendet, "the process did not end");
        QCOMPARE(prozess.exitStatus(), QProcess::NormalExit);
        QCOMPARE(prozess.exitCode(), 0);
        QCOMPARE(prozess.readAllStandardOutput(), ergebnis);
    }
};

QTEST_GUILESS_MAIN(TestKlang)
#include "test_klang.moc"
