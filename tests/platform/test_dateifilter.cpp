// The file-type list of the file dialogs and the filter index that decides the saved format.
#include "platform/DateiFilter.h"

#include <QtTest>

namespace {
// The save dialog of the corrected text: two entries share the pattern *.TXT.
const QString KorrekturFilter = QStringLiteral("Korrigiert (*.KOR)|*.KOR|Rich Text Format (*.RTF)|*.RTF|"
                                               "Textdokument (*.TXT)|*.TXT|Unicode-Textdokument (*.TXT)|*.TXT|");
} // namespace

// Runs each slot as a data-driven test of the Plattform filter helpers; the filter strings list
// "label|pattern|" pairs, and file-type indexes count from 1.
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
        // A label without patterns in parentheses gets them appended, the semicolon becoming a
        // space: "*.SET;*.INI" turns into "(*.SET *.INI)".
        QTest::newRow("muster ergaenzt") << "Einstellungen|*.SET;*.INI|" << QStringList{"Einstellungen (*.SET *.INI)"};
        QTest::newRow("ohne endenden strich") << "Alle (*.*)|*.*" << QStringList{"Alle (*.*)"};
        // A label with no pattern after it is dropped, so "Rest" adds nothing to the list.
        QTest::newRow("halbes paar") << "Alle (*.*)|*.*|Rest" << QStringList{"Alle (*.*)"};
        // An empty filter gives an empty list, not one empty entry.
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
        // The loop runs from 1 up to the list size inclusive. Entries 3 and 4 differ only in their
        // label, so finding the index by pattern alone would give 3 for both and fail at i = 4.
        for (int i = 1; i <= liste.size(); ++i)
            QCOMPARE(Plattform::FilterIndex(liste, Plattform::FilterEintrag(liste, i)), i);
    }

    void indexAusserhalb()
    {
        const QStringList liste = Plattform::FilterListe(KorrekturFilter);
        // Index 0 and index 5 both lie outside the four entries, and both give an empty entry.
        QVERIFY(Plattform::FilterEintrag(liste, 0).isEmpty());
        QVERIFY(Plattform::FilterEintrag(liste, 5).isEmpty());
        // An entry that is not in the list falls back to index 1, and so does an empty list.
        QCOMPARE(Plattform::FilterIndex(liste, QStringLiteral("Fremd (*.X)")), 1);
        QCOMPARE(Plattform::FilterIndex(QStringList{}, QString()), 1);
    }

    // Expects the extension, without the dot, of the first pattern of the entry at a 1-based
    // index, or an empty string when there is none.
    void endung_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("endung");
        QTest::newRow("erster eintrag") << KorrekturFilter << 1 << "KOR";
        QTest::newRow("zweiter eintrag") << KorrekturFilter << 2 << "RTF";
        // Entry 4 shares *.TXT with entry 3, so both give "TXT".
        QTest::newRow("letzter eintrag") << KorrekturFilter << 4 << "TXT";
        QTest::newRow("hinter der liste") << KorrekturFilter << 5 << "";
        QTest::newRow("index null") << KorrekturFilter << 0 << "";
        // Only the first of several patterns counts: *.SET;*.INI gives "SET".
        QTest::newRow("mehrere muster") << "Einstellungen|*.SET;*.INI|" << 1 << "SET";
        QTest::newRow("alle dateien") << "Alle Dateien (*.*)|*.*|" << 1 << "";
        // A wildcard inside the extension, as in *.T?T, gives no extension, as *.* and * do.
        QTest::newRow("platzhalter") << "Text|*.T?T|" << 1 << "";
        QTest::newRow("ohne endung") << "Alle|*|" << 1 << "";
    }
    void endung()
    {
        QFETCH(QString, filter);
        QFETCH(int, index);
        QFETCH(QString, endung);
        QCOMPARE(Plattform::FilterEndung(filter, index), endung);
    }

    // The name a save dialog writes for what was typed, with the chosen type's extension and
    // the dialog's default one.
    void speicherName_data()
    {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("name");
        // No extension was typed, so the one of the chosen type is appended, not the default
        // "PRO".
        QTest::newRow("ohne endung: die des typs") << "/d/lauf1-rtf"
                                                   << "RTF"
                                                   << "PRO"
                                                   << "/d/lauf1-rtf.RTF";
        QTest::newRow("nur der name") << "lauf1"
                                      << "TXT"
                                      << "PRO"
                                      << "lauf1.TXT";
        // Only the last path segment is searched for an extension: "ab.c" names a folder, so
        // ".KOR" is still added.
        QTest::newRow("punkt im ordner zaehlt nicht") << "/d/ab.c/lauf"
                                                      << "KOR"
                                                      << "KOR"
                                                      << "/d/ab.c/lauf.KOR";
        // The typed extension matches the type's when case is ignored, so it is kept as typed
        // rather than doubled or put in capitals.
        QTest::newRow("gleiche endung, andere schreibung") << "/d/bericht.txt"
                                                           << "TXT"
                                                           << "RTF"
                                                           << "/d/bericht.txt";
        QTest::newRow("gleiche endung") << "/d/bericht.TXT"
                                        << "TXT"
                                        << "RTF"
                                        << "/d/bericht.TXT";
        // An extension that belongs to no type stays, and nothing is appended.
        QTest::newRow("fremde endung bleibt") << "/d/bericht.doc"
                                              << "TXT"
                                              << "RTF"
                                              << "/d/bericht.doc";
        // Digits count as an extension, so "lauf.1" is not given ".PRO".
        QTest::newRow("endung mit ziffern") << "lauf.1"
                                            << "PRO"
                                            << "PRO"
                                            << "lauf.1";
        // The type has no extension, so the dialog's default "SET" is used instead.
        QTest::newRow("typ ohne endung: die vorgabe") << "einst"
                                                      << ""
                                                      << "SET"
                                                      << "einst.SET";
        QTest::newRow("ganz ohne endung") << "einst"
                                          << ""
                                          << ""
                                          << "einst";
        // An empty name and a path ending in "/" stay unchanged and get no extension.
        QTest::newRow("leer") << ""
                              << "RTF"
                              << "RTF"
                              << "";
        QTest::newRow("ordner") << "/d/briefe/"
                                << "RTF"
                                << "RTF"
                                << "/d/briefe/";
    }
    void speicherName()
    {
        QFETCH(QString, getippt);
        QFETCH(QString, typ);
        QFETCH(QString, standard);
        QFETCH(QString, name);
        QCOMPARE(Plattform::SpeicherName(getippt, typ, standard), name);
    }

    // The name field when another file type is picked.
    void typwechsel_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typ");
        QTest::addColumn<QString>("danach");
        // The name already has the new type's extension when case is ignored, so it is left as
        // written.
        QTest::newRow("andere schreibung bleibt") << "bericht.txt"
                                                  << "TXT"
                                                  << "bericht.txt";
        QTest::newRow("gemischte schreibung bleibt") << "bericht.Rtf"
                                                     << "RTF"
                                                     << "bericht.Rtf";
        // A different extension is replaced by the type's, in the type's capitals.
        QTest::newRow("fremde endung wird die des typs") << "bericht.rtf"
                                                         << "TXT"
                                                         << "bericht.TXT";
        // Only the part after the last dot is replaced; "a.b" stays.
        QTest::newRow("nur die letzte endung") << "a.b.rtf"
                                               << "KOR"
                                               << "a.b.KOR";
        // Unlike SpeicherName, switching the type appends nothing to a name without an extension.
        QTest::newRow("ohne endung bleibt") << "lauf1-rtf"
                                            << "RTF"
                                            << "lauf1-rtf";
        // A dot in the folder part is not an extension, so nothing is replaced.
        QTest::newRow("punkt im ordner") << "ab.c/lauf"
                                         << "RTF"
                                         << "ab.c/lauf";
        // A trailing dot with nothing after it counts as no extension to replace.
        QTest::newRow("punkt am ende") << "bericht."
                                       << "TXT"
                                       << "bericht.";
        // A type without an extension leaves the current one in place.
        QTest::newRow("typ ohne endung") << "bericht.rtf"
                                         << ""
                                         << "bericht.rtf";
        QTest::newRow("leer") << ""
                              << "TXT"
                              << "";
    }
    void typwechsel()
    {
        QFETCH(QString, name);
        QFETCH(QString, typ);
        QFETCH(QString, danach);
        QCOMPARE(Plattform::NameBeiTypwechsel(name, typ), danach);
    }
};

// Runs the tests without creating a QApplication, since no slot here builds a widget.
QTEST_APPLESS_MAIN(TestDateiFilter)
#include "test_dateifilter.moc"
