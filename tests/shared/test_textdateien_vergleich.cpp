// A template as Linux editors save it (UTF-8 without a mark) read and compared automatically
// against a typed text: only the real errors get marks.
#include "correction/Textbereinigung.h"
#include "correction/Textvergleich.h"
#include "platform/Zeilenumbrueche.h"
#include "shared/TextDateien.h"

#include <QtTest>

// Loads the UTF-8 template without a mark from the test data and compares typed texts against it
// through TexteVergleichen.
class TestTextDateienVergleich : public QObject {
    Q_OBJECT

private slots:
    void automatischNurEchteFehler_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("korrigiert");
        QTest::addColumn<int>("marken");
        // The second line is shared by the rows; the first and third rows reuse it, and the third
        // changes its copy.
        const QString zweite = QStringLiteral(u"\rDer Bär läuft über die Straße.\r");
        QTest::newRow("fehlerfrei") << QStringLiteral(u"Grüße für die Prüfung.") + zweite
                                    << QStringLiteral(u"Grüße für die Prüfung.") + zweite << 0;
        // A single dropped umlaut: the mark goes right where the texts part, after "l" and before
        // "auft".
        QTest::newRow("ein Fehler") << QStringLiteral(u"Grüße für die Prüfung.\rDer Bär lauft über die Straße.\r")
                                    << QStringLiteral(u"Grüße für die Prüfung.\rDer Bär l%1%auft über die Straße.\r")
                                    << 1;
        // Two errors, "Grüsse" against "Grüße" and "Bar" against "Bär", each get one mark where
        // the typed text parts from the template. QString(zweite) makes a copy, so replace leaves
        // the shared line untouched.
        QTest::newRow("zwei Fehler")
            << QStringLiteral(u"Grüsse für die Prüfung.") + QString(zweite).replace(u"Bär"_qs, u"Bar"_qs)
            << QStringLiteral(u"Grü%1%sse für die Prüfung.\rDer B%1%ar läuft über die Straße.\r") << 2;
    }
    void automatischNurEchteFehler()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, korrigiert);
        QFETCH(int, marken);
        QString geladen;
        // The result is not checked here; only the loaded text counts, through the comparison that
        // follows.
        LoadTextFile(QStringLiteral(BREVANTOLIN_TESTDATA "/textdateien/vorlage-utf8-ohne-marke.txt"), geladen);
        // As the correction window holds it: CR line breaks, normalised.
        const QString vorlage =
            Textbereinigung::Anwenden(NurCr(geladen), Textbereinigung::TextBereinigen(NurCr(geladen)));
        const TVergleichsErgebnis r = TexteVergleichen({getippt, {}, vorlage, {}, false});
        QCOMPARE(r.Korrektur, korrigiert);
        QCOMPARE(r.Einfuegungen.size(), marken);
        // With no mark the result must be Identisch; with any mark, Ende.
        QCOMPARE(r.Ausgang, marken == 0 ? TVergleichsAusgang::Identisch : TVergleichsAusgang::Ende);
    }
};

QTEST_APPLESS_MAIN(TestTextDateienVergleich)
#include "test_textdateien_vergleich.moc"
