// The writing run without a window: keystroke log, clock, limits, summary and menu table.
#include "Startvorbereitung.h"
#include "SkriptUhr.h"
#include "correction/Marken.h"
#include "platform/Uhr.h"
#include "writing/Menuezustand.h"
#include "writing/Schreiblauf.h"
#include "shared/TextDateien.h"
#include "writing/Zusammenfassung.h"

#include <QtTest>

namespace {
// Wraps each character in a one-character string so the data rows can state pair lines compactly;
// the expected format is quote, first character, dash, second character, quote, space, interval.
QString Paar(char16_t a, char16_t b, int ms)
{
    return TSchreibLauf::PaarZeile(QString(QChar(a)), QString(QChar(b)), std::uint32_t(ms));
}
} // namespace

// Each test function drives a fresh run and a scripted clock, so results depend only on the pauses
// the test itself adds.
class TestSchreiblauf : public QObject {
    Q_OBJECT

    SkriptUhr uhr;
    TSchreibLauf lauf;

    // Types each character after the given pause in milliseconds.
    void tippen(const QString& text, std::uint32_t pause)
    {
        for (const QChar c : text) {
            uhr.Weiter(pause);
            lauf.ZeichenEmpfangen(c, uhr);
        }
    }

private slots:
    // Runs once before the first test function, while init runs before each one.
    void initTestCase() { TexteUndDatumsNamenVorbereiten(); }
    // Resetting both members here keeps ticks and log lines from one test function out of the
    // next.
    void init()
    {
        uhr = SkriptUhr();
        // A tick count of 5000 and a wall time of 9:30:00 are the base from which expected times
        // such as 9:30:00.020 are worked out.
        uhr.Tick = 5000;
        uhr.Zeit = QDateTime(QDate(2023, 6, 5), QTime(9, 30, 0));
        lauf = TSchreibLauf();
    }

    void paarZeileHatFesteStellen()
    {
        QCOMPARE(Paar('a', 'b', 120), QStringLiteral("\"a-b\" 120"));
        // A typed double quote or "-" stands in its place like any other character.
        QCOMPARE(Paar('a', '"', 7), QStringLiteral("\"a-\"\" 7"));
        QCOMPARE(Paar('-', '-', 1), QStringLiteral("\"---\" 1"));
    }

    // Builds the emoji from its two UTF-16 halves so rows can also feed a half alone.
    void zeichenJenseits16BitIstEineTaste_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QStringList>("log");
        const QString emoji = QStringLiteral("\U0001F600");
        const QChar hoch = emoji.at(0);
        const QChar tief = emoji.at(1);
        // Its two halves come together, at the same moment: one key, one interval.
        QTest::newRow("zwischen Leer und Eingabe")
            << QString(QLatin1Char(' ') + emoji + QLatin1Char('\r'))
            << QStringList{QStringLiteral("\" -") + emoji + QStringLiteral("\" 101"),
                           QLatin1Char('"') + emoji + QStringLiteral("-\r\" 101")};
        // Two emojis typed 100 ms apart give a single pair line with interval 101, each emoji as
        // one two-unit character.
        QTest::newRow("zwei hintereinander")
            << QString(emoji + emoji)
            << QStringList{QLatin1Char('"') + emoji + QLatin1Char('-') + emoji + QStringLiteral("\" 101")};
        // A half without its partner is no character: the pair spans its time.
        QTest::newRow("hohe Haelfte allein")
            << QString(QLatin1Char('a') + hoch + QLatin1Char('b')) << QStringList{QStringLiteral("\"a-b\" 201")};
        // With 'a' at 100 ms and 'b' at 300 ms, the dropped half leaves 200 ticks, logged as 201.
        QTest::newRow("tiefe Haelfte allein")
            << QString(QLatin1Char('a') + tief + QLatin1Char('b')) << QStringList{QStringLiteral("\"a-b\" 201")};
    }
    void zeichenJenseits16BitIstEineTaste()
    {
        QFETCH(QString, getippt);
        QFETCH(QStringList, log);
        lauf.Beginnen(uhr.Jetzt());
        for (qsizetype i = 0; i < getippt.size(); ++i) {
            // The second half of a pair comes with the first; every other unit 100 ms later.
            if (!getippt.at(i).isLowSurrogate() || i == 0 || !getippt.at(i - 1).isHighSurrogate())
                uhr.Weiter(100);
            // ZeichenEmpfangen gets one UTF-16 unit per call, so the run itself must join a high
            // half with the low half that follows it.
            lauf.ZeichenEmpfangen(getippt.at(i), uhr);
        }
        lauf.Beenden(uhr);
        QCOMPARE(lauf.TastenListe(), log);
    }

    // Follows the run through its states: idle, ready after Beginnen, running after the first
    // character, idle again after Beenden.
    void zustaende()
    {
        QCOMPARE(lauf.AktZustand(), TSchreibLauf::Zustand::Leerlauf);
        tippen(QStringLiteral("x"), 10); // outside a run nothing happens
        QVERIFY(lauf.TastenListe().isEmpty());
        QVERIFY(!lauf.UhrLaeuft());
        lauf.Beginnen(uhr.Jetzt());
        QCOMPARE(lauf.AktZustand(), TSchreibLauf::Zustand::Bereit);
        // SchonGeschrieben reads 1 right after Beginnen, before any character.
        QCOMPARE(lauf.SchonGeschrieben(), 1);
        tippen(QStringLiteral("a"), 10);
        QCOMPARE(lauf.AktZustand(), TSchreibLauf::Zustand::Laeuft);
        lauf.Beenden(uhr);
        QCOMPARE(lauf.AktZustand(), TSchreibLauf::Zustand::Leerlauf);
    }

    void protokoll_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("erwartet");
        // With 250 ms pauses, 'a' and 'b' are 250 ticks apart, which the log shows as 251.
        QTest::newRow("a b") << QStringLiteral("ab") << QStringList{Paar('a', 'b', 251)};
        // A single character has no partner, so after Beenden the log is empty.
        QTest::newRow("eine Taste") << QStringLiteral("a") << QStringList{};
        QTest::newRow("keine Taste") << QString() << QStringList{};
        // Backspace, tab and carriage return are logged as their raw code units 8, 9 and 13, not
        // as names.
        QTest::newRow("Steuerzeichen roh")
            << QStringLiteral("a\b \t\r")
            << QStringList{Paar('a', 8, 251), Paar(8, ' ', 251), Paar(' ', 9, 251), Paar(9, 13, 251)};
        // Escape first starts the clock but is not logged; later it lengthens the next interval.
        QTest::newRow("Escape") << QStringLiteral("\x1b"
                                                  "ab\x1b"
                                                  "c")
                                << QStringList{Paar('a', 'b', 251), Paar('b', 'c', 501)};
    }
    // The same pause goes before every character, so every expected interval is 251 or, across an
    // Escape, 501.
    void protokoll()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, erwartet);
        lauf.Beginnen(uhr.Jetzt());
        tippen(text, 250);
        // While the run goes on the last line is the pending character alone.
        if (!text.remove(QChar(27)).isEmpty())
            QCOMPARE(lauf.TastenListe().last(), QString(text.back()));
        // Beenden drops the lone pending line, which is why one-key inputs end with an empty list.
        lauf.Beenden(uhr);
        QCOMPARE(lauf.TastenListe(), erwartet);
    }

    // An Escape as the first key starts the clock but stays out of the log and leaves the writing
    // start unset.
    void escapeAlleinStartetDieUhr()
    {
        lauf.Beginnen(uhr.Jetzt());
        tippen(QStringLiteral("\x1b"), 10);
        QVERIFY(lauf.UhrLaeuft());
        QVERIFY(lauf.TastenListe().isEmpty());
        QVERIFY(lauf.BeginnVonZeit().isNull());
        tippen(QStringLiteral("q"), 10);
        QCOMPARE(lauf.TastenListe(), QStringList{QStringLiteral("q")});
        // Escape came 10 ms after 9:30:00 and q 10 ms later, so the writing start is the arrival
        // time of the first logged character, 9:30:00.020.
        QCOMPARE(lauf.BeginnVonZeit(), QTime(9, 30, 0, 20));
    }

    void intervall_data()
    {
        QTest::addColumn<quint32>("vorher");
        QTest::addColumn<quint32>("jetzt");
        QTest::addColumn<quint32>("erwartet");
        // Equal ticks still give 1, the smallest logged interval.
        QTest::newRow("gleicher Tick") << 700u << 700u << 1u;
        QTest::newRow("normal") << 700u << 950u << 251u;
        // Unsigned subtraction wraps: 0x10 - 0xFFFFFFF0 is 0x20, plus one gives 0x21.
        QTest::newRow("Ueberlauf") << 0xFFFFFFF0u << 0x10u << 0x21u;
        // 0 - 0xFFFFFFFF wraps to 1, plus one gives 2.
        QTest::newRow("genau am Ueberlauf") << 0xFFFFFFFFu << 0u << 2u;
    }
    void intervall()
    {
        QFETCH(quint32, vorher);
        QFETCH(quint32, jetzt);
        QFETCH(quint32, erwartet);
        QCOMPARE(TSchreibLauf::Intervall(jetzt, vorher), erwartet);
        // The same through a run whose tick count wraps between two characters.
        uhr.Tick = vorher;
        lauf.Beginnen(uhr.Jetzt());
        lauf.ZeichenEmpfangen('a', uhr);
        uhr.Tick = jetzt;
        lauf.ZeichenEmpfangen('b', uhr);
        lauf.Beenden(uhr);
        QCOMPARE(lauf.TastenListe(), QStringList{Paar('a', 'b', int(erwartet))});
    }

    // The input limit counts only toward ending: the first three calls return Nichts and the third
    // Enter returns Beenden.
    void eingabeGrenze()
    {
        lauf.SetMaxEingabeNum(3);
        lauf.Beginnen(uhr.Jetzt());
        QCOMPARE(lauf.ZeichenEmpfangen('a', uhr), TSchreibLauf::ZeichenFolge::Nichts);
        QCOMPARE(lauf.ZeichenEmpfangen('\r', uhr), TSchreibLauf::ZeichenFolge::Nichts);
        QCOMPARE(lauf.ZeichenEmpfangen('\r', uhr), TSchreibLauf::ZeichenFolge::Nichts);
        // No clock advance happens here, so each of the three pair lines carries interval 1.
        QCOMPARE(lauf.ZeichenEmpfangen('\r', uhr), TSchreibLauf::ZeichenFolge::Beenden);
        lauf.Beenden(uhr);
        // The third Enter is the current character of the last pair line.
        QCOMPARE(lauf.TastenListe().size(), 3);
        // In a pair line index 0 is the quote, 1 the earlier character, 2 the dash and 3 the later
        // one.
        QCOMPARE(lauf.TastenListe().last().at(3), QChar(13));
    }

    // The minute limit is turned into seconds and cut to 0 through 999 minutes: 15 gives 900, 999
    // gives 59940, and negative values give 0.
    void grenzenSetzen_data()
    {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<int>("endSek");
        QTest::addColumn<int>("eingaben");
        QTest::addColumn<int>("maxEingabe");
        QTest::newRow("normal") << 15 << 900 << 3 << 3;
        QTest::newRow("null") << 0 << 0 << 0 << 0;
        QTest::newRow("negativ") << -5 << 0 << -2 << 0;
        QTest::newRow("999") << 999 << 59940 << 999 << 999;
        // Beyond what the input box can give (a stored value): cut to 999, never overflowing.
        QTest::newRow("1000") << 1000 << 59940 << 1000 << 999;
        // 35791395 minutes times 60 is 2147483700, just past INT_MAX, so the cut has to come
        // before the multiplication result is stored.
        QTest::newRow("Sekunden laufen ueber") << 35791395 << 59940 << 35791395 << 999;
        QTest::newRow("groesste Zahl") << INT_MAX << 59940 << INT_MAX << 999;
        QTest::newRow("kleinste Zahl") << INT_MIN << 0 << INT_MIN << 0;
    }
    void grenzenSetzen()
    {
        QFETCH(int, minuten);
        QFETCH(int, endSek);
        QFETCH(int, eingaben);
        QFETCH(int, maxEingabe);
        // The earlier SetSek(0, 77) must leave no trace: EndSek and AktSek depend only on the
        // later call.
        lauf.SetSek(0, 77);
        lauf.SetSek(1, minuten);
        QCOMPARE(lauf.EndSek(), endSek);
        QCOMPARE(lauf.AktSek(), endSek); // the clock follows the limit
        lauf.SetMaxEingabeNum(eingaben);
        QCOMPARE(lauf.MaxEingabeNum(), maxEingabe);
    }

    // With a one-minute limit the clock starts at 60 and counts down once per 1000 ms tick.
    void zeitgrenzeEineMinute()
    {
        lauf.SetSek(1, 1);
        lauf.Beginnen(uhr.Jetzt());
        QCOMPARE(lauf.AktSek(), 60);
        tippen(QStringLiteral("a"), 10);
        QList<int> klicks;
        int ticks = 0;
        TSchreibLauf::TickFolge f = TSchreibLauf::TickFolge::Nichts;
        // The bound of 100 ticks stops a run that never returns Beenden from looping forever.
        while (f != TSchreibLauf::TickFolge::Beenden && ticks < 100) {
            uhr.Weiter(1000);
            f = lauf.Tick(uhr);
            ++ticks;
            if (f == TSchreibLauf::TickFolge::Klick)
                klicks << lauf.AktSek();
        }
        // Sixty one-second ticks bring the clock from 60 to 0, and only the last five seconds, 5
        // down to 1, give a click.
        QCOMPARE(ticks, 60);
        QCOMPARE(lauf.AktSek(), 0);
        QCOMPARE(klicks, (QList<int>{5, 4, 3, 2, 1}));
        // With a limit, the duration is the limit minus what is left: 60 - 0 = 60 seconds.
        QCOMPARE(SchreibdauerSek(lauf.AktSek(), lauf.EndSek()), 60);
    }

    // The clock reads the monotonic tick count: ticks that a busy event loop delays or loses
    // change neither the clock nor the duration, and the limit stops the run at the real time.
    void uhrAusDemTickZaehler_data()
    {
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QList<int>>("pausen"); // ms before each tick
        QTest::addColumn<int>("stopNach");      // ms after the last tick, then Ctrl+B (-1: none)
        QTest::addColumn<QList<int>>("stand");  // the clock after each tick
        QTest::addColumn<int>("dauer");
        // No limit: ticks at 1, 61 and 198 seconds read 1, 61 and 198; stopping 800 ms later still
        // gives 198, because partial seconds are dropped.
        QTest::newRow("ohne Grenze, Ticks verloren")
            << 0 << QList<int>{1000, 60000, 137000} << 800 << QList<int>{1, 61, 198} << 198;
        // A tick after 999 ms reads 0, since a full second has not passed; the next at 2000 ms
        // reads 2.
        QTest::newRow("Tick zu frueh") << 0 << QList<int>{999, 1001, 1000} << 0 << QList<int>{0, 2, 3} << 3;
        // Limit 60: after 59.5 s the clock shows 1, because 59 whole seconds have passed, and the
        // tick at 60.5 s ends the run with duration 60.
        QTest::newRow("Grenze, Ticks verloren")
            << 1 << QList<int>{1000, 30000, 28500, 1000} << -1 << QList<int>{59, 29, 1, 0} << 60;
        // A tick arriving at 71 s still ends the run at 0 left, with duration 60, not 71.
        QTest::newRow("Grenze, spaeter Tick") << 1 << QList<int>{1000, 70000} << -1 << QList<int>{59, 0} << 60;
        // The first character lands 1000 ticks before the counter wraps; 3000 and 7000 ms later
        // still read 3 and 7, so the elapsed time survives the wrap.
        QTest::newRow("Tickzaehler laeuft ueber") << 0 << QList<int>{3000, 4000} << 500 << QList<int>{3, 7} << 7;
    }
    void uhrAusDemTickZaehler()
    {
        QFETCH(int, minuten);
        QFETCH(QList<int>, pausen);
        QFETCH(int, stopNach);
        QFETCH(QList<int>, stand);
        lauf.SetSek(1, minuten);
        if (QTest::currentDataTag() == QByteArrayLiteral("Tickzaehler laeuft ueber"))
            uhr.Tick = 0xFFFFFFFFu - 6000u; // wraps between the first character and the first tick
        lauf.Beginnen(uhr.Jetzt());
        uhr.Weiter(5000); // armed: the time before the first character does not count
        tippen(QStringLiteral("a"), 0);
        QList<int> gelesen;
        TSchreibLauf::TickFolge f = TSchreibLauf::TickFolge::Nichts;
        for (int p : pausen) {
            uhr.Weiter(std::uint32_t(p));
            f = lauf.Tick(uhr);
            gelesen << lauf.AktSek();
        }
        QCOMPARE(gelesen, stand);
        // Only rows with a limit end through Tick; the others expect the run to still be going, so
        // the test stops it itself.
        QCOMPARE(f == TSchreibLauf::TickFolge::Beenden, stopNach < 0);
        if (stopNach >= 0)
            uhr.Weiter(std::uint32_t(stopNach));
        lauf.Beenden(uhr);
        QFETCH(int, dauer);
        QCOMPARE(SchreibdauerSek(lauf.AktSek(), lauf.EndSek()), dauer);
    }

    // Clicks follow the displayed second, not the number of ticks.
    void klickNurEinmalProSekunde()
    {
        lauf.SetSek(1, 1);
        lauf.Beginnen(uhr.Jetzt());
        tippen(QStringLiteral("a"), 0);
        // 55 of 60 seconds have passed, leaving 5.
        uhr.Weiter(55000);
        QCOMPARE(lauf.Tick(uhr), TSchreibLauf::TickFolge::Klick);  // 5 left
        QCOMPARE(lauf.Tick(uhr), TSchreibLauf::TickFolge::Nichts); // an early tick repeats no click
        uhr.Weiter(3000);
        // Three more seconds leave 2; the skipped 4 and 3 give no click of their own, and 2 gives
        // only one.
        QCOMPARE(lauf.Tick(uhr), TSchreibLauf::TickFolge::Klick); // 2 left, the lost ticks stay silent
        QCOMPARE(lauf.AktSek(), 2);
    }

    void uhrOhneGrenze()
    {
        lauf.Beginnen(uhr.Jetzt());
        tippen(QStringLiteral("a"), 10);
        // 75 * 60 + 30 = 4530 one-second ticks; without a limit none of them clicks or ends the
        // run.
        for (int i = 0; i < 75 * 60 + 30; ++i) {
            uhr.Weiter(1000);
            QCOMPARE(lauf.Tick(uhr), TSchreibLauf::TickFolge::Nichts);
        }
        // Minutes are not folded into hours, so 4530 seconds read 75:30; seconds always take two
        // digits.
        QCOMPARE(ZeitAnzeigeText(lauf.AktSek()), QStringLiteral("Zeit: 75:30"));
        QCOMPARE(ZeitAnzeigeText(65), QStringLiteral("Zeit: 1:05"));
        QCOMPARE(ZeitAnzeigeText(0), QStringLiteral("Zeit: 0:00"));
    }

    void tastenZeichen_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tabulator");
        QTest::addColumn<QString>("zeichen");
        QTest::newRow("Buchstabe") << int(Qt::Key_A) << QStringLiteral("a") << true << QStringLiteral("a");
        QTest::newRow("Umlaut") << int(Qt::Key_Adiaeresis) << QStringLiteral("Ä") << true << QStringLiteral("Ä");
        QTest::newRow("Leer") << int(Qt::Key_Space) << QStringLiteral(" ") << true << QStringLiteral(" ");
        QTest::newRow("Rueck") << int(Qt::Key_Backspace) << QStringLiteral("\b") << true << QStringLiteral("\b");
        QTest::newRow("Eingabe") << int(Qt::Key_Return) << QStringLiteral("\r") << true << QStringLiteral("\r");
        // The keypad Enter gives no text, yet maps to a carriage return like Return.
        QTest::newRow("Ziffernblock Eingabe") << int(Qt::Key_Enter) << QString() << true << QStringLiteral("\r");
        QTest::newRow("Tab ein") << int(Qt::Key_Tab) << QStringLiteral("\t") << true << QStringLiteral("\t");
        // With the Tab option off, the Tab key yields nothing.
        QTest::newRow("Tab aus") << int(Qt::Key_Tab) << QStringLiteral("\t") << false << QString();
        QTest::newRow("Escape") << int(Qt::Key_Escape) << QStringLiteral("\x1b") << true << QStringLiteral("\x1b");
        // Delete, arrows and a Ctrl+A control code give no character at all.
        QTest::newRow("Entf") << int(Qt::Key_Delete) << QStringLiteral("\x7f") << true << QString();
        QTest::newRow("Pfeil") << int(Qt::Key_Left) << QString() << true << QString();
        QTest::newRow("Strg+A") << int(Qt::Key_A) << QStringLiteral("\x01") << true << QString();
    }
    void tastenZeichen()
    {
        QFETCH(int, taste);
        QFETCH(QString, text);
        QFETCH(bool, tabulator);
        QFETCH(QString, zeichen);
        QCOMPARE(ZeichenFuerTaste(taste, text, tabulator), zeichen);
    }

    // Chords as X11 reports them (the text is what the keyboard gave): with Alt nothing, with
    // Ctrl no more than the Backspace and Escape keys, with AltGr (a group switch) the layout's
    // character.
    void tastenAkkorde_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::KeyboardModifiers>("umschalter");
        QTest::addColumn<QString>("zeichen");
        const Qt::KeyboardModifiers alt = Qt::AltModifier, strg = Qt::ControlModifier;
        const QString nichts;
        QTest::newRow("Alt+Q") << int(Qt::Key_Q) << "q" << alt << nichts;
        QTest::newRow("Alt+1") << int(Qt::Key_1) << "1" << alt << nichts;
        QTest::newRow("Alt+Umschalt+E") << int(Qt::Key_E) << "E" << (alt | Qt::ShiftModifier) << nichts;
        QTest::newRow("Alt+Leer") << int(Qt::Key_Space) << " " << alt << nichts;
        QTest::newRow("Alt+Eingabe") << int(Qt::Key_Return) << "\r" << alt << nichts;
        QTest::newRow("Alt+Rueck") << int(Qt::Key_Backspace) << "\b" << alt << nichts;
        QTest::newRow("Alt+Tab") << int(Qt::Key_Tab) << "\t" << alt << nichts;
        QTest::newRow("Alt+Escape") << int(Qt::Key_Escape) << "\x1b" << alt << nichts;
        QTest::newRow("Strg+Alt+I") << int(Qt::Key_I) << "\t" << (strg | alt) << nichts;
        QTest::newRow("Strg+Alt+1") << int(Qt::Key_1) << "1" << (strg | alt) << nichts;
        QTest::newRow("Strg+I") << int(Qt::Key_I) << "\t" << strg << nichts;
        QTest::newRow("Strg+M") << int(Qt::Key_M) << "\r" << strg << nichts;
        QTest::newRow("Strg+J") << int(Qt::Key_J) << "\n" << strg << nichts;
        QTest::newRow("Strg+H") << int(Qt::Key_H) << "\b" << strg << nichts;
        QTest::newRow("Strg+1") << int(Qt::Key_1) << "1" << strg << nichts;
        QTest::newRow("Strg+Umschalt+Ue")
            << int(Qt::Key_Udiaeresis) << QStringLiteral("Ü") << (strg | Qt::ShiftModifier) << nichts;
        QTest::newRow("Strg+Eingabe") << int(Qt::Key_Return) << "\r" << strg << nichts;
        QTest::newRow("Strg+Tab") << int(Qt::Key_Tab) << "\t" << strg << nichts;
        // Ctrl+Backspace reports 0x7f as its text, but the key still maps to a backspace; Ctrl+H,
        // which reports a backspace as its text, maps to nothing, so here the key decides, not the
        // text.
        QTest::newRow("Strg+Rueck") << int(Qt::Key_Backspace) << "\x7f" << strg << "\b";
        // AltGr as a group switch keeps the layout's character, unlike Alt.
        QTest::newRow("AltGr+Q") << int(Qt::Key_At) << "@" << Qt::KeyboardModifiers(Qt::GroupSwitchModifier) << "@";
        QTest::newRow("AltGr+E") << int(u'€') << QStringLiteral("€") << Qt::KeyboardModifiers(Qt::GroupSwitchModifier)
                                 << QStringLiteral("€");
        QTest::newRow("Umschalt+Eingabe")
            << int(Qt::Key_Return) << "\r" << Qt::KeyboardModifiers(Qt::ShiftModifier) << "\r";
        // Shift and the keypad flag do not block a character.
        QTest::newRow("Ziffernblock 1") << int(Qt::Key_1) << "1" << Qt::KeyboardModifiers(Qt::KeypadModifier) << "1";
    }
    void tastenAkkorde()
    {
        QFETCH(int, taste);
        QFETCH(QString, text);
        QFETCH(Qt::KeyboardModifiers, umschalter);
        QFETCH(QString, zeichen);
        QCOMPARE(ZeichenFuerTaste(taste, text, true, umschalter), zeichen);
    }

    // What an input method commits: the same characters as typed keys, a tab only with the
    // Tab option.
    void eingabeZeichen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tabulator");
        QTest::addColumn<QString>("zeichen");
        QTest::newRow("Akzent") << QStringLiteral("é") << false << QStringLiteral("é");
        QTest::newRow("Tab ein") << "x\ty" << true << "x\ty";
        QTest::newRow("Tab aus") << "x\ty" << false << "xy";
        // Committed CR and LF are dropped even with the Tab option on, so line breaks cannot enter
        // a run through an input method.
        QTest::newRow("Zeilenumbrueche") << "x\ry\nz" << true << "xyz";
    }
    void eingabeZeichen()
    {
        QFETCH(QString, text);
        QFETCH(bool, tabulator);
        QTEST(ZeichenFuerEingabe(text, tabulator), "zeichen");
    }

    void zusammenfassung_data()
    {
        QTest::addColumn<int>("aktSek");
        QTest::addColumn<int>("endSek");
        QTest::addColumn<long long>("brutto");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QString>("bruttoZeile");
        QTest::addColumn<QString>("proMinute");
        // Nothing elapsed and no keystrokes still give a duration line of 1 second, with 0 per
        // minute.
        QTest::newRow("leer") << 0 << 0 << 0LL << "Schreibdauer: 0 Min. und 1 Sek."
                              << "Bruttoanschläge: 0"
                              << "Bruttoanschläge pro Minute: 0";
        // No limit, so 123 s is 2 min 3 s; 1234 * 60 / 123 is about 601.95, shown as 602, with
        // dots grouping thousands.
        QTest::newRow("1234 in 2:03") << 123 << 0 << 1234LL << "Schreibdauer: 2 Min. und 3 Sek."
                                      << "Bruttoanschläge: 1.234"
                                      << "Bruttoanschläge pro Minute: 602";
        // 1 * 60 / 8 is 7.5, shown as 8.
        QTest::newRow("halb aufrunden") << 8 << 0 << 1LL << "Schreibdauer: 0 Min. und 8 Sek."
                                        << "Bruttoanschläge: 1"
                                        << "Bruttoanschläge pro Minute: 8";
        // 3 * 60 / 8 is 22.5, shown as 22; with the row above, an exact half goes to the even
        // neighbour.
        QTest::newRow("halb abrunden") << 8 << 0 << 3LL << "Schreibdauer: 0 Min. und 8 Sek."
                                       << "Bruttoanschläge: 3"
                                       << "Bruttoanschläge pro Minute: 22";
        // A used-up limit of 600 s is 10 min 0 s; 999 in 10 minutes is 99.9, shown as 100.
        QTest::newRow("Grenze ausgeschoepft") << 0 << 600 << 999LL << "Schreibdauer: 10 Min. und 0 Sek."
                                              << "Bruttoanschläge: 999"
                                              << "Bruttoanschläge pro Minute: 100";
        // 600 - 590 leaves 10 s written; 1000000 * 6 gives 6.000.000 per minute.
        QTest::newRow("Grenze teilweise") << 590 << 600 << 1000000LL << "Schreibdauer: 0 Min. und 10 Sek."
                                          << "Bruttoanschläge: 1.000.000"
                                          << "Bruttoanschläge pro Minute: 6.000.000";
    }
    void zusammenfassung()
    {
        QFETCH(int, aktSek);
        QFETCH(int, endSek);
        QFETCH(long long, brutto);
        LaufErgebnis e;
        e.StartDatumZeit = QDateTime(QDate(2023, 6, 5), QTime(9, 30, 5));
        e.EndZeit = QTime(9, 42, 7);
        e.AktSek = aktSek;
        e.EndSek = endSek;
        // Correction is on exactly for the rows without a time limit, which the check on the
        // fourth line relies on.
        e.Korrektur = endSek == 0;
        e.Bruttoanschlaege = brutto;
        if (brutto > 0)
            e.BeginnVonZeit = QTime(9, 31, 0, 400);
        const QStringList z = ZusammenfassungZeilen(e);
        QCOMPARE(z.size(), 7);
        QCOMPARE(z[0], QStringLiteral("Datum: Mo., 5. Juni 2023"));
        QCOMPARE(z[1], QStringLiteral("Aktivierungszeit: 09:30:05 - 09:42:07"));
        // Without a typed character the writing time starts at midnight.
        QCOMPARE(z[2], brutto > 0 ? QStringLiteral("Schreibzeit: 09:31:00 - 09:42:07")
                                  : QStringLiteral("Schreibzeit: 00:00:00 - 09:42:07"));
        QCOMPARE(z[3], endSek == 0 ? QStringLiteral("Korrekturmöglichkeiten: Ein")
                                   : QStringLiteral("Korrekturmöglichkeiten: Aus"));
        QTEST(z[4], "dauer");
        QTEST(z[5], "bruttoZeile");
        QTEST(z[6], "proMinute");
    }

    // Every other field stays default; only the first line, the date, is checked, and it names
    // January Jänner.
    void jaennerImDatum()
    {
        LaufErgebnis e;
        e.StartDatumZeit = QDateTime(QDate(2024, 1, 7), QTime(0, 0));
        QCOMPARE(ZusammenfassungZeilen(e).first(), QStringLiteral("Datum: So., 7. Jänner 2024"));
    }

    void rechtsTrimmen()
    {
        // Trailing spaces, tabs, CR and LF are cut across several line ends, but inner line breaks
        // stay.
        QCOMPARE(RechtsTrimmen(QStringLiteral("ab c\r\nd \t\r\n\r\n  ")), QStringLiteral("ab c\r\nd"));
        QCOMPARE(RechtsTrimmen(QStringLiteral(" \r")), QString());
        // A trailing no-break space is kept, so only the listed whitespace is trimmed.
        QCOMPARE(RechtsTrimmen(QStringLiteral("x\u00a0")), QStringLiteral("x\u00a0"));
        // The folder part keeps its trailing slash, and a bare name has an empty folder part.
        QCOMPARE(OrdnerTeil(QStringLiteral("/home/a/Brief.rtf")), QStringLiteral("/home/a/"));
        QCOMPARE(OrdnerTeil(QStringLiteral("Dokument")), QString());
        QCOMPARE(DateiNamenTeil(QStringLiteral("/home/a/Brief.rtf")), QStringLiteral("Brief.rtf"));
    }

    void menues_data()
    {
        QTest::addColumn<bool>("laeuft");
        QTest::addColumn<bool>("korrektur");
        QTest::addColumn<QString>("erwartet"); // letters of the items that are on
        // B edit menu visible, E settings, H help, D print, P protocol, V correction,
        // M select all, K copy, A cut, I paste, L delete, R undo, S find, E2 replace
        QTest::newRow("frei") << false << true << "B E H D P V M K S";
        // Outside a run the correction setting changes nothing: both free rows are equal, and cut,
        // paste, delete, undo and replace stay off.
        QTest::newRow("frei ohne Korrektur") << false << false << "B E H D P V M K S";
        QTest::newRow("Lauf mit Korrektur") << true << true << "B M K A I L R S X";
        // A run without correction turns off everything, including the edit menu itself.
        QTest::newRow("Lauf ohne Korrektur") << true << false << "";
    }
    void menues()
    {
        QFETCH(bool, laeuft);
        QFETCH(bool, korrektur);
        QFETCH(QString, erwartet);
        MenueEingaben e;
        e.Laeuft = laeuft;
        e.Korrektur = korrektur;
        // Every other input is set true, so only the run state and the correction setting decide
        // which items are on.
        e.HatText = e.HatAuswahl = e.KannRueckgaengig = e.ZwischenablageText = true;
        const MenueZustand m = MenueZustandBerechnen(e);
        const QList<QPair<const char*, bool>> an = {{"B", m.BearbeitenSichtbar},
                                                    {"E", m.EinstellungenSichtbar},
                                                    {"H", m.HilfeSichtbar},
                                                    {"D", m.Drucken},
                                                    {"P", m.Protokoll},
                                                    {"V", m.Vergleichen},
                                                    {"M", m.AllesMarkieren},
                                                    {"K", m.Kopieren},
                                                    {"A", m.Ausschneiden},
                                                    {"I", m.Einfuegen},
                                                    {"L", m.Loeschen},
                                                    {"R", m.Rueckgaengig},
                                                    {"S", m.Suchen},
                                                    {"X", m.Ersetzen}};
        QStringList ist;
        // The pairs are walked in a fixed order, so the joined letters must match the expected
        // string exactly, order included.
        for (const auto& [name, wert] : an)
            if (wert)
                ist << QString::fromLatin1(name);
        QCOMPARE(ist.join(QLatin1Char(' ')), erwartet);
        // Find next and replace next also need an earlier search or replace.
        QVERIFY(!m.Weitersuchen && !m.Weiterersetzen);
        e.SchonGesucht = e.SchonErsetzt = true;
        const MenueZustand n = MenueZustandBerechnen(e);
        // Once an earlier search and replace exist, find next and replace next simply follow find
        // and replace.
        QCOMPARE(n.Weitersuchen, m.Suchen);
        QCOMPARE(n.Weiterersetzen, m.Ersetzen);
    }
};

// The test runs without a QApplication object, so everything tested here must work without one.
QTEST_APPLESS_MAIN(TestSchreiblauf)
#include "test_schreiblauf.moc"
