// The correction window's marks, highlights and comparison commands driven offscreen: the
// keys and items as the examiner uses them, with boxes and sounds scripted.
#include "Fakes.h"
#include "VergleichFixture.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

class TestVergleichLauf : public QObject, VergleichFixture {
    Q_OBJECT

    QAction* item(const char* name) const { return Kind<QAction>(*f, name); }
    // Both texts in place, the window shown and active, the corrected text focused.
    void oeffnen(const QString& korrektur, const QString& vorlage = QString())
    {
        RichEdit::TextSetzen(f->RichEdit1, korrektur);
        RichEdit::TextSetzen(f->RichEdit2, vorlage);
        f->FormCreate(nullptr);
        f->show();
        QApplication::setActiveWindow(f.get());
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QCOMPARE(f->focusWidget(), f->RichEdit1);
    }
    static void auswaehlen(QTextEdit* e, int start, int laenge)
    {
        QTextCursor c = e->textCursor();
        c.setPosition(start);
        c.setPosition(start + laenge, QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
    static std::pair<int, int> auswahl(const QTextEdit* e)
    {
        const QTextCursor c = e->textCursor();
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }
    // Which characters carry the highlight (red, exactly bold and underlined), as 'x' and '.'.
    static QString hervorgehoben(const QTextEdit* e)
    {
        QString bild;
        for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                const QTextCharFormat fmt = frag.charFormat();
                const bool rot = fmt.foreground().color() == QColor(255, 0, 0) && fmt.fontWeight() == QFont::Bold
                                 && fmt.fontUnderline() && !fmt.fontItalic() && !fmt.fontStrikeOut();
                bild += QString(frag.length(), rot ? u'x' : u'.');
            }
            if (b.next().isValid())
                bild += u'.';
        }
        return bild;
    }

    // The same picture from ranges.
    static QString bild(int laenge, std::initializer_list<std::pair<int, int>> bereiche)
    {
        QString b(laenge, u'.');
        for (const auto& [start, n] : bereiche)
            b.replace(start, n, QString(n, u'x'));
        return b;
    }

private slots:
    void initTestCase() { ResConst::TexteFuellen(); }
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    void markeEinfuegen_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("marke");
        QTest::newRow("Strg+1") << int(Qt::Key_1) << "%1%";
        QTest::newRow("Strg+2") << int(Qt::Key_2) << "%2%";
        QTest::newRow("Strg+3") << int(Qt::Key_3) << "%3%";
        QTest::newRow("Strg+0") << int(Qt::Key_0) << "%0%";
    }
    // In front of the selection; only the new mark is highlighted and the caret stands behind
    // it with no selection.
    void markeEinfuegen()
    {
        QFETCH(int, taste);
        QFETCH(QString, marke);
        oeffnen(u"der Hund bellt"_qs);
        auswaehlen(f->RichEdit1, 4, 4);
        QTest::keyClick(f->RichEdit1, Qt::Key(taste), Qt::ControlModifier);
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"der "_qs + marke + u"Hund bellt\r"_qs);
        QCOMPARE(auswahl(f->RichEdit1), std::make_pair(7, 0));
        QCOMPARE(hervorgehoben(f->RichEdit1), bild(18, {{4, 3}}));
        QVERIFY(f->RichEdit1->document()->isModified());
        // Only while the corrected text has the focus.
        f->RichEdit2->setFocus();
        QTest::keyClick(f->RichEdit2, Qt::Key(taste), Qt::ControlModifier);
        QCOMPARE(RichEdit::Text(f->RichEdit1).size(), 18);
    }

    void markenEntfernen_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<Antwort>("antwort");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QStringList>("meldungen");
        const QString beispiel = u"Der %1%Hund %0gut%bellt%2% laut\r"_qs;
        const QString fFrage = u"Sollen wirklich alle Fehlermarken entfernt werden?"_qs;
        const QString kFrage = u"Sollen wirklich alle Kommentarmarken entfernt werden?"_qs;
        QTest::newRow("zwei Fehlermarken und ein Kommentar")
            << "MenuBearbeitenFehlerMarkenEntfernen" << Antwort::Ja << beispiel << u"Der Hund %0gut%bellt laut\r"_qs
            << fFrage << QStringList{u"Es wurden 2 Fehlermarken entfernt!"_qs};
        QTest::newRow("ein Kommentar") << "MenuBearbeitenKommentarMarkenEntfernen" << Antwort::Ja << beispiel
                                       << u"Der %1%Hund bellt%2% laut\r"_qs << kFrage
                                       << QStringList{u"Es wurde 1 Kommentarmarke entfernt!"_qs};
        QTest::newRow("keine") << "MenuBearbeitenFehlerMarkenEntfernen" << Antwort::Ja << u"Preis %0Notiz%5 Euro\r"_qs
                               << u"Preis %0Notiz%5 Euro\r"_qs << fFrage
                               << QStringList{u"Es wurden 0 Fehlermarken entfernt!"_qs};
        QTest::newRow("Nein") << "MenuBearbeitenFehlerMarkenEntfernen" << Antwort::Nein << beispiel << beispiel
                              << fFrage << QStringList{};
    }
    void markenEntfernen()
    {
        QFETCH(QString, item);
        QFETCH(Antwort, antwort);
        QFETCH(QString, text);
        QFETCH(QString, nachher);
        QFETCH(QString, frage);
        QFETCH(QStringList, meldungen);
        oeffnen(text);
        // A highlight set before stays on its word.
        auswaehlen(f->RichEdit1, 0, 3);
        f->HervorhebungSetzen(1, true);
        f->RichEdit1->document()->setModified(false);
        const bool rueckgaengig = f->RichEdit1->document()->isUndoAvailable();
        dialoge->Antworten.enqueue(antwort);
        this->item(item.toLatin1().constData())->trigger();
        QCOMPARE(dialoge->Fragen, QStringList{frage});
        QCOMPARE(dialoge->Meldungen, meldungen);
        QCOMPARE(RichEdit::Text(f->RichEdit1), nachher);
        QCOMPARE(hervorgehoben(f->RichEdit1), bild(int(nachher.size()), {{0, 3}}));
        // Nothing removed leaves the text untouched, its undo history too.
        QCOMPARE(f->RichEdit1->document()->isModified(), nachher != text);
        if (nachher == text)
            QCOMPARE(f->RichEdit1->document()->isUndoAvailable(), rueckgaengig);
    }

    // Ctrl+N stops at the first difference with the sound; Ctrl+W goes on behind it.
    void manuellAnhaltenUndFortsetzen()
    {
        oeffnen(u"der Hunt bellt"_qs, u"der Hund bellt\r"_qs);
        QSignalSpy ende(f.get(), &TVergleichForm::VergleichBeendet);
        QTest::keyClick(f->RichEdit1, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(klang->Asterisks, 1);
        QCOMPARE(auswahl(f->RichEdit1), std::make_pair(7, 1));
        QCOMPARE(auswahl(f->RichEdit2), std::make_pair(7, 1));
        QCOMPARE(hervorgehoben(f->RichEdit1), bild(15, {{4, 4}}));
        QCOMPARE(hervorgehoben(f->RichEdit2), bild(15, {{4, 4}}));
        QVERIFY(ende.isEmpty());
        QVERIFY(f->VergleichenS);
        QVERIFY(f->RichEdit1->document()->isModified());

        QTest::keyClick(f->RichEdit1, Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(ende.size(), 1);
        QCOMPARE(ende.at(0).at(0).toInt(), 3);
        QCOMPARE(auswahl(f->RichEdit1), std::make_pair(15, 0));
        QCOMPARE(auswahl(f->RichEdit2), std::make_pair(15, 0));
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"der Hunt bellt\r"_qs);
    }

    // F4 on a text that lacks one word of the template: a comment names the missing word, the
    // run reaches the end dialog with message 3, and the highlights show in both editors.
    void automatischBisZumEnde()
    {
        oeffnen(u"der Hund bellt"_qs, u"der große Hund bellt\r"_qs);
        QVERIFY(!f->RichEdit1->document()->isModified());
        QSignalSpy ende(f.get(), &TVergleichForm::VergleichBeendet);
        QTest::keyClick(f.get(), Qt::Key_F4);
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"der %0<große>%%1%Hund bellt\r"_qs);
        QCOMPARE(ende.size(), 1);
        QCOMPARE(ende.at(0).at(0).toInt(), 3);
        QVERIFY(!f->VergleichenS);
        QCOMPARE(hervorgehoben(f->RichEdit1), bild(28, {{4, 17}}));
        QCOMPARE(hervorgehoben(f->RichEdit2), bild(21, {{4, 5}}));
        QCOMPARE(auswahl(f->RichEdit1), std::make_pair(28, 0));
        QVERIFY(f->RichEdit1->document()->isModified());
        // One step of the corrected text: undo takes all marks of the run back.
        f->RichEdit1->undo();
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"der Hund bellt\r"_qs);
    }

    // One word repeated, differing only in case: every mark goes into the first word, which is
    // highlighted as one; in the template every word, each by itself.
    void automatischGleichesWort()
    {
        oeffnen(u"hund hund hund"_qs, u"Hund Hund Hund\r"_qs);
        QSignalSpy ende(f.get(), &TVergleichForm::VergleichBeendet);
        QTest::keyClick(f.get(), Qt::Key_F4);
        const QString nachher = u"%0<Hund>%%0<Hund>%%1%%1%%1%hund hund hund\r"_qs;
        QCOMPARE(RichEdit::Text(f->RichEdit1), nachher);
        QCOMPARE(ende.size(), 1);
        QCOMPARE(ende.at(0).at(0).toInt(), 3);
        QCOMPARE(hervorgehoben(f->RichEdit1), bild(int(nachher.size()), {{0, 31}}));
        QCOMPARE(hervorgehoben(f->RichEdit2), bild(15, {{0, 4}, {5, 4}, {10, 4}}));
        QCOMPARE(auswahl(f->RichEdit1), std::make_pair(int(nachher.size()), 0));
        QCOMPARE(auswahl(f->RichEdit2), std::make_pair(15, 0));
        f->RichEdit1->undo();
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"hund hund hund\r"_qs);
    }

    void keinWortZumFortsetzen()
    {
        oeffnen(u"eins fünf sechs sieben acht"_qs, u"eins zwei drei vier\r"_qs);
        QSignalSpy ende(f.get(), &TVergleichForm::VergleichBeendet);
        f->findChild<QPushButton*>(QStringLiteral("ButtonAutoBeg"))->click();
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"eins %1%fünf sechs sieben acht\r"_qs);
        QCOMPARE(dialoge->Meldungen.size(), 1);
        QCOMPARE(dialoge->Meldungen.at(0),
                 u"Die Autom. Fehlermarken-Vergabe wurde abgebrochen, da kein\r\neindeutiges Wort gefunden wurde, "
                 "um fortzusetzen.\r\nBitte setzen Sie den Cursor auf das Zeichen, ab dem weiter verglichen\r\n"
                 "werden soll und klicken anschließend auf die Schaltfläche \"Autom. forts.\"."_qs);
        QCOMPARE(auswahl(f->RichEdit1), std::make_pair(12, 1));
        QCOMPARE(auswahl(f->RichEdit2), std::make_pair(9, 1));
        QVERIFY(ende.isEmpty());
    }

    // Identical texts: straight to the end dialog with message 0; nothing counts as changed.
    void identisch()
    {
        oeffnen(u"der %1%Hund bellt"_qs, u"der Hund bellt\r"_qs);
        QSignalSpy ende(f.get(), &TVergleichForm::VergleichBeendet);
        QTest::keyClick(f.get(), Qt::Key_F4);
        QCOMPARE(ende.size(), 1);
        QCOMPARE(ende.at(0).at(0).toInt(), 0);
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"der %1%Hund bellt\r"_qs);
        QVERIFY(!f->RichEdit1->document()->isModified());
    }

    // Set and remove on the focused editor's selection; remove all after the question, also
    // in the template.
    void hervorhebungen()
    {
        oeffnen(u"der Hund"_qs, u"die Katze\r"_qs);
        f->RichEdit2->setFocus();
        auswaehlen(f->RichEdit2, 4, 5);
        item("MenuHervorhebungSetzen")->trigger();
        QCOMPARE(hervorgehoben(f->RichEdit2), bild(10, {{4, 5}}));
        auswaehlen(f->RichEdit2, 4, 2);
        item("RePopupHervorhebungEntfernen")->trigger();
        QCOMPARE(hervorgehoben(f->RichEdit2), bild(10, {{6, 3}}));
        QCOMPARE(hervorgehoben(f->RichEdit1), bild(9, {}));

        dialoge->Antworten.enqueue(Antwort::Nein);
        item("MenuBearbeitenHervorhebungenEntfernen")->trigger();
        QCOMPARE(hervorgehoben(f->RichEdit2), bild(10, {{6, 3}}));
        dialoge->Antworten.enqueue(Antwort::Ja);
        item("MenuBearbeitenHervorhebungenEntfernen")->trigger();
        QCOMPARE(dialoge->Fragen.last(), u"Sollen wirklich alle Hervorhebungen entfernt werden?"_qs);
        QCOMPARE(hervorgehoben(f->RichEdit2), bild(10, {}));
        QCOMPARE(auswahl(f->RichEdit2), std::make_pair(0, 0));
    }

    // The normalisation keeps the formatting of what it does not change, puts the caret at
    // the start and clears the undo history of the corrected text.
    void bereinigen()
    {
        oeffnen(u"Hund"_qs);
        RichEdit::TextSetzen(f->RichEdit1, u"ab \u201Ecd\u201C  "_qs);
        auswaehlen(f->RichEdit1, 0, 2);
        f->HervorhebungSetzen(1, true);
        f->TextBereinigen(1);
        QCOMPARE(RichEdit::Text(f->RichEdit1), u"ab \"cd\"\r"_qs);
        QCOMPARE(hervorgehoben(f->RichEdit1), bild(8, {{0, 2}}));
        QCOMPARE(auswahl(f->RichEdit1), std::make_pair(0, 0));
        QVERIFY(!f->RichEdit1->document()->isUndoAvailable());
        // A blank template becomes empty.
        RichEdit::TextSetzen(f->RichEdit2, u" \r\t\r"_qs);
        f->TextBereinigen(2);
        QCOMPARE(RichEdit::Text(f->RichEdit2), QString());
    }
};

QTEST_MAIN(TestVergleichLauf)
#include "test_vergleichlauf.moc"
