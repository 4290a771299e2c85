// Emergency copies: one file each, never over an earlier one, the user's alone, whole on disk,
// and only copies are removed.
#include "shared/Notkopien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

class TestNotkopien : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QDir(Notkopien::Ordner()).removeRecursively(); }

    void ordnerImDatenordner()
    {
        QVERIFY(Notkopien::Ordner().startsWith(qEnvironmentVariable("XDG_DATA_HOME", QDir::homePath())));
        QVERIFY(Notkopien::Ordner().endsWith(QStringLiteral("/Brevantolin/Notkopien")));
    }

    void nieUeberEineFruehere()
    {
        // The same proposal three times within one second: three files, each with its own bytes.
        QStringList pfade;
        for (const QByteArray inhalt : {QByteArray("eins"), QByteArray("zwei"), QByteArray()})
            pfade << Notkopien::Anlegen(QStringLiteral("/irgendwo/Dokument.RTF"), inhalt);
        QCOMPARE(pfade.size(), 3);
        QCOMPARE(QSet<QString>(pfade.cbegin(), pfade.cend()).size(), 3);
        QCOMPARE(Notkopien::Vorhandene(), [&] {
            QStringList s = pfade;
            s.sort();
            return s;
        }());
        // Nothing half-made stays beside them under a hidden name.
        QCOMPARE(QDir(Notkopien::Ordner()).entryList(QDir::Files | QDir::Hidden).size(), 3);
        const QByteArray erwartet[] = {"eins", "zwei", ""};
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(QFileInfo(pfade[i]).fileName().startsWith(QStringLiteral("Dokument ")), qPrintable(pfade[i]));
            QVERIFY(pfade[i].endsWith(QStringLiteral(".RTF")));
            QFile f(pfade[i]);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), erwartet[i]);
        }
    }

    void nurFuerDenNutzer()
    {
        const QString pfad = Notkopien::Anlegen(QStringLiteral("Protokoll.PRO"), "geheim");
        QVERIFY(!pfad.isEmpty());
        struct stat st { };
        QCOMPARE(::stat(QFile::encodeName(pfad).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0600));
        QCOMPARE(::stat(QFile::encodeName(Notkopien::Ordner()).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
    }

    void namenOhneTeile_data()
    {
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QString>("anfang");
        QTest::newRow("leer") << QString() << QStringLiteral("Text ");
        QTest::newRow("nur Ordner") << QStringLiteral("/tmp/") << QStringLiteral("Text ");
        QTest::newRow("versteckt") << QStringLiteral(".KOR") << QStringLiteral("Text ");
        QTest::newRow("ohne Endung") << QStringLiteral("Dokument") << QStringLiteral("Dokument ");
    }
    void namenOhneTeile()
    {
        QFETCH(QString, vorschlag);
        QFETCH(QString, anfang);
        const QString pfad = Notkopien::Anlegen(vorschlag, "x");
        QVERIFY(QFileInfo(pfad).fileName().startsWith(anfang));
        // A copy is never a hidden file: the next start would not see it.
        QCOMPARE(Notkopien::Vorhandene(), QStringList{pfad});
    }

    void fehlerLaesstNichtsZurueck()
    {
        // The data folder cannot be made: a file stands where its parent should be.
        const QString eltern = QFileInfo(Notkopien::Ordner()).absolutePath();
        QVERIFY(QDir().mkpath(QFileInfo(eltern).absolutePath()));
        QDir(eltern).removeRecursively();
        {
            QFile sperre(eltern);
            QVERIFY(sperre.open(QIODevice::WriteOnly));
        }
        QString fehler = QStringLiteral("unverändert");
        QCOMPARE(Notkopien::Anlegen(QStringLiteral("Dokument.RTF"), "x", &fehler), QString());
        QVERIFY(fehler != QStringLiteral("unverändert"));
        QVERIFY(Notkopien::Vorhandene().isEmpty());
        QVERIFY(QFile::remove(eltern));
    }

    void entferntNurKopien()
    {
        const QString kopie = Notkopien::Anlegen(QStringLiteral("Dokument.RTF"), "x");
        const QString fremd = QDir::temp().filePath(QStringLiteral("fremd.RTF"));
        {
            QFile f(fremd);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Notkopien::Entfernen(fremd);
        Notkopien::Entfernen(Notkopien::Ordner() + QStringLiteral("/../Notkopien/../x"));
        Notkopien::Entfernen(QString());
        QVERIFY(QFile::exists(fremd));
        Notkopien::Entfernen(kopie);
        QVERIFY(!QFile::exists(kopie));
        QVERIFY(QFile::remove(fremd));
    }

    void jedeKopieEinmalGemeldet()
    {
        QVERIFY(Notkopien::NichtGemeldete().isEmpty());
        Notkopien::AlsGemeldetMerken({});
        const QString a = Notkopien::Anlegen(QStringLiteral("Dokument.RTF"), "a");
        // A line break in a name must not split the record.
        const QString b = Notkopien::Anlegen(QStringLiteral("Zwei\nZeilen.KOR"), "b");
        QStringList beide{a, b};
        beide.sort();
        QCOMPARE(Notkopien::NichtGemeldete(), beide);

        Notkopien::AlsGemeldetMerken({b});
        QCOMPARE(Notkopien::NichtGemeldete(), QStringList{a});
        // The record is no copy.
        QCOMPARE(Notkopien::Vorhandene(), beide);

        // One made after the box was shown stays unnamed; one named and gone does not come back.
        Notkopien::AlsGemeldetMerken({a});
        const QString c = Notkopien::Anlegen(QStringLiteral("Protokoll.PRO"), "c");
        Notkopien::Entfernen(b);
        QCOMPARE(Notkopien::NichtGemeldete(), QStringList{c});
        Notkopien::AlsGemeldetMerken({c});
        QVERIFY(Notkopien::NichtGemeldete().isEmpty());
        QFile record(Notkopien::Ordner() + QStringLiteral("/.gemeldet"));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QCOMPARE(record.readAll().count('\n'), 2);
    }
};

QTEST_APPLESS_MAIN(TestNotkopien)
#include "test_notkopien.moc"
