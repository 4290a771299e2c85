// The program's Qt file dialogs, shown offscreen and driven as a user drives them: the name a
// save dialog writes, its overwrite question, and icons that never read a file.
#include "Fakes.h"

#include "platform/Dialoge.h"
#include "protocol/Protokoll.h"

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScopeGuard>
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

// How a save dialog is accepted: Return in the name field, a click on its button, or a double
// click on a file of the list.
enum class Annahme { Eingabe, Klick, Doppelklick };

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

// Accepts the dialog as a user does: the button takes the focus from the name field when it is
// pressed, a double click first picks the file in the list.
void Annehmen(QFileDialog& d, Annahme weg, const QString& eintrag)
{
    if (weg == Annahme::Eingabe) {
        QVERIFY(NamensFeld(d)->hasFocus());
        QTest::keyClick(NamensFeld(d), Qt::Key_Return);
    } else if (weg == Annahme::Klick) {
        QPushButton* speichern =
            d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Save);
        QVERIFY(speichern);
        QTest::mouseClick(speichern, Qt::LeftButton);
    } else {
        // The list as shown: names only, or names with details (Qt's default).
        QAbstractItemView* liste = d.findChild<QListView*>(QStringLiteral("listView"));
        if (!liste->isVisible())
            liste = d.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
        const QModelIndex index = d.findChild<QFileSystemModel*>()->index(d.directory().filePath(eintrag));
        QVERIFY(liste->isVisible() && index.isValid());
        const QPoint mitte = liste->visualRect(index).center();
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, mitte);
        QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, mitte);
    }
}
} // namespace

Q_DECLARE_METATYPE(Annahme)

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
        QTest::addColumn<QString>("datei");       // empty: the dialog stays open
        QTest::addColumn<QStringList>("gefragt"); // in the folder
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
        for (QString& name : gefragt)
            name = ordner.filePath(name);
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

    // The file written and asked about is the one the name field means, resolved against the
    // dialog's folder "ordner" beside "anderer", however the dialog is accepted. "%1" stands
    // for the folder of both, which is also the home folder.
    void speicherOrt_data()
    {
        QTest::addColumn<Annahme>("weg");
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("eintrag"); // double-clicked in the list
        QTest::addColumn<int>("typ");
        QTest::addColumn<QStringList>("vorhanden"); // with a "/" at the end: a folder
        QTest::addColumn<QString>("datei");         // a folder: the dialog opens it
        struct Fall {
            const char* name;
            QString getippt;
            int typ;
            QStringList vorhanden;
            QString datei;
        };
        const QList<Fall> faelle{
            {"absoluter pfad", "%1/anderer/ziel", 1, {"anderer/ziel.PRO"}, "anderer/ziel.PRO"},
            {"absoluter pfad, gleichnamige datei im ordner",
             "%1/anderer/ziel",
             1,
             {"anderer/ziel.PRO", "ordner/ziel.PRO"},
             "anderer/ziel.PRO"},
            {"absoluter pfad, neue datei", "%1/anderer/ziel", 1, {"ordner/ziel.PRO"}, "anderer/ziel.PRO"},
            {"absoluter pfad mit endung", "%1/anderer/ziel.pro", 1, {"anderer/ziel.pro"}, "anderer/ziel.pro"},
            {"unterordner", "unter/ziel", 2, {"ordner/unter/ziel.RTF", "ordner/ziel.RTF"}, "ordner/unter/ziel.RTF"},
            {"unterordner, neue datei", "unter/ziel", 2, {"ordner/ziel.RTF"}, "ordner/unter/ziel.RTF"},
            {"heimordner", "~/anderer/ziel", 1, {"anderer/ziel.PRO", "ordner/ziel.PRO"}, "anderer/ziel.PRO"},
            {"name ohne endung", "ziel", 1, {"ordner/ziel.PRO", "anderer/ziel.PRO"}, "ordner/ziel.PRO"},
            {"name mit endung", "ziel.pro", 1, {"ordner/ziel.pro"}, "ordner/ziel.pro"},
            {"anfuehrungszeichen im namen", "zi\"el", 1, {"ordner/zi\"el.PRO"}, "ordner/zi\"el.PRO"},
            {"ordner wird geoeffnet", "unter", 1, {"ordner/unter.PRO"}, "ordner/unter"},
            {"ordner mit der endung des typs", "mappe", 1, {"ordner/mappe.PRO/"}, "ordner/mappe.PRO"},
        };
        for (const Annahme weg : {Annahme::Eingabe, Annahme::Klick})
            for (const Fall& f : faelle)
                QTest::addRow("%s: %s", weg == Annahme::Eingabe ? "eingabe" : "klick", f.name)
                    << weg << f.getippt << QString() << f.typ << f.vorhanden << f.datei;
        QTest::newRow("doppelklick") << Annahme::Doppelklick << QString() << "ziel.PRO" << 1
                                     << QStringList{"ordner/ziel.PRO", "anderer/ziel.PRO"} << "ordner/ziel.PRO";
        QTest::newRow("doppelklick nach getipptem pfad")
            << Annahme::Doppelklick << "%1/anderer/ziel"
            << "ziel.pro" << 1 << QStringList{"ordner/ziel.pro", "anderer/ziel.PRO"} << "ordner/ziel.pro";
    }
    void speicherOrt()
    {
        QFETCH(Annahme, weg);
        QFETCH(QString, getippt);
        QFETCH(QString, eintrag);
        QFETCH(int, typ);
        QFETCH(QStringList, vorhanden);
        QFETCH(QString, datei);
        QTemporaryDir wurzel;
        const QByteArray heim = qgetenv("HOME");
        const auto heimZurueck = qScopeGuard([&] { qputenv("HOME", heim); });
        qputenv("HOME", QFile::encodeName(wurzel.path()));
        for (const char* ordner : {"ordner/unter", "anderer"})
            QVERIFY(QDir(wurzel.path()).mkpath(QLatin1String(ordner)));
        for (const QString& name : vorhanden) {
            if (name.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(wurzel.path()).mkpath(name));
            else
                Anlegen(wurzel.filePath(name));
        }
        UeberschreibenSkript skript;
        skript.Antwort = true;
        const std::unique_ptr<QFileDialog> d =
            SpeichernZeigen(wurzel.filePath(QStringLiteral("ordner")), 1, QStringLiteral("PRO"));
        d->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        TypWaehlen(*d, typ);
        NamensFeld(*d)->setFocus();
        QTest::keyClicks(NamensFeld(*d), QString(getippt).replace(QStringLiteral("%1"), wurzel.path()));
        Annehmen(*d, weg, eintrag);
        if (QFileInfo(wurzel.filePath(datei)).isDir()) {
            QVERIFY(d->isVisible());
            QCOMPARE(d->directory(), QDir(wurzel.filePath(datei)));
            QVERIFY(skript.Gefragt.isEmpty());
            return;
        }
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(Plattform::DateiDialogWahl(*d).DateiName, wurzel.filePath(datei));
        QCOMPARE(skript.Gefragt, vorhanden.contains(datei) ? QStringList{wurzel.filePath(datei)} : QStringList{});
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
