/*
 * Checks three helpers for window titles: StripAmpersands removes the ampersand markers from
 * labels, TitelEndetMit decides whether a caption ends with the program's title, and
 * FindWindowByTitleSuffix returns the index of the first matching caption in a list while passing
 * over its first entry.
 */
#include "shared/Fensterhilfen.h"

#include <QtTest>

class TestFensterhilfen : public QObject {
    Q_OBJECT
private slots:
    void stripAmpersands_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::newRow("OK") << "O&K"
                            << "OK";
        QTest::newRow("Abbrechen") << "&Abbrechen"
                                   << "Abbrechen";
        QTest::newRow("ohne") << "Titel"
                              << "Titel";
        // Every ampersand is removed, so a doubled one does not leave a literal '&'.
        QTest::newRow("doppelt") << "&&"
                                 << "";
    }
    void stripAmpersands()
    {
        QFETCH(QString, ein);
        QFETCH(QString, aus);
        QCOMPARE(StripAmpersands(ein), aus);
    }

    void titelSuffix_data()
    {
        const QString t = QStringLiteral("Brevantolin V1.31");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("passt");
        QTest::newRow("genau") << t << t << true;
        QTest::newRow("am Ende") << "Dokument - " + t << t << true;
        // A caption that ends with the title still fails when the title also occurs earlier in it.
        QTest::newRow("zweimal") << t + " - " + t << t << false;
        QTest::newRow("in der Mitte") << t + " x" << t << false;
        // An empty title matches nothing, even though any caption ends with an empty string.
        QTest::newRow("leerer Titel") << t << QString() << false;
        QTest::newRow("leere Caption") << QString() << t << false;
        QTest::newRow("259 + Titel") << QString(243, QLatin1Char('x')) + t << t << true; // 260 characters
        // One more character gives 244 + 17 = 261, past the 260 limit.
        QTest::newRow("jenseits 260") << QString(244, QLatin1Char('x')) + t << t << false;
    }
    void titelSuffix()
    {
        QFETCH(QString, caption);
        QFETCH(QString, title);
        QFETCH(bool, passt);
        QCOMPARE(TitelEndetMit(caption, title), passt);
    }

    void ersterFensterWirdNichtGeprueft()
    {
        const QString t = QStringLiteral("Brevantolin V1.31");
        // The first entry is never checked, so a one-entry list yields -1 even though it matches.
        QCOMPARE(FindWindowByTitleSuffix(QStringList{"Dokument - " + t}, t), -1);
        // Index 2 is the first match after the skipped entry; the later exact match at 3 is not
        // reached.
        QCOMPARE(FindWindowByTitleSuffix(QStringList{"a", "b", "Dokument - " + t, t}, t), 2);
        QCOMPARE(FindWindowByTitleSuffix(QStringList{}, t), -1);
    }
};

QTEST_APPLESS_MAIN(TestFensterhilfen)
#include "test_fensterhilfen.moc"
