// The result-protocol window offscreen, with the dialogs scripted.
#include "Fakes.h"
#include "ProtokollTesthilfen.h"

#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QtTest>

using namespace Protokoll;

namespace {
// What the writing window does after a run (the hand-over), with the document in folder ordner.
void RunUebergeben(TProtokollForm& f, const QString& ordner)
{
    f.Edit->clear();
    f.SpeichernUnterS = true;
    f.MenuProtokolldateiSpeichern->setEnabled(true);
    f.SetFileName(ordner + QStringLiteral("/Protokoll"));
    f.SetTastenListe(TastenLog(QStringLiteral("ab c\rd"), {120, 95, 210, 130, 400}));
    f.RichEdit1->clear();
    RichEdit::ZeileAnhaengen(f.RichEdit1, QStringLiteral("Datum: Mo, 5. Juni 2023"));
    f.SteuerzeichenInTextUmwandeln(true);
    f.DurchschnittBerechnen();
    f.ProtokollFocusSetzenS = false;
    f.SetSortieren(sortTaMsAb);
    f.ProtokollFocusSetzenS = true;
}

QStringList Ansicht(const TProtokollForm& f) { return Zeilen(RichEdit::Text(f.RichEdit2)); }

void Klicken(QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }
} // namespace

class TestProtokollFenster : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ResConst::TexteFuellen(); }

    void uebergabeUndAnsicht()
    {
        TProtokollForm f;
        QCOMPARE(ProtokollForm, &f);
        QVERIFY(!f.ProtokollSchonGeladenS());
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Protokoll - Schreibergebnis-Protokoll"));
        QCOMPARE(Ansicht(f).constFirst(), QStringLiteral("\"[Eingabe]-d\"  400"));
        QVERIFY(f.MenuSortierenTastenMsAb->isChecked());
        QCOMPARE(RichEdit::Text(f.RichEdit1),
                 QStringLiteral("Datum: Mo, 5. Juni 2023\rDurchschnitt Tasten in MS: 191\r"
                                "Durchschnitt Wörter in MS: 40\rDurchschnitt Blöcke/(10) in MS: 0"));
        QVERIFY(f.ProtokollSchonGeladenS());
    }

    void labelKlicksUndMenue()
    {
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        Klicken(f.LabelMs); // from keys by ms descending to the next of its cycle
        QCOMPARE(f.Sortieren(), sortWoMsAb);
        QCOMPARE(Ansicht(f).constFirst(), QStringLiteral("ab  120"));
        Klicken(f.LabelTasten); // not in the text cycle: its first view
        QCOMPARE(f.Sortieren(), sortTaAlAuf);
        QVERIFY(f.MenuSortierenTastenAlphaAuf->isChecked());
        f.MenuSortierenBloeckeMsAb->trigger();
        QCOMPARE(f.Sortieren(), sortBlMsAb);
        QCOMPARE(Ansicht(f), QStringList{QStringLiteral("Block_1/(2):  955")});
        QVERIFY(!f.MenuSortierenTastenAlphaAuf->isChecked());
    }

    void blockGroesse_data()
    {
        QTest::addColumn<std::optional<QString>>("antwort");
        QTest::addColumn<int>("block");
        QTest::newRow("1500 gibt 150") << std::optional<QString>(QStringLiteral("1500")) << 150;
        QTest::newRow("Buchstaben gibt 1") << std::optional<QString>(QStringLiteral("abc")) << 1;
        QTest::newRow("leer gibt 1") << std::optional<QString>(QString()) << 1;
        QTest::newRow("12 und Leerzeichen gibt 1") << std::optional<QString>(QStringLiteral("12 ")) << 1;
        QTest::newRow("-5 gibt 1") << std::optional<QString>(QStringLiteral("-5")) << 1;
        QTest::newRow("fuehrendes Leerzeichen") << std::optional<QString>(QStringLiteral(" 12")) << 12;
        QTest::newRow("Abbrechen") << std::optional<QString>() << 10;
    }

    void blockGroesse()
    {
        QFETCH(std::optional<QString>, antwort);
        FakeDialoge d;
        d.Eingaben.enqueue(antwort);
        TProtokollForm f;
        f.SetBlockMaxEingabeNum(10);
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        f.SetSortieren(sortBlAlAuf);
        const QStringList vorher = Ansicht(f);
        const QString durchschnitte = RichEdit::Text(f.RichEdit1);
        f.MenuSortEinstBlock->trigger();
        QCOMPARE(d.EingabeTitel, QStringList{QStringLiteral("Eingabetasten pro Block")});
        QTEST(f.BlockMaxEingabeNum(), "block");
        QCOMPARE(f.MenuSortEinstBlock->text(),
                 QStringLiteral("Eingabetasten pro Block = %1...").arg(f.BlockMaxEingabeNum()));
        QCOMPARE(RichEdit::Text(f.RichEdit1), durchschnitte);
        if (f.BlockMaxEingabeNum() == 1)
            QCOMPARE(Ansicht(f), QStringList{QStringLiteral("Block_1/(1):  555")});
        else
            QCOMPARE(Ansicht(f), vorher);
    }

    void blockGroesseInTastenAnsicht()
    {
        FakeDialoge d;
        d.Eingaben.enqueue(QStringLiteral("1"));
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        const QStringList vorher = Ansicht(f);
        f.MenuSortEinstBlock->trigger();
        QCOMPARE(Ansicht(f), vorher);
        QCOMPARE(f.BloeckeListe(), QStringList{QStringLiteral("Block_1/(1):  555")});
    }

    void statusZeile()
    {
        TProtokollForm f;
        const auto* panel = f.StatusZeile->findChild<QLabel*>(QStringLiteral("StatusZeilePanel"));
        QVERIFY(panel);
        QCOMPARE(panel->text(), QStringLiteral("Das Protokoll-Fenster schließen mit %1 oder über das Menü")
                                    .arg(QKeySequence(Qt::CTRL | Qt::Key_F4).toString(QKeySequence::NativeText)));
    }

    void schliessenFragt_data()
    {
        QTest::addColumn<bool>("nachLauf");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("im, Abbrechen bleibt offen") << true << int(Antwort::Abbrechen)
                                                   << QStringLiteral("Änderungen im \"Protokoll\" speichern?") << true;
        QTest::newRow("im, Nein schliesst") << true << int(Antwort::Nein)
                                           << QStringLiteral("Änderungen im \"Protokoll\" speichern?") << false;
        QTest::newRow("Ja mit abgebrochenem Speichern bleibt offen")
            << true << int(Antwort::Ja) << QStringLiteral("Änderungen im \"Protokoll\" speichern?") << true;
        QTest::newRow("ohne Aenderung keine Frage") << false << int(Antwort::Ja) << QString() << false;
    }

    void schliessenFragt()
    {
        QFETCH(bool, nachLauf);
        QFETCH(int, antwort);
        QFETCH(QString, frage);
        FakeDialoge d;
        d.Antworten.enqueue(Antwort(antwort));
        TProtokollForm f;
        if (nachLauf)
            RunUebergeben(f, QStringLiteral("/tmp/F"));
        f.show();
        f.MenuProtokolldateiBeenden->trigger();
        QCOMPARE(d.Fragen, frage.isEmpty() ? QStringList() : QStringList{frage});
        QTEST(f.isVisible(), "sichtbar");
    }

    void tempDateiWirdGeloescht()
    {
        QString name;
        {
            TProtokollForm f;
            name = f.TempFileName();
            QVERIFY(QFileInfo::exists(name));
            QVERIFY(QFileInfo(name).fileName().startsWith(QStringLiteral("BV1")));
        }
        QVERIFY(!QFileInfo::exists(name));
    }
};

QTEST_MAIN(TestProtokollFenster)
#include "test_protokollfenster.moc"
