// The settings file in a configuration folder that cannot be written: it is overwritten in
// place, with its old content kept as an emergency copy until the new one is complete.
#include "AndererNutzer.h"
#include "EinstellungenTestwerte.h"
#include "shared/Formatieren.h"
#include "shared/Notkopien.h"
#include "shared/ResConst.h"
#include "writing/EinstellungenSpeicher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestEinstellungenAnOrtUndStelle : public QObject {
    Q_OBJECT

private slots:
    void speichernImGesperrtenOrdner_data()
    {
        QTest::addColumn<bool>("datenordnerGesperrt");
        QTest::newRow("Notkopie moeglich") << false;
        QTest::newRow("keine Notkopie moeglich") << true;
    }
    void speichernImGesperrtenOrdner()
    {
        // The file belongs to the other user, its folder to root, who alone may write it.
        QFETCH(bool, datenordnerGesperrt);
        if (::geteuid() != 0)
            QSKIP("no other user can be taken here");
        QTemporaryDir konfig;
        QVERIFY(konfig.isValid());
        QVERIFY(::chmod(QFile::encodeName(konfig.path()).constData(), 0755) == 0);
        const QString pfad = konfig.filePath(QStringLiteral("Brevantolin.ini"));
        QVERIFY(EinstellungenSchreiben(pfad, TEinstellungen()));
        QVERIFY(::chown(QFile::encodeName(pfad).constData(), AndererNutzerId, AndererNutzerId) == 0);
        const QByteArray vorher = [&] {
            QFile f(pfad);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();

        // Returns: whether it was saved, the message, the copies' folder and the copies left.
        const std::optional<QStringList> ergebnis = AlsAndererNutzerTexte([&] {
            if (datenordnerGesperrt)
                (void)::chmod(qgetenv("XDG_DATA_HOME").constData(), 0500);
            QString fehler;
            const bool ok = EinstellungenSchreiben(pfad, AndereEinstellungen(), &fehler);
            return QStringList{ok ? QStringLiteral("1") : QStringLiteral("0"), fehler, Notkopien::Ordner(),
                               Notkopien::Vorhandene().join(QLatin1Char(','))};
        });
        if (!ergebnis)
            QSKIP("no other user can be taken here");
        const QStringList& teile = *ergebnis;
        QCOMPARE(teile.size(), 4);
        QCOMPARE(teile[3], QString()); // no copy is left either way
        struct stat st { };
        QVERIFY(::stat(QFile::encodeName(pfad).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0600);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::ReadOnly));
        if (!datenordnerGesperrt) {
            QCOMPARE(teile[0], QStringLiteral("1"));
            QCOMPARE(f.readAll(), EinstellungenInhalt(AndereEinstellungen()));
            return;
        }
        QCOMPARE(teile[0], QStringLiteral("0"));
        QCOMPARE(teile[1],
                 QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.\n").arg(pfad)
                     + Formatieren::Format(ResConst::AlterInhaltText(ResConst::AlterInhalt::NichtGesichert), {teile[2]})
                     + QLatin1Char('\n') + ResConst::DateiGrundText(ResConst::DateiGrund::KeinZugriff));
        QCOMPARE(f.readAll(), vorher);
    }
};

QTEST_APPLESS_MAIN(TestEinstellungenAnOrtUndStelle)
#include "test_einstellungen_anortundstelle.moc"
