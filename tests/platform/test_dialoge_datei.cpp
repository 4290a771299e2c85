// The program's Qt file dialogs, shown offscreen and driven as a user drives them: the name a
// save dialog writes, its overwrite question, and icons that never read a file.
#include "Fakes.h"

#include "platform/Dialoge.h"
#include "protocol/Protokoll.h"

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

namespace {
// The save dialog of the protocol window: the type decides the format, not the name.
const QString ProtokollFilter =
    QStringLiteral("Protokoll (verschlüsselt) (*.PRO)|*.PRO|Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                   "Unicode-Textdokument (*.TXT)|*.TXT|");

// The overwrite question scripted: the names asked about and one answer for all.
class UeberschreibenSkript : public FakeDialoge {
public:
    QStringList Gefragt;
    bool Antwort = false;
    bool Ueberschreiben(QWidget*, const QString& dateiName) override
    {
        Gefragt << dateiName;
        return Antwort;
    }
};

void Anlegen(const QString& pfad, const QByteArray& inhalt = "x")
{
    QFile f(pfad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

QLineEdit* NamensFeld(const QFileDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
QComboBox* TypenListe(const QFileDialog& d) { return d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")); }

// Picks a file type the way the keyboard does, one entry at a time, each one activated.
void TypWaehlen(QFileDialog& d, int filterIndex)
{
    QComboBox* typen = TypenListe(d);
    while (typen->currentIndex() + 1 < filterIndex)
        QTest::keyClick(typen, Qt::Key_Down);
    while (typen->currentIndex() + 1 > filterIndex)
        QTest::keyClick(typen, Qt::Key_Up);
}

// The save dialog, shown on a folder whose list has been read.
std::unique_ptr<QFileDialog> SpeichernZeigen(const QString& ordner, int filterIndex, const QString& standardEndung)
{
    DateiDialogOptionen o;
    o.Titel = QStringLiteral("Speichern unter");
    o.Filter = ProtokollFilter;
    o.FilterIndex = filterIndex;
    o.StandardEndung = standardEndung;
    o.DateiName = ordner + QLatin1Char('/');
    std::unique_ptr<QFileDialog> d = Plattform::DateiDialog(nullptr, o, true);
    QSignalSpy geladen(d->findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded);
    d->show();
    if (geladen.isEmpty())
        geladen.wait();
    return d;
}
} // namespace

class TestDialogeDatei : public QObject {
    Q_OBJECT
private slots:
    // What is typed, the type picked, the files already there: the file written and the files
    // the overwrite question named.
    void speicherName_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<int>("typ");
        QTest::addColumn<QStringList>("vorhanden");
        QTest::addColumn<bool>("ueberschreiben");
        QTest::addColumn<QString>("datei"); // empty: the dialog stays open
        QTest::addColumn<QStringList>("gefragt");
        QTest::newRow("ohne endung: die des typs")
            << "lauf1-rtf" << 2 << QStringList{} << false << "lauf1-rtf.RTF" << QStringList{};
        QTest::newRow("gleichnamige datei ohne endung ist nicht gemeint")
            << "lauf1-rtf" << 2 << QStringList{"lauf1-rtf", "lauf1-rtf.PRO"} << false << "lauf1-rtf.RTF"
            << QStringList{};
        QTest::newRow("gefragt wird nach der geschriebenen datei")
            << "lauf1-rtf" << 2 << QStringList{"lauf1-rtf.RTF"} << false << "" << QStringList{"lauf1-rtf.RTF"};
        QTest::newRow("ja schreibt sie") << "lauf1-rtf" << 2 << QStringList{"lauf1-rtf.RTF"} << true << "lauf1-rtf.RTF"
                                         << QStringList{"lauf1-rtf.RTF"};
        QTest::newRow("endung wie getippt")
            << "bericht.txt" << 3 << QStringList{"bericht.txt"} << true << "bericht.txt" << QStringList{"bericht.txt"};
        QTest::newRow("fremde endung bleibt") << "lauf.1" << 1 << QStringList{} << false << "lauf.1" << QStringList{};
    }
    void speicherName()
    {
        QFETCH(QString, getippt);
        QFETCH(int, typ);
        QFETCH(QStringList, vorhanden);
        QFETCH(bool, ueberschreiben);
        QFETCH(QString, datei);
        QFETCH(QStringList, gefragt);
        QTemporaryDir ordner;
        for (const QString& name : vorhanden)
            Anlegen(ordner.filePath(name));
        UeberschreibenSkript skript;
        skript.Antwort = ueberschreiben;
        const std::unique_ptr<QFileDialog> d = SpeichernZeigen(ordner.path(), 1, QStringLiteral("PRO"));
        TypWaehlen(*d, typ);
        QTest::keyClicks(NamensFeld(*d), getippt);
        QTest::keyClick(NamensFeld(*d), Qt::Key_Return);
        QCOMPARE(skript.Gefragt, gefragt);
        if (datei.isEmpty()) {
            QVERIFY(d->isVisible());
            return;
        }
        QCOMPARE(d->result(), int(QDialog::Accepted));
        const DateiWahl wahl = Plattform::DateiDialogWahl(*d);
        QCOMPARE(wahl.DateiName, ordner.filePath(datei));
        QCOMPARE(wahl.FilterIndex, typ);
    }

    void typwechselBehaeltDieGetippteEndung()
    {
        QTemporaryDir ordner;
        FakeDialoge skript;
        const std::unique_ptr<QFileDialog> d = SpeichernZeigen(ordner.path(), 2, QStringLiteral("PRO"));
        QTest::keyClicks(NamensFeld(*d), QStringLiteral("bericht.txt"));
        TypWaehlen(*d, 3); // Textdokument: the same extension in capitals
        QCOMPARE(NamensFeld(*d)->text(), QStringLiteral("bericht.txt"));
        TypWaehlen(*d, 4);
        QCOMPARE(NamensFeld(*d)->text(), QStringLiteral("bericht.txt"));
        TypWaehlen(*d, 1); // another extension becomes the type's, as before
        QCOMPARE(NamensFeld(*d)->text(), QStringLiteral("bericht.PRO"));
        QTest::keyClick(NamensFeld(*d), Qt::Key_Return);
        QCOMPARE(Plattform::DateiDialogWahl(*d).DateiName, ordner.filePath(QStringLiteral("bericht.PRO")));
    }

    // The protocol window's save as through the real dialog: a name typed without an
    // extension, "Rich Text Format" chosen, gives an RTF file with that extension.
    void fensterSpeichertUnterDemNamenDesTyps()
    {
        QTemporaryDir ordner;
        TProtokollForm f;
        f.LaufUebernehmen(ordner.filePath(QStringLiteral("Protokoll")),
                          {QStringLiteral("\"a-b\" 120"), QStringLiteral("\"b-c\" 95")},
                          {QStringLiteral("Datum: Mo, 5. Juni 2023")});
        bool bedient = false;
        QTimer::singleShot(0, &f, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            bedient = true;
            TypWaehlen(*d, 2);
            // Over the name proposed.
            QTest::keyClick(NamensFeld(*d), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(NamensFeld(*d), QStringLiteral("lauf1-rtf"));
            QTest::keyClick(NamensFeld(*d), Qt::Key_Return);
            if (d->isVisible())
                d->reject();
        });
        Kind<QAction>(f, "MenuProtokolldateiSpeichernUnter")->trigger();
        QVERIFY(bedient);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("lauf1-rtf.RTF")});
        QFile rtf(ordner.filePath(QStringLiteral("lauf1-rtf.RTF")));
        QVERIFY(rtf.open(QIODevice::ReadOnly));
        QVERIFY(rtf.readAll().startsWith("{\\rtf"));
        QCOMPARE(f.FileName(), ordner.filePath(QStringLiteral("lauf1-rtf.RTF")));
    }

    // Type names and icons come from the name: a file is never opened to guess them.
    void symboleNurNachDemNamen()
    {
        QTemporaryDir ordner;
        const QByteArray png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
        const QString bild = ordner.filePath(QStringLiteral("bild"));
        Anlegen(bild, png);
        Anlegen(ordner.filePath(QStringLiteral("brief.txt")), png);
        // A named pipe: reading it waits for a writer that never comes.
        QCOMPARE(mkfifo(QFile::encodeName(ordner.filePath(QStringLiteral("rohr"))).constData(), 0600), 0);
        const QMimeDatabase typen;
        // Only a guess from the content would call the file without an extension an image.
        QVERIFY(typen.mimeTypeForFile(bild, QMimeDatabase::MatchContent).name() == QStringLiteral("image/png"));

        for (const bool speichern : {false, true}) {
            DateiDialogOptionen o;
            o.Filter = QStringLiteral("Alle Dateien (*.*)|*.*|");
            o.DateiName = ordner.path() + QLatin1Char('/');
            const std::unique_ptr<QFileDialog> d = Plattform::DateiDialog(nullptr, o, speichern);
            QAbstractFileIconProvider* symbole = d->iconProvider();
            QVERIFY(symbole);
            QCOMPARE(symbole->type(QFileInfo(bild)),
                     typen.mimeTypeForFile(bild, QMimeDatabase::MatchExtension).comment());
            QCOMPARE(symbole->type(QFileInfo(ordner.filePath(QStringLiteral("brief.txt")))),
                     typen.mimeTypeForName(QStringLiteral("text/plain")).comment());
            QVERIFY(symbole->options() & QAbstractFileIconProvider::DontUseCustomDirectoryIcons);
            // The list of the folder with the pipe is read and the dialog closes.
            QSignalSpy geladen(d->findChild<QFileSystemModel*>(), &QFileSystemModel::directoryLoaded);
            d->show();
            QVERIFY(!geladen.isEmpty() || geladen.wait());
            d->reject();
        }
    }
};

QTEST_MAIN(TestDialogeDatei)
#include "test_dialoge_datei.moc"
