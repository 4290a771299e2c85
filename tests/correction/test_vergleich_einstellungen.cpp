// The settings menu of the correction window offscreen: ".SET" files through the scripted
// file dialogs, the input boxes, the reset question and the error-percent dialog.
#include "Fakes.h"
#include "VergleichFixture.h"
#include "Testdateien.h"
#include "ScreenReaderFakes.h"
#include "correction/Einstellungsdatei.h"
#include "correction/FpAbfragen.h"
#include "correction/Vergleich.h"
#include "platform/Befehl.h"
#include "screenreader/DispatchSRD.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A limit as the dialog's edit shows it: two decimals with the program's separator.
QString Angezeigt(int hundertstel)
{
    // Builds the text from hundredths: 85 gives 0, the separator and 85; 5 gives 0, the separator
    // and 05, because the remainder is zero-padded to two digits; 9995 gives 99, the separator and
    // 95.
    return QStringLiteral("%1%2%3")
        .arg(hundertstel / 100)
        .arg(Formatieren::Dezimaltrenner())
        .arg(hundertstel % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

// Drives the settings menu items on *f, which the fixture builds anew for each test. The temporary
// folder ordner holds every .SET file that the tests write, load and save.
class TestVergleichEinstellungen : public QObject, VergleichFixture {
    Q_OBJECT

    QTemporaryDir ordner;

    // Looks up the QAction child of *f by object name, through the fixture's Kind.
    QAction* item(const char* name) const { return Kind<QAction>(*f, name); }
    // Reads the five settings in the order that every expected list below uses. The error-percent
    // limit comes last, converted to hundredths, so a limit of 0.80 reads as 80.
    QList<int> werte() const
    {
        return {f->NettoanschlagsUntergrenze(), f->Fehler1Zeichenabzug(), f->Fehler2Zeichenabzug(),
                f->Fehler3Zeichenabzug(), Auswertungsgrenzen::FpOberZuHundertstel(f->FehlerprozentObergrenze())};
    }
    // The choice must be queued before the trigger, because the scripted open dialog takes it from
    // the queue while the triggered action runs.
    void laden(const QString& datei)
    {
        dialoge->OeffnenWahlen.enqueue(DateiWahl{datei, 1});
        item("MenuEinstLaden")->trigger();
    }
    // Same ordering as laden, for the "save as" item and the scripted save dialog.
    void speichern(const QString& datei)
    {
        dialoge->SpeichernWahlen.enqueue(DateiWahl{datei, 1});
        item("MenuEinstSpeichernUnter")->trigger();
    }
    // Scripts the error-percent dialog: checks what it shows, then runs the step.
    void fpDialog(std::function<int(TFehlerprozentAbfragenForm&)> schritt)
    {
        // Queued before the menu item is triggered. If the modal dialog that opens is not the
        // error-percent form, the step answers Rejected without running, so a wrong dialog can
        // never accept a value.
        dialoge->ModalSchritte.enqueue([schritt](QDialog& d) {
            auto* fp = qobject_cast<TFehlerprozentAbfragenForm*>(&d);
            return fp ? schritt(*fp) : int(QDialog::Rejected);
        });
    }
    // Both helpers find the dialog's controls by object name and return null when no child has
    // that name.
    static QLineEdit* edit(QDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("Edit")); }
    static QSpinBox* upDown(QDialog& d) { return d.findChild<QSpinBox*>(QStringLiteral("UpDown")); }

private slots:
    // Fills the resource texts once, before the first test; the titles, captions and questions
    // compared below are these texts.
    void initTestCase() { ResConst::TexteFuellen(); }
    // A fresh fixture per test means the dialog queues and recorded calls start empty, which is
    // why tests can compare exact message counts.
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    // The defaults 160, 25, 10, 0, 80 appear wherever a key is missing or unusable. Keys in a
    // section other than Options are ignored. In the second row, FpOber=3 rises to the lowest
    // position 5 and NettoUnter=-5 becomes 0. Values beyond the range of int fall back to the
    // defaults. The fourth row has bare LF line ends, which are read as well.
    void ladenSetztWerte_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QList<int>>("erwartet");
        QTest::newRow("ohne Abschnitt") << QByteArray("[Andere]\r\nNettoUnter=5\r\n") << QList<int>{160, 25, 10, 0, 80};
        QTest::newRow("FpOber 3, NettoUnter -5")
            << QByteArray("[Options]\r\nFpOber=3\r\nNettoUnter=-5\r\n") << QList<int>{0, 25, 10, 0, 5};
        QTest::newRow("alle") << QByteArray("[Options]\r\nNettoUnter=200\r\nF1Zeichenabzug=30\r\nF2Zeichenabzug=12\r\n"
                                            "F3Zeichenabzug=2\r\nFpOber=105\r\n")
                              << QList<int>{200, 30, 12, 2, 105};
        QTest::newRow("riesige Zahlen") << QByteArray("[Options]\nNettoUnter=4294967296\nFpOber=99999999999999\n")
                                        << QList<int>{160, 25, 10, 0, 80};
    }
    void ladenSetztWerte()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(QList<int>, erwartet);
        // Setting values that differ from the defaults first shows that loading replaces missing
        // keys with defaults rather than keeping the current values.
        f->SetNettoanschlagsUntergrenze(1);
        f->SetFehlerZeichenabzug(3, 9);
        const QString datei = ordner.filePath(QStringLiteral("test.SET"));
        DateiSchreiben(datei, inhalt);
        laden(datei);
        QCOMPARE(werte(), erwartet);
        QVERIFY(dialoge->Meldungen.isEmpty());
        const DateiDialogOptionen& o = dialoge->OeffnenAufrufe.constLast();
        QCOMPARE(o.Titel, QStringLiteral("Einstellungen laden"));
        QCOMPARE(o.Filter, QStringLiteral("Einstellungen (*.SET)|*.SET|Alle Dateien (*.*)|*.*|"));
        QCOMPARE(o.StandardEndung, QStringLiteral("SET"));
        // The menu captions follow.
        QVERIFY(item("MenuEinstNettoUnter")->text().endsWith(QString::number(erwartet.at(0)) + QStringLiteral("...")));
    }

    // A file that cannot be read shows its error and changes nothing.
    void ladenFehlerAendertNichts()
    {
        const QList<int> vorher = werte();
        const QString gross = ordner.filePath(QStringLiteral("gross.SET"));
        // A valid header followed by 10 MiB of NUL bytes; the load reports an error and does not
        // apply NettoUnter=1.
        DateiSchreiben(gross, QByteArray("[Options]\r\nNettoUnter=1\r\n") + QByteArray(10 * 1024 * 1024, '\0'));
        laden(gross);
        laden(ordner.filePath(QStringLiteral("fehlt.SET")));
        QCOMPARE(dialoge->Meldungen.size(), 2);
        QVERIFY(dialoge->Meldungen.at(0).contains(QStringLiteral("gross.SET")));
        QCOMPARE(dialoge->MeldungsArten, QList<MeldungsArt>(2, MeldungsArt::Fehler));
        QCOMPARE(werte(), vorher);
        // An empty choice stands for cancelling the open dialog; the values stay as they were.
        dialoge->OeffnenWahlen.enqueue(std::nullopt);
        item("MenuEinstLaden")->trigger();
        QCOMPARE(werte(), vorher);
    }

    // Saving into an existing file keeps its comment line, the unknown key Notiz and the later
    // section, and updates FpOber in place. Keys that are missing are appended at the end of the
    // Options section, before [Sonst]. The limit 1.05 is written as 105 hundredths, and F1 keeps
    // its default of 25.
    void speichernBehaeltAnderes()
    {
        const QString datei = ordner.filePath(QStringLiteral("eigen.SET"));
        DateiSchreiben(datei, "; Pruefung Mai\r\n[Options]\r\nFpOber=80\r\nNotiz=x\r\n[Sonst]\r\nA=1\r\n");
        f->SetNettoanschlagsUntergrenze(150);
        f->SetFehlerZeichenabzug(2, 7);
        f->SetFehlerprozentObergrenze(1.05L);
        speichern(datei);
        QVERIFY(dialoge->Meldungen.isEmpty());
        QCOMPARE(DateiInhalt(datei),
                 QByteArray("; Pruefung Mai\r\n[Options]\r\nFpOber=105\r\nNotiz=x\r\nNettoUnter=150\r\n"
                            "F1Zeichenabzug=25\r\nF2Zeichenabzug=7\r\nF3Zeichenabzug=0\r\n[Sonst]\r\nA=1\r\n"));
        const DateiDialogOptionen& o = dialoge->SpeichernAufrufe.constLast();
        QCOMPARE(o.Titel, QStringLiteral("Einstellungen speichern unter"));
        // Unlike the load dialog, the save filter has no "all files" entry.
        QCOMPARE(o.Filter, QStringLiteral("Einstellungen (*.SET)|*.SET|"));

        // A failed write is shown, not swallowed.
        speichern(ordner.filePath(QStringLiteral("kein/Ordner.SET")));
        // The folder kein does not exist, so the write fails. Exactly one message appears, because
        // the earlier save showed none.
        QCOMPARE(dialoge->Meldungen.size(), 1);
        QCOMPARE(dialoge->MeldungsArten, QList<MeldungsArt>{MeldungsArt::Fehler});
    }

    // Both dialogs open in "sets" beside the program when that folder exists; it is never made.
    void ordnerSets()
    {
        // The test asserts that the folder is never created, so an existing folder would make that
        // check meaningless; the test skips instead.
        const QString sets = QCoreApplication::applicationDirPath() + QStringLiteral("/sets");
        if (QFileInfo::exists(sets))
            QSKIP("a folder sets lies beside the test program");
        speichern(ordner.filePath(QStringLiteral("a.SET")));
        // Without the folder, the suggested name is the bare file name. With it, the save dialog
        // gets the full path and the open dialog gets the folder with a trailing slash.
        QCOMPARE(dialoge->SpeichernAufrufe.constLast().DateiName, QStringLiteral("Einstellungen.SET"));
        QVERIFY(!QFileInfo::exists(sets));
        QVERIFY(QDir().mkdir(sets));
        // The guard removes the folder even when a failing QCOMPARE returns early from the test.
        const auto weg = qScopeGuard([sets] { QDir().rmdir(sets); });
        speichern(ordner.filePath(QStringLiteral("a.SET")));
        laden(ordner.filePath(QStringLiteral("a.SET")));
        QCOMPARE(dialoge->SpeichernAufrufe.constLast().DateiName, sets + QStringLiteral("/Einstellungen.SET"));
        QCOMPARE(dialoge->OeffnenAufrufe.constLast().DateiName, sets + QStringLiteral("/"));
    }

    // The expected 123 shows that only the first three characters of 1234 are taken. 12a gives 0,
    // not 12. Cancel keeps 5000, the value set in the test body.
    void eingabeboxen_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<std::optional<QString>>("antwort");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QList<int>>("erwartet");
        const QString netto = QStringLiteral("Nettoanschlags-Untergrenze pro Minute");
        const QString abzug2 = QString::fromUtf8("Abzug von Anschlägen bei Fehlermarke 2");
        QTest::newRow("1234 gibt 123") << "MenuEinstNettoUnter" << std::optional<QString>(QStringLiteral("1234"))
                                       << netto << QList<int>{123, 25, 10, 0, 80};
        QTest::newRow("12 und Buchstabe gibt 0")
            << "MenuEinstNettoUnter" << std::optional<QString>(QStringLiteral("12a")) << netto
            << QList<int>{0, 25, 10, 0, 80};
        QTest::newRow("Abbrechen aendert nichts")
            << "MenuEinstNettoUnter" << std::optional<QString>() << netto << QList<int>{5000, 25, 10, 0, 80};
        QTest::newRow("Abzug 2") << "MenuEinstF2Zeichenabzug" << std::optional<QString>(QStringLiteral("7")) << abzug2
                                 << QList<int>{5000, 25, 7, 0, 80};
        QTest::newRow("Abzug 2 Abbrechen")
            << "MenuEinstF2Zeichenabzug" << std::optional<QString>() << abzug2 << QList<int>{5000, 25, 10, 0, 80};
    }
    void eingabeboxen()
    {
        QFETCH(QString, item);
        QFETCH(std::optional<QString>, antwort);
        QFETCH(QString, titel);
        QFETCH(QList<int>, erwartet);
        f->SetNettoanschlagsUntergrenze(5000); // possible from a file or the settings
        dialoge->Eingaben.enqueue(antwort);
        // The item name is converted to Latin-1 because the helper takes a const char*. this-> is
        // needed because the fetched local named item hides the member function.
        this->item(item.toLatin1().constData())->trigger();
        // Exactly one input box opens, with this title.
        QCOMPARE(dialoge->EingabeTitel, QStringList{titel});
        QCOMPARE(werte(), erwartet);
    }

    // With No, the values set just before stay, and the limit 2.5 reads as 250. With Yes, every
    // value returns to its default. The same question is asked both times.
    void zuruecksetzen()
    {
        f->SetNettoanschlagsUntergrenze(1);
        f->SetFehlerprozentObergrenze(2.5L);
        f->SetFehlerZeichenabzug(1, 3);
        dialoge->Antworten.enqueue(Antwort::Nein);
        item("menuEinstZuruecksetzen")->trigger();
        QCOMPARE(werte(), (QList<int>{1, 3, 10, 0, 250}));
        dialoge->Antworten.enqueue(Antwort::Ja);
        item("menuEinstZuruecksetzen")->trigger();
        QCOMPARE(werte(), (QList<int>{160, 25, 10, 0, 80}));
        QCOMPARE(dialoge->Fragen, QStringList(2, QString::fromUtf8("Sollen alle Einstellungen zurückgesetzt werden?")));
    }

    // The dialog shows the limit, steps by 5 hundredths within 0.05 and 99.95, and only OK
    // takes the value over.
    void fehlerprozentDialog()
    {
        // The fake window search reports JAWS as running and the fake JAWS exists before the
        // screen reader is loaded, so the dialog's speech is recorded in jaws->Gesprochen.
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        FakeJaws jaws;
        ScreenReader().Load();
        QStringList gesehen;
        fpDialog([&gesehen](TFehlerprozentAbfragenForm& d) {
            d.show();
            gesehen << d.windowTitle() << d.findChild<QLabel*>(QStringLiteral("LabelTitel"))->text()
                    << d.findChild<QLabel*>(QStringLiteral("LabelEdit"))->text()
                    << d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->text()
                    << d.findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen"))->text() << edit(d)->text()
                    << (edit(d)->isReadOnly() ? QStringLiteral("nur lesen") : QStringLiteral("beschreibbar"));
            // The edit is read-only, so only the up-down changes the value; one step up moves from
            // 80 to 85 hundredths.
            QTest::keyClick(upDown(d), Qt::Key_Up);
            gesehen << edit(d)->text();
            return int(QDialog::Accepted);
        });
        item("MenuEinstFpOber")->trigger();
        QCOMPARE(gesehen, (QStringList{QStringLiteral("Fehlerprozent-Obergrenze eingeben"),
                                       QString::fromUtf8("Wählen Sie die Fehlerprozent-Obergrenze"),
                                       QStringLiteral("&Fehlerprozent-Obergrenze:"), QStringLiteral("O&K"),
                                       QStringLiteral("&Abbrechen"), Angezeigt(80), QStringLiteral("nur lesen"),
                                       Angezeigt(85)}));
        QCOMPARE(werte().constLast(), 85);
        QVERIFY(!jaws->Gesprochen.isEmpty());
        // The last thing spoken is the edit label without its ampersand.
        QCOMPARE(jaws->Gesprochen.constLast(), QStringLiteral("Fehlerprozent-Obergrenze:"));

        // A step followed by Rejected leaves the stored limit at 85.
        fpDialog([](TFehlerprozentAbfragenForm& d) {
            QTest::keyClick(upDown(d), Qt::Key_Up);
            return int(QDialog::Rejected);
        });
        item("MenuEinstFpOber")->trigger();
        QCOMPARE(werte().constLast(), 85);

        // The lowest and highest positions reachable.
        f->SetFehlerprozentObergrenze(0.05L);
        gesehen.clear();
        // At 5, Down stays at 5. Setting 500 shows 99.95, and Up at that highest position stays
        // there; Accepted then stores 9995.
        fpDialog([&gesehen](TFehlerprozentAbfragenForm& d) {
            QTest::keyClick(upDown(d), Qt::Key_Down);
            gesehen << edit(d)->text();
            d.SetFehlerprozentObergrenze(500.0L);
            gesehen << edit(d)->text();
            QTest::keyClick(upDown(d), Qt::Key_Up);
            gesehen << edit(d)->text();
            return int(QDialog::Accepted);
        });
        item("MenuEinstFpOber")->trigger();
        QCOMPARE(gesehen, (QStringList{Angezeigt(5), Angezeigt(9995), Angezeigt(9995)}));
        QCOMPARE(werte().constLast(), 9995);
    }

    // A screen reader reads the limit the edit shows as the up-down's value and text, also
    // after a step and after it sets the value itself.
    void fehlerprozentFuerBildschirmleser_data()
    {
        // A key of 0 means no key press. Starting from 105, Down lands on 100, one step of 5.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("danach");
        QTest::newRow("0,80") << 80 << 0 << 80;
        QTest::newRow("0,80 hoch") << 80 << int(Qt::Key_Up) << 85;
        QTest::newRow("0,05 runter bleibt") << 5 << int(Qt::Key_Down) << 5;
        QTest::newRow("99,95") << 9995 << 0 << 9995;
        QTest::newRow("1,05") << 105 << int(Qt::Key_Down) << 100;
    }
    void fehlerprozentFuerBildschirmleser()
    {
        QFETCH(int, position);
        QFETCH(int, taste);
        QFETCH(int, danach);
        TFehlerprozentAbfragenForm d(f.get());
        d.SetFehlerprozentObergrenze(Auswertungsgrenzen::FpOberAusHundertstel(position));
        if (taste)
            QTest::keyClick(upDown(d), Qt::Key(taste));
        // The spin box reports values in percent, so position 85 reads as 0.85. The range is 0.05
        // to 99.95 with a step of 0.05, and its value text matches the edit's.
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(upDown(d));
        QVERIFY(zugang && zugang->valueInterface() && zugang->textInterface());
        QCOMPARE(zugang->role(), QAccessible::SpinBox);
        QCOMPARE(zugang->text(QAccessible::Name), QStringLiteral("Fehlerprozent-Obergrenze:"));
        QCOMPARE(zugang->valueInterface()->currentValue().toDouble(), danach / 100.0);
        QCOMPARE(zugang->valueInterface()->minimumValue().toDouble(), 0.05);
        QCOMPARE(zugang->valueInterface()->maximumValue().toDouble(), 99.95);
        QCOMPARE(zugang->valueInterface()->minimumStepSize().toDouble(), 0.05);
        QCOMPARE(zugang->text(QAccessible::Value), Angezeigt(danach));
        QAccessibleTextInterface* text = zugang->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), Angezeigt(danach));

        // A value set by the screen reader is the limit, shown as such.
        zugang->valueInterface()->setCurrentValue(2.5);
        // A value of 2.5 set through the accessible interface becomes position 250, both on screen
        // and in the dialog's limit.
        QCOMPARE(edit(d)->text(), Angezeigt(250));
        QCOMPARE(Auswertungsgrenzen::FpOberZuHundertstel(d.FehlerprozentObergrenze()), 250);
    }

    // Every position survives the dialog, the file's form and the dialog again: never one
    // hundredth less. A few also go through the menu's save and load.
    void jedePositionUebersteht()
    {
        TFehlerprozentAbfragenForm d(f.get());
        // There are 1999 positions, from 5 to 9995 in steps of 5. Each goes through the long
        // double limit, the file content and the parsed hundredths.
        for (int p = 5; p <= 9995; p += 5) {
            upDown(d)->setValue(p);
            QCOMPARE(edit(d)->text(), Angezeigt(p));
            f->SetFehlerprozentObergrenze(d.FehlerprozentObergrenze());
            // Built from empty content, so the file text holds only the written values.
            const QByteArray inhalt = Einstellungsdatei::InhaltMitWerten({}, Einstellungsdatei::WerteVon(f->Grenzen()));
            f->SetFehlerprozentObergrenze(
                Auswertungsgrenzen::FpOberAusHundertstel(Einstellungsdatei::WerteAusInhalt(inhalt).FpOber));
            d.SetFehlerprozentObergrenze(f->FehlerprozentObergrenze());
            QCOMPARE(upDown(d)->value(), p);
        }
        const QString datei = ordner.filePath(QStringLiteral("rund.SET"));
        for (int p : {5, 80, 105, 995, 9995}) {
            upDown(d)->setValue(p);
            f->SetFehlerprozentObergrenze(d.FehlerprozentObergrenze());
            speichern(datei);
            // The file stores the limit as whole hundredths, for example FpOber=105.
            QVERIFY(DateiInhalt(datei).contains("FpOber=" + QByteArray::number(p) + "\r\n"));
            // Setting a different limit before loading shows that the load restores the saved
            // value rather than keeping the current one.
            f->SetFehlerprozentObergrenze(0.5L);
            laden(datei);
            d.SetFehlerprozentObergrenze(f->FehlerprozentObergrenze());
            QCOMPARE(edit(d)->text(), Angezeigt(p));
        }
        // None of the menu saves or loads showed an error box.
        QVERIFY(dialoge->Meldungen.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs the private slots in order. The .moc include is
// needed because this Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestVergleichEinstellungen)
#include "test_vergleich_einstellungen.moc"
