// The evaluation in the correction window offscreen: the end dialog of a comparison, both
// evaluation commands with the protocol window, the missing-files dialog, loading and printing.
#include "Fakes.h"
#include "VergleichFixture.h"

#include "correction/AwAbfragen.h"
#include "correction/DnAbfragen.h"
#include "correction/RadioGruppe.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "protocol/ProtokollDatei.h"
#include "shared/DatumsNamen.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QDateTime Zeitpunkt(QDate(2026, 12, 14), QTime(9, 5, 7));

// Collects the item texts of a radio group in order, for comparing dialog contents.
QStringList Items(const TRadioGruppe* gruppe)
{
    QStringList l;
    for (int i = 0; i < gruppe->Anzahl(); ++i)
        l << gruppe->Item(i)->text();
    return l;
}

// The general information of a run as the writing window writes it.
const QStringList LaufInfos = {
    QStringLiteral("Datum: Mo., 14. Dezember 2026"),    QStringLiteral("Aktivierungszeit: 09:00:00 - 09:05:00"),
    QStringLiteral("Schreibzeit: 09:00:00 - 09:05:00"), QStringLiteral("Korrekturmöglichkeiten: Ein"),
    QStringLiteral("Schreibdauer: 0 Min. und 24 Sek."), QStringLiteral("Bruttoanschläge: 5"),
    QStringLiteral("Bruttoanschläge pro Minute: 13"),   QStringLiteral("Durchschnitt Tasten in MS: 120"),
};

} // namespace

class TestAuswertungFenster : public QObject, VergleichFixture {
    Q_OBJECT

    QTemporaryDir ordner;

    // Finds an action of the correction window by its object name.
    QAction* item(const char* name) const { return Kind<QAction>(*f, name); }
    // The text field of the protocol window, whose caret and focus are checked once it has been
    // shown.
    QTextEdit* infosFeld() const { return protokoll->findChild<QTextEdit*>(QStringLiteral("RichEdit1")); }
    QString text() const { return RichEdit::Text(f->RichEdit1); }

    // What the writing window does after a run.
    void uebergeben(const QString& korrektur)
    {
        // The file names given here show up later as "Dokument" and "Original" in the
        // missing-files dialog.
        f->TextUebernehmen(korrektur, ordner.filePath(QStringLiteral("Dokument")),
                           ordner.filePath(QStringLiteral("Original")), std::numeric_limits<int>::max());
    }
    void zeigen()
    {
        f->show();
        // Waiting until the window is active lets focus and caret checks see the real state.
        QApplication::setActiveWindow(f.get());
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }
    // A protocol file whose general information holds these lines.
    QString protokollDatei(const QStringList& allgemeineInfos)
    {
        // Always the same name, so each call overwrites the file of the previous one.
        const QString name = ordner.filePath(QStringLiteral("lauf.PRO"));
        QFile d(name);
        if (!d.open(QIODevice::WriteOnly))
            qFatal("cannot write the protocol file");
        // The general information lines are joined with CR, and a single key line is added.
        d.write(Protokoll::ProDateiKodieren(Protokoll::ProtokollTextBilden(
            QStringLiteral("Lauf"), allgemeineInfos.join(QLatin1Char('\r')), {QStringLiteral("a 120")})));
        return name;
    }
    // Where the highlight at the end of the corrected text begins: every character from there
    // to the end is red, bold and underlined, the one before it is not; -1 otherwise.
    int hervorgehobenAb() const
    {
        const auto hervorgehoben = [this](int pos) {
            QTextCursor c(f->RichEdit1->document());
            // QTextCursor::charFormat reports the character before the cursor, hence pos + 1.
            c.setPosition(pos + 1); // the format of the character at pos
            const QTextCharFormat z = c.charFormat();
            return z.fontWeight() == QFont::Bold && z.fontUnderline() && z.foreground().color() == QColor(255, 0, 0);
        };
        const int ende = static_cast<int>(text().size());
        int ab = ende;
        // Walks back from the end while characters are highlighted; if the last character is not,
        // ab stays at the end and -1 is returned.
        while (ab > 0 && hervorgehoben(ab - 1))
            --ab;
        return ab < ende ? ab : -1;
    }
    // What the protocol window showed when it came up modally; it closes itself at once.
    struct Anzeige {
        // How many times the protocol window was seen visible; 0 means it was never shown.
        int Mal = 0;
        int Caret = -1;
        bool InfosFokus = false;
    };
    // The zero timer fires only once the event loop runs, which happens inside the modal run of
    // the protocol window; if the window is not visible then, nothing is recorded. The shared_ptr
    // keeps the record alive for the lambda after this call returns, and the protocol window as
    // context drops the timer if that window goes away.
    std::shared_ptr<Anzeige> protokollSchliesstSich()
    {
        auto anzeige = std::make_shared<Anzeige>();
        QTimer::singleShot(0, protokoll.get(), [this, anzeige] {
            if (!protokoll->isVisible())
                return;
            ++anzeige->Mal;
            anzeige->Caret = infosFeld()->textCursor().position();
            anzeige->InfosFokus = protokoll->focusWidget() == infosFeld();
            protokoll->accept();
        });
        return anzeige;
    }

private slots:
    void initTestCase()
    {
        ResConst::TexteFuellen();
        DatumsNamen::Laden(QLocale(QLocale::German, QLocale::Germany));
        DatumsNamen::TrimShortDayNameDots();
    }
    // The protocol path "Protokoll" is the name the missing-files dialog lists before a protocol
    // is opened.
    void init() { AufbauenMitProtokoll(Zeitpunkt, ordner.filePath(QStringLiteral("Protokoll"))); }
    void cleanup() { Abbauen(); }

    void endDialog_data()
    {
        QTest::addColumn<bool>("vergleichen");
        QTest::addColumn<int>("meldung");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("label");
        // vergleichen selects the title, meldung selects the label text.
        QTest::newRow("manual, identical") << true << 0 << QStringLiteral("Vergleich abgeschlossen")
                                           << QStringLiteral("Der eingegebene Text und die Vorlage sind identisch!");
        QTest::newRow("automatic, both ends")
            << false << 3 << QStringLiteral("Autom. Fehlermarken-Vergabe abgeschlossen")
            << QStringLiteral("Text- und Vorlagen-Ende erreicht!");
        QTest::newRow("shorter") << true << 1 << QStringLiteral("Vergleich abgeschlossen")
                                 << QStringLiteral("Der eingegebene Text ist kürzer als die Vorlage!");
    }

    void endDialog()
    {
        QFETCH(bool, vergleichen);
        QFETCH(int, meldung);
        uebergeben(QStringLiteral("abc"));
        f->VergleichenS = vergleichen;
        QStringList items;
        // -2 marks that the queued dialog step never ran.
        int vorgewaehlt = -2;
        QString label;
        QStringList texte;
        // The queued step runs when the dialog comes up modally; returning Rejected acts as
        // Cancel.
        dialoge->ModalSchritte.enqueue([&](QDialog& d) {
            auto* aw = d.findChild<TRadioGruppe*>(QStringLiteral("AwRadioGroup"));
            items = Items(aw);
            vorgewaehlt = aw->ItemIndex();
            label = d.findChild<QLabel*>(QStringLiteral("AwLabel"))->text();
            texte = {aw->title(), d.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->text(),
                     d.findChild<QPushButton*>(QStringLiteral("ButtonAbbrechen"))->text()};
            return int(QDialog::Rejected);
        });
        f->AuswertungsArtAbfragen(meldung);
        QTEST(dialoge->ModalTitel.value(0), "titel");
        QTEST(label, "label");
        QCOMPARE(texte, (QStringList{QStringLiteral("Auswertungs-Art wählen"), QStringLiteral("O&K"),
                                     QStringLiteral("&Abbrechen")}));
        QCOMPARE(items, (QStringList{QStringLiteral("&Auswertung mit Protokoll-Datei..."),
                                     QStringLiteral("Auswertung &ohne Protokoll-Datei")}));
        // The fake sound records one asterisk sound for the end dialog.
        QCOMPARE(klang->Asterisks, 1);
        // No protocol: the evaluation without it is preselected. Cancel changes nothing.
        QCOMPARE(vorgewaehlt, 1);
        QCOMPARE(text(), QStringLiteral("abc"));
        QVERIFY(!f->RichEdit1->document()->isModified());
    }

    void endDialogOkOhneProtokoll()
    {
        uebergeben(QStringLiteral("Text\r"));
        zeigen();
        // OK on the dialog as the user clicks it: the preselected evaluation without protocol.
        QList<QRect> lage;
        QSize client;
        dialoge->ModalSchritte.enqueue([&](QDialog& d) {
            d.show();
            for (const char* name : {"AwLabel", "AwRadioGroup", "ButtonOk", "ButtonAbbrechen"})
                lage << d.findChild<QWidget*>(QLatin1String(name))->geometry();
            client = d.size();
            // Clicking OK as a user would, so the dialog's own result is returned.
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
            return d.result();
        });
        f->AuswertungsArtAbfragen(0);
        // Label centred at the top, the group below it four button heights high, the buttons
        // spread in thirds below, each part 10 apart; five buttons wide at least.
        const int knopfHoehe = lage[2].height();
        // The client area is at least 625 wide, or the label width plus a margin of 10 on both
        // sides.
        QCOMPARE(client.width(), std::max(5 * 125, lage[0].width() + 20));
        QCOMPARE(lage[0].topLeft(), QPoint((client.width() - lage[0].width()) / 2, 10));
        // QRect::bottom is top + height − 1, so + 11 leaves a gap of 10.
        QCOMPARE(lage[1], QRect(10, lage[0].bottom() + 11, client.width() - 20, 4 * knopfHoehe));
        // Two 125-wide buttons leave width − 250, split into three equal gaps left, between and
        // right.
        const int links = (client.width() - 250) / 3;
        QCOMPARE(lage[2], QRect(links, lage[1].bottom() + 11, 125, knopfHoehe));
        QCOMPARE(lage[3], QRect(2 * links + 125, lage[1].bottom() + 11, 125, knopfHoehe));
        QCOMPARE(client.height(), lage[2].bottom() + 11);
        // Without the protocol there are 12 lines, and "Text" with its break counts 5 keystrokes
        // without errors.
        QCOMPARE(text(), QStringLiteral("Text\r%0  AUSWERTUNG:\rDatum: Mo., 14. Dezember 2026\rUhrzeit: 09:05:07\r"
                                        "Abzug von Anschlägen bei Fehlermarke 1 = 25\r"
                                        "Abzug von Anschlägen bei Fehlermarke 2 = 10\r"
                                        "Abzug von Anschlägen bei Fehlermarke 3 = 0\r"
                                        "Fehlermarke 1 ist 0 Mal vorhanden\rFehlermarke 2 ist 0 Mal vorhanden\r"
                                        "Fehlermarke 3 ist 0 Mal vorhanden\rBruttoanschläge: 5\r"
                                        "Nettoanschläge/Punkte: 5\rFehlerprozent: 0,0%"));
        QVERIFY(f->RichEdit1->document()->isModified());
        QVERIFY(item("MenuDateienSpeichern")->isEnabled());
        // The caret stands where the highlight begins: after "%0", at the two blanks.
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        QVERIFY(!f->RichEdit1->textCursor().hasSelection());
        // "Text\r%0" is 7 characters, so the caret stands at the two blanks.
        QCOMPARE(f->RichEdit1->textCursor().position(), 7);
        QCOMPARE(hervorgehobenAb(), 7);
        // No protocol is loaded, so nothing reaches the general information.
        QVERIFY(protokoll->AllgemeineInfos().isEmpty());
    }

    void endDialogOkMitProtokoll()
    {
        // With a protocol present the first item is preselected, and OK runs it.
        uebergeben(QStringLiteral("Hallo"));
        zeigen();
        // The queued file choice answers the next open dialog.
        dialoge->OeffnenWahlen.enqueue(DateiWahl{protokollDatei(LaufInfos), 1});
        ProtokollDateiOeffnen();
        QVERIFY(protokoll->ProtokollSchonGeladenS());
        int vorgewaehlt = -2;
        dialoge->ModalSchritte.enqueue([&](QDialog& d) {
            vorgewaehlt = d.findChild<TRadioGruppe*>(QStringLiteral("AwRadioGroup"))->ItemIndex();
            return int(QDialog::Accepted);
        });
        const auto anzeige = protokollSchliesstSich();
        f->AuswertungsArtAbfragen(2);
        QCOMPARE(vorgewaehlt, 0);
        QCOMPARE(anzeige->Mal, 1);
        // "Hallo" is 6 keystrokes with its capital; over 24 seconds that is 6 · 60 / 24 = 15 per
        // minute.
        QVERIFY(protokoll->AllgemeineInfos().contains(QStringLiteral("Nettoanschläge pro Minute: 15")));
        // With the protocol the report goes to the protocol window; the corrected text only gets
        // its final break.
        QCOMPARE(text(), QStringLiteral("Hallo\r"));
    }

    void mitProtokollInsProtokollFenster()
    {
        uebergeben(QStringLiteral("Hallo Welt %1%"));
        zeigen();
        // No protocol yet: the command opens one first.
        dialoge->OeffnenWahlen.enqueue(DateiWahl{protokollDatei(LaufInfos), 1});
        auto anzeige = protokollSchliesstSich();
        item("MenuAktionAuswertungMitProtokoll")->trigger();
        QCOMPARE(dialoge->OeffnenAufrufe.size(), 1);
        QCOMPARE(anzeige->Mal, 1);
        const QString ersterBericht = protokoll->AllgemeineInfos();
        QStringList zeilen = ersterBericht.split(QLatin1Char('\r'));
        // The original lines stay in front, followed by one empty line and the 17 report lines.
        QCOMPARE(zeilen.mid(0, LaufInfos.size()), LaufInfos);
        QCOMPARE(zeilen.value(LaufInfos.size()), QString());
        QCOMPARE(zeilen.size(), LaufInfos.size() + 1 + 17);
        const QStringList bericht = zeilen.mid(LaufInfos.size() + 1);
        QCOMPARE(bericht.first(), QStringLiteral("  AUSWERTUNG:"));
        QVERIFY(bericht.contains(QStringLiteral("Schreibdauer: 0 Min. und 24 Sek.")));
        // "Hallo Welt" counts 12 with its two capitals; one error of kind 1 takes 25.
        QVERIFY(bericht.contains(QStringLiteral("Bruttoanschläge: 12")));
        // 12 − 25 is clamped to 0.
        QVERIFY(bericht.contains(QStringLiteral("Nettoanschläge/Punkte: 0")));
        QVERIFY(bericht.contains(QStringLiteral("Fehlermarke 1 ist 1 Mal vorhanden")));
        QCOMPARE(bericht.last(), QStringLiteral("Ergebnis: Nicht bewertet"));
        // The window came up at the report, with the save command enabled.
        QVERIFY(anzeige->InfosFokus);
        // The caret was placed at the start of the report, as given by AuswertungSelStart.
        QCOMPARE(anzeige->Caret, protokoll->AuswertungSelStart());
        QVERIFY(anzeige->Caret > 0);
        QVERIFY(protokoll->findChild<QAction*>(QStringLiteral("MenuProtokolldateiSpeichern"))->isEnabled());
        QCOMPARE(text(), QStringLiteral("Hallo Welt %1%\r"));

        // Two more evaluations leave one report, the lines above unchanged.
        for (int i = 0; i < 2; ++i) {
            anzeige = protokollSchliesstSich();
            item("MenuAktionAuswertungMitProtokoll")->trigger();
            QCOMPARE(anzeige->Mal, 1);
        }
        // The loaded protocol is reused, so no further open dialog appears.
        QCOMPARE(dialoge->OeffnenAufrufe.size(), 1);
        // With the fixed moment and the same text, the replaced report is identical to the first.
        QCOMPARE(protokoll->AllgemeineInfos(), ersterBericht);

        // Saved, the protocol file holds the report.
        const QString ziel = ordner.filePath(QStringLiteral("gespeichert.PRO"));
        dialoge->SpeichernWahlen.enqueue(DateiWahl{ziel, 1});
        protokoll->MenuProtokolldateiSpeichernUnterClick();
        const Protokoll::ProtokollInhalt inhalt =
            Protokoll::ProtokollZerlegen(Protokoll::ProtokollDateiLesen(ziel).Text);
        // The general information read back from the file equals what the window showed.
        QCOMPARE(inhalt.AllgemeineInfos.join(QLatin1Char('\r')), ersterBericht);
    }

    void ohneSchreibdauer_data()
    {
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<bool>("ausgewertet");
        QTest::newRow("Ja: without protocol") << Antwort::Ja << true;
        QTest::newRow("Nein: nothing") << Antwort::Nein << false;
    }

    void ohneSchreibdauer()
    {
        QFETCH(Antwort, antwort);
        QFETCH(bool, ausgewertet);
        uebergeben(QStringLiteral("abc"));
        zeigen();
        // This protocol has no writing duration, so the duration read from it is 0.
        dialoge->OeffnenWahlen.enqueue(DateiWahl{protokollDatei({QStringLiteral("Datum: Mo., 1. Juni 2026")}), 1});
        ProtokollDateiOeffnen();
        QCOMPARE(f->GeschriebenInSekunden(), 0);
        dialoge->Antworten.enqueue(antwort);
        const auto anzeige = protokollSchliesstSich();
        item("MenuAktionAuswertungMitProtokoll")->trigger();
        // With a duration of 0 the user is asked one question; Ja runs the evaluation without the
        // protocol, Nein stops.
        QCOMPARE(dialoge->Fragen, QStringList{ResConst::Text(65070)});
        // The protocol window is never shown, and its general information stays as loaded.
        QCOMPARE(anzeige->Mal, 0);
        QCOMPARE(text().startsWith(QStringLiteral("abc\r%0  AUSWERTUNG:")), ausgewertet);
        QCOMPARE(protokoll->AllgemeineInfos(), QStringLiteral("Datum: Mo., 1. Juni 2026"));
    }

    void protokollOeffnenAbgebrochen()
    {
        uebergeben(QStringLiteral("abc"));
        zeigen();
        // No file choice is queued, so opening the protocol is cancelled; no question or message
        // follows.
        item("MenuAktionAuswertungMitProtokoll")->trigger();
        QCOMPARE(dialoge->OeffnenAufrufe.size(), 1);
        QVERIFY(dialoge->Fragen.isEmpty());
        QVERIFY(dialoge->Meldungen.isEmpty());
        // A final break is still added to the text.
        QCOMPARE(text(), QStringLiteral("abc\r"));
    }

    void ohneProtokollOhneZeilenende()
    {
        // Without a final line break a break comes first, and the highlight starts at the "0".
        uebergeben(QStringLiteral("ab"));
        zeigen();
        // Showing ended the text with a line break: it is typed without one again.
        RichEdit::TextSetzen(f->RichEdit1, QStringLiteral("ab"));
        item("MenuAktionAuswertungOhneProtokoll")->trigger();
        QVERIFY(text().startsWith(QStringLiteral("ab\r%0  AUSWERTUNG:\r")));
        // "ab\r%" is 4 characters, so the caret and the highlight start at the '0'.
        QCOMPARE(f->RichEdit1->textCursor().position(), 4);
        QCOMPARE(hervorgehobenAb(), 4);
        // A second evaluation appends a further comment; the first counts nowhere.
        item("MenuAktionAuswertungOhneProtokoll")->trigger();
        QCOMPARE(text().count(QStringLiteral("AUSWERTUNG:")), 2);
        // The earlier report is a comment and does not count, so gross and netto stay 2.
        QVERIFY(text().endsWith(QStringLiteral("Bruttoanschläge: 2\rNettoanschläge/Punkte: 2\rFehlerprozent: 0,0%")));
        QVERIFY(dialoge->Fragen.isEmpty());
    }

    void fehlendeDateienDialog()
    {
        // Template and protocol missing: two items, template first; opening the template
        // names its file in its item and keeps both.
        uebergeben(QStringLiteral("Text"));
        TDateinamenAbfragenForm dialog(f.get());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Bitte noch folgende Dateinamen öffnen"));
        QCOMPARE(dialog.NochNichtGeladenAnzahl, 2);
        QCOMPARE(dialog.RadioGroup()->title(), QStringLiteral("Dateien öffnen"));
        QCOMPARE(Items(dialog.RadioGroup()), (QStringList{QStringLiteral("Vorlagen-Datei: Original"),
                                                          QStringLiteral("Protokoll-Datei: Protokoll")}));
        QCOMPARE(dialog.RadioGroup()->ItemIndex(), 0);
        QCOMPARE(dialog.ButtonOeffnen()->text(), QStringLiteral("Ö&ffnen..."));
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->text(), QStringLiteral("&Schließen"));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Five buttons wide whatever the names; the group five button heights high.
        const int knopfHoehe = dialog.ButtonOeffnen()->height();
        // 625 is five button widths; height is margin, group of five button heights, gap, button
        // row and margin, all 10 apart.
        QCOMPARE(dialog.size(), QSize(625, 10 + 5 * knopfHoehe + 10 + knopfHoehe + 10));
        QCOMPARE(dialog.RadioGroup()->geometry(), QRect(10, 10, 605, 5 * knopfHoehe));
        QCOMPARE(dialog.ButtonOeffnen()->geometry(), QRect(125, 20 + 5 * knopfHoehe, 125, knopfHoehe));
        // Buttons at 125 and 375 leave three gaps of 125 across the width.
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk"))->pos(), QPoint(375, 20 + 5 * knopfHoehe));
        QCOMPARE(dialog.focusWidget(), dialog.RadioGroup()->Item(0));
        const QString vorlage = QStringLiteral(BREVANTOLIN_TESTDATA "/correction/vorlage.rtf");
        dialoge->OeffnenWahlen.enqueue(DateiWahl{vorlage, 1});
        QTest::mouseClick(dialog.ButtonOeffnen(), Qt::LeftButton);
        // The dialog stays open after an open; both items remain, with the new file name in the
        // first.
        QVERIFY(dialog.isVisible());
        QCOMPARE(Items(dialog.RadioGroup()), (QStringList{QStringLiteral("Vorlagen-Datei: vorlage.rtf"),
                                                          QStringLiteral("Protokoll-Datei: Protokoll")}));
        QCOMPARE(RichEdit::Text(f->RichEdit2), QStringLiteral("Die Vorlage mit ä.\rZweite Zeile\r"));

        // The protocol item opens a protocol; a cancelled dialog leaves the item as it was.
        dialog.RadioGroup()->SetItemIndex(1);
        // No choice is queued, so this open is cancelled and the item keeps its old text.
        QTest::mouseClick(dialog.ButtonOeffnen(), Qt::LeftButton);
        QCOMPARE(dialoge->OeffnenAufrufe.last().Titel, QStringLiteral("Protokoll-Datei öffnen"));
        QCOMPARE(dialog.RadioGroup()->Item(1)->text(), QStringLiteral("Protokoll-Datei: Protokoll"));
        dialoge->OeffnenWahlen.enqueue(DateiWahl{protokollDatei(LaufInfos), 1});
        QTest::mouseClick(dialog.ButtonOeffnen(), Qt::LeftButton);
        QVERIFY(protokoll->ProtokollSchonGeladenS());
        QCOMPARE(dialog.RadioGroup()->Item(1)->text(), QStringLiteral("Protokoll-Datei: lauf.PRO"));
        QCOMPARE(dialog.RadioGroup()->Anzahl(), 2);

        // Schließen closes it.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButtonOk")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void fehlendeDateienAlleDrei()
    {
        // A text of only a blank and a break leaves the correction file among the missing ones, so
        // all three are listed.
        uebergeben(QStringLiteral(" \r"));
        TDateinamenAbfragenForm dialog(f.get());
        QCOMPARE(dialog.NochNichtGeladenAnzahl, 3);
        QCOMPARE(Items(dialog.RadioGroup()).value(1), QStringLiteral("Korrektur-Datei: Dokument"));
        // The correction item sits at index 1, and its entry calls KorrekturDateiOeffnen.
        QVERIFY(dialog.NochNichtGeladenProc[1] == &KorrekturDateiOeffnen);
    }

    void ladenOhneFormatUndUnveraendert()
    {
        // A highlight at the caret does not spread over a loaded text, and the loaded text
        // counts as unchanged.
        uebergeben(QStringLiteral("Alt"));
        zeigen();
        QTextCursor c = f->RichEdit1->textCursor();
        c.select(QTextCursor::Document);
        QTextCharFormat fett;
        fett.setFontWeight(QFont::Bold);
        // Makes the caret format bold, which a careless load would carry into the loaded text.
        c.mergeCharFormat(fett);
        c.clearSelection();
        f->RichEdit1->setTextCursor(c);
        f->RichEdit1->document()->setModified(false);
        dialoge->OeffnenWahlen.enqueue(DateiWahl{QStringLiteral(BREVANTOLIN_TESTDATA "/correction/korrektur.kor"), 1});
        item("MenuDateienKorrekturOeffnen")->trigger();
        QCOMPARE(text(), QStringLiteral("Korrigierter Text %1%\rZeile zwei\r"));
        QVERIFY(!f->RichEdit1->document()->isModified());
        // Characters at 0, 5 and 20 of the loaded text are checked, each via the position after
        // it.
        for (int pos : {0, 5, 20}) {
            QTextCursor p(f->RichEdit1->document());
            p.setPosition(pos + 1);
            QVERIFY2(p.charFormat().fontWeight() != QFont::Bold, qPrintable(QString::number(pos)));
        }
        QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        QTextCursor p(f->RichEdit1->document());
        // After typing, the first character must not be bold either.
        p.setPosition(1);
        QVERIFY(p.charFormat().fontWeight() != QFont::Bold);
    }

    void drucken()
    {
        // The printed PDF is read back with pdftotext, so the test cannot run without it.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext is not installed");
        uebergeben(QStringLiteral("Der korrigierte Text"));
        RichEdit::TextSetzen(f->RichEdit2, QStringLiteral("Die Vorlage zum Drucken"));
        f->SetOriFileName(ordner.filePath(QStringLiteral("vorlage.ori")));
        zeigen();
        f->RichEdit2->setFocus();
        QVERIFY(item("MenuDateienDrucken")->isEnabled());

        // No printer: the message, nothing printed.
        dialoge->DruckerDa = false;
        item("MenuDateienDrucken")->trigger();
        QCOMPARE(dialoge->Meldungen, QStringList{QStringLiteral("Es ist kein Drucker installiert!")});
        QCOMPARE(dialoge->DruckAufrufe, 0);

        // The focused editor, the template, prints whole under the template's name, whatever
        // page range the dialog had.
        dialoge->DruckerDa = true;
        const QString pdf = ordner.filePath(QStringLiteral("druck.pdf"));
        dialoge->DruckPdf = pdf;
        // A page range of 2 to 3 is set in the fake dialog; the whole document must still be
        // printed.
        dialoge->DruckVon = 2;
        dialoge->DruckBis = 3;
        item("MenuDateienDrucken")->trigger();
        QCOMPARE(dialoge->DruckAufrufe, 1);
        QCOMPARE(f->focusWidget(), f->RichEdit2);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QString gedruckt = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(gedruckt.contains(QStringLiteral("Die Vorlage zum Drucken")), qPrintable(gedruckt));
        QVERIFY(!gedruckt.contains(QStringLiteral("korrigierte")));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished());
        // The job title is made from the template's file name.
        QVERIFY2(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("Drucke vorlage.ori")),
                 "job title");
    }
};

// A full QApplication is needed here, since the windows are shown and clicked.
QTEST_MAIN(TestAuswertungFenster)
#include "test_auswertungfenster.moc"
