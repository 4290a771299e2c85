// The file-type list of the file dialogs and the filter index that decides the saved format.
#include "platform/DateiFilter.h"

#include <QtTest>

namespace {
// The save dialog of the corrected text: two entries share the pattern *.TXT.
const QString KorrekturFilter = QStringLiteral("Korrigiert (*.KOR)|*.KOR|Rich Text Format (*.RTF)|*.RTF|"
                                               "Textdokument (*.TXT)|*.TXT|Unicode-Textdokument (*.TXT)|*.TXT|");
} // namespace

class TestDateiFilter : public QObject {
    Q_OBJECT
private slots:
    void liste_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("mit muster") << KorrekturFilter
                                    << QStringList{"Korrigiert (*.KOR)", "Rich Text Format (*.RTF)",
                                                   "Textdokument (*.TXT)", "Unicode-Textdokument (*.TXT)"};
        QTest::newRow("muster ergaenzt") << "Einstellungen|*.SET;*.INI|" << QStringList{"Einstellungen (*.SET *.INI)"};
        QTest::newRow("ohne endenden strich") << "Alle (*.*)|*.*" << QStringList{"Alle (*.*)"};
        QTest::newRow("halbes paar") << "Alle (*.*)|*.*|Rest" << QStringList{"Alle (*.*)"};
        QTest::newRow("leer") << "" << QStringList{};
    }

    void liste()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, liste);
        QCOMPARE(Plattform::FilterListe(filter), liste);
    }

    void indexHinUndZurueck()
    {
        // Every file type comes back as the index it was offered under, the two text types too.
        const QStringList liste = Plattform::FilterListe(KorrekturFilter);
        for (int i = 1; i <= liste.size(); ++i)
            QCOMPARE(Plattform::FilterIndex(liste, Plattform::FilterEintrag(liste, i)), i);
    }

    void indexAusserhalb()
    {
        const QStringList liste = Plattform::FilterListe(KorrekturFilter);
        QVERIFY(Plattform::FilterEintrag(liste, 0).isEmpty());
        QVERIFY(Plattform::FilterEintrag(liste, 5).isEmpty());
        QCOMPARE(Plattform::FilterIndex(liste, QStringLiteral("Fremd (*.X)")), 1);
        QCOMPARE(Plattform::FilterIndex(QStringList{}, QString()), 1);
    }
};

QTEST_APPLESS_MAIN(TestDateiFilter)
#include "test_dateifilter.moc"
