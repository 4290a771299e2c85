// The long-list editor offscreen: lines grouped into blocks must look, count, move and read
// like one block per line, and a long list fills in portions from the event loop.
#include "platform/RichEdit.h"
#include "platform/ZeilenListe.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

namespace {
constexpr qsizetype G = TZeilenListe::GruppenZeilen;
constexpr qsizetype P = TZeilenListe::PortionZeilen;

QStringList Liste(qsizetype n)
{
    QStringList zeilen;
    zeilen.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        zeilen << QStringLiteral("\"a-b\"  %1").arg(i, 7);
    return zeilen;
}

// A list editor as the protocol window has it.
struct Editor {
    QPlainTextEdit Feld;
    TZeilenListe* Fuellung;
    Editor()
    {
        Feld.setReadOnly(true);
        Feld.setLineWrapMode(QPlainTextEdit::NoWrap);
        Feld.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        Feld.resize(400, 300);
        Fuellung = new TZeilenListe(&Feld);
    }
    int Zeilen() const { return Feld.document()->lineCount(); }
};

// Where line i starts when every line is followed by one break position.
int Anfang(const QStringList& zeilen, qsizetype i)
{
    int p = 0;
    for (qsizetype k = 0; k < i; ++k)
        p += int(zeilen.at(k).size()) + 1;
    return p;
}
} // namespace

class TestZeilenListe : public QObject {
    Q_OBJECT
private slots:
    void portionText_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<qsizetype>("von");
        QTest::addColumn<qsizetype>("bis");
        QTest::addColumn<QList<qsizetype>>("gruppe"); // before and after: lines, characters
        QTest::addColumn<QString>("erwartet");
        const QString ls(QChar::LineSeparator);
        QStringList kurz;
        for (qsizetype i = 0; i < G + 2; ++i)
            kurz << QStringLiteral("z%1").arg(i);
        const QString lang(TZeilenListe::GruppenZeichen - 2, QLatin1Char('x'));
        QTest::newRow("leer") << QStringList() << qsizetype(0) << qsizetype(0) << QList<qsizetype>{0, 0, 0, 0}
                              << QString();
        QTest::newRow("Zeilentrenner in der Gruppe")
            << kurz << qsizetype(0) << qsizetype(3) << QList<qsizetype>{0, 0, 3, 6}
            << QStringList{"z0", "z1", "z2"}.join(ls);
        QTest::newRow("Portion setzt die Gruppe fort")
            << kurz << qsizetype(3) << qsizetype(5) << QList<qsizetype>{3, 6, 5, 10} << ls + "z3" + ls + "z4";
        QTest::newRow("nach voller Gruppe neuer Absatz")
            << kurz << qsizetype(G) << qsizetype(G + 2) << QList<qsizetype>{G, 999, 2, 6}
            << QStringLiteral("\nz%1%2z%3").arg(G).arg(ls).arg(G + 1);
        QTest::newRow("lange Zeile in eigener Gruppe")
            << QStringList{"abc", lang + "yz", "a"} << qsizetype(0) << qsizetype(3) << QList<qsizetype>{0, 0, 1, 1}
            << "abc\n" + lang + "yz\na";
        QTest::newRow("bis an die Zeichengrenze")
            << QStringList{"ab", lang} << qsizetype(0) << qsizetype(2)
            << QList<qsizetype>{0, 0, 2, TZeilenListe::GruppenZeichen} << "ab" + ls + lang;
    }
    void portionText()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(qsizetype, von);
        QFETCH(qsizetype, bis);
        QFETCH(QList<qsizetype>, gruppe);
        TZeilenListe::Gruppe g{gruppe.at(0), gruppe.at(1)};
        QTEST(TZeilenListe::PortionText(zeilen, von, bis, g), "erwartet");
        QCOMPARE(g.Zeilen, gruppe.at(2));
        QCOMPARE(g.Zeichen, gruppe.at(3));
    }

    // Text, positions and line counts are those of one block per line, also after the layout
    // was dropped by a resize and a font change.
    void wieEinBlockJeZeile()
    {
        const QStringList zeilen = Liste(3 * G + 5);
        Editor e;
        e.Feld.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e.Feld));
        e.Fuellung->Setzen(zeilen);
        QVERIFY(e.Fuellung->Vollstaendig());
        QCOMPARE(RichEdit::Text(&e.Feld), zeilen.join(QLatin1Char('\r')));
        QCOMPARE(e.Feld.document()->blockCount(), 4);
        QCOMPARE(e.Zeilen(), zeilen.size());
        const int maximum = e.Feld.verticalScrollBar()->maximum();
        QVERIFY2(maximum > 2 * G, qPrintable(QString::number(maximum))); // lines, not groups

        e.Feld.resize(500, 200);
        QCoreApplication::processEvents();
        QCOMPARE(e.Zeilen(), zeilen.size());
        QFont schrift = e.Feld.font();
        schrift.setPointSize(schrift.pointSize() + 4);
        e.Feld.setFont(schrift);
        QCoreApplication::processEvents();
        QCOMPARE(e.Zeilen(), zeilen.size());
        QVERIFY(e.Feld.verticalScrollBar()->maximum() > 2 * G);

        // Down goes line by line, across the end of a group too; a screen reader reads one line.
        e.Feld.setFocus();
        e.Feld.moveCursor(QTextCursor::Start);
        for (int i = 0; i < G + 1; ++i)
            QTest::keyClick(&e.Feld, Qt::Key_Down);
        QCOMPARE(e.Feld.textCursor().position(), Anfang(zeilen, G + 1));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(&e.Feld);
        QVERIFY(zugang && zugang->textInterface());
        int anfang = -1;
        int ende = -1;
        const QString zeile =
            zugang->textInterface()->textAtOffset(Anfang(zeilen, G - 1) + 2, QAccessible::LineBoundary, &anfang, &ende);
        QCOMPARE(zeile.trimmed(), zeilen.at(G - 1));
        QCOMPARE(anfang, Anfang(zeilen, G - 1));

        // A selection over a group's end copies as lines.
        QTextCursor c = e.Feld.textCursor();
        c.setPosition(Anfang(zeilen, G - 1));
        c.setPosition(Anfang(zeilen, G + 1), QTextCursor::KeepAnchor);
        QString auswahl = c.selectedText();
        auswahl.replace(QChar::LineSeparator, QLatin1Char('\n')).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        QCOMPARE(auswahl, zeilen.at(G - 1) + QLatin1Char('\n') + zeilen.at(G) + QLatin1Char('\n'));
    }

    // A list of more than one portion: the first at once, each further one on a turn of the
    // event loop, so input is handled in between; a new list drops the rest of the old one.
    void portionenAusDerEreignisschleife()
    {
        const QStringList zeilen = Liste(2 * P + 10);
        Editor e;
        QSignalSpy gefuellt(e.Fuellung, &TZeilenListe::Gefuellt);
        e.Fuellung->Setzen(zeilen);
        QVERIFY(!e.Fuellung->Vollstaendig());
        QCOMPARE(e.Zeilen(), P);
        QCoreApplication::processEvents();
        QCOMPARE(e.Zeilen(), 2 * P);
        QCOMPARE(gefuellt.size(), 0);
        QCoreApplication::processEvents();
        QVERIFY(e.Fuellung->Vollstaendig());
        QCOMPARE(gefuellt.size(), 1);
        QCOMPARE(e.Zeilen(), zeilen.size());
        QCOMPARE(RichEdit::Text(&e.Feld), zeilen.join(QLatin1Char('\r')));
        QVERIFY(!e.Feld.document()->isUndoAvailable());

        // Replaced half-way: only the new lines, once, and the caret stays where it was put.
        e.Fuellung->Setzen(zeilen);
        e.Feld.moveCursor(QTextCursor::Start);
        const QStringList neu = Liste(P + 1).mid(1);
        e.Fuellung->Setzen(neu);
        QTRY_VERIFY(e.Fuellung->Vollstaendig());
        QCOMPARE(RichEdit::Text(&e.Feld), neu.join(QLatin1Char('\r')));
        QCOMPARE(e.Feld.textCursor().position(), 0);

        e.Fuellung->Setzen(zeilen);
        e.Fuellung->Vervollstaendigen();
        QVERIFY(e.Fuellung->Vollstaendig());
        QCOMPARE(e.Zeilen(), zeilen.size());

        // Ctrl+End while it fills goes to the real end.
        e.Fuellung->Setzen(zeilen);
        QTest::keyClick(&e.Feld, Qt::Key_End, Qt::ControlModifier);
        QVERIFY(e.Fuellung->Vollstaendig());
        QCOMPARE(e.Feld.textCursor().position(), e.Feld.document()->characterCount() - 1);
        e.Fuellung->Setzen({});
        QVERIFY(e.Fuellung->Vollstaendig());
        QVERIFY(e.Feld.document()->isEmpty());
    }
};

QTEST_MAIN(TestZeilenListe)
#include "test_zeilenliste.moc"
