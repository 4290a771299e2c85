/*
 * Checks the two pure functions behind the correction window: one turns a VergleichEingaben into a
 * set of enabled commands, the other picks a status-bar hint. zustand_data builds most rows by
 * copying an earlier row and changing a few flags, so each row differs from one before it in a way
 * its name states. zustand reads every field of the result in one fixed order and keeps the names
 * of the true ones. That list must equal the row's list exactly, including order. status tries all
 * four combinations of the two open-file flags. initTestCase fills the ResConst texts once before
 * any row runs.
 */
#include "correction/Vergleichzustand.h"
#include "shared/ResConst.h"

#include <QtTest>

// Registers the input struct with Qt's meta-type system so addColumn and QFETCH can carry it as a
// column value; without it the data table does not compile.
Q_DECLARE_METATYPE(VergleichEingaben)

// One row per situation of the correction window; the expected items are listed by name so
// a row reads like the window a user sees.
class TestVergleichZustand : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first data function or test, so the texts ResConst holds are in place
    // when the status strings are compared.
    void initTestCase() { ResConst::TexteFuellen(); }

    // Each row pairs a set of inputs with the names of the items that must be enabled. The names
    // must follow the order zustand lists the fields in, because QCOMPARE on a QStringList also
    // checks order.
    void zustand_data()
    {
        QTest::addColumn<VergleichEingaben>("e");
        QTest::addColumn<QStringList>("an");

        // A default VergleichEingaben is expected to enable nothing at all, not even the items
        // that need no text.
        QTest::newRow("both empty, focus in the template") << VergleichEingaben{} << QStringList{};

        // Setting only Korrektur turns on MarkeEinfuegen by itself, even though the focused editor
        // holds nothing.
        VergleichEingaben k;
        k.Korrektur = true;
        QTest::newRow("corrected text focused, empty") << k << QStringList{"MarkeEinfuegen"};

        // ks keeps Korrektur from k and sets the editing flags. Fifteen of the nineteen items come
        // on. The four left off are Weitersuchen, Weiterersetzen, SchreibProtokoll and
        // Vergleichen, which come on only in the later row that sets SchonGesucht, SchonErsetzt,
        // ProtokollVorhanden and VorlageDa.
        VergleichEingaben ks = k;
        ks.HatText = ks.HatZeichen = ks.KorrekturDa = true;
        ks.HatAuswahl = ks.ZwischenablageText = ks.KannRueckgaengig = ks.Geaendert = true;
        QTest::newRow("corrected text with selection, clipboard, undo, modified")
            << ks << QStringList{"HervorhebungenEntfernen",
                                 "MarkenEntfernen",
                                 "Hervorheben",
                                 "Loeschen",
                                 "Einfuegen",
                                 "Ausschneiden",
                                 "Kopieren",
                                 "AllesMarkieren",
                                 "Rueckgaengig",
                                 "Suchen",
                                 "Ersetzen",
                                 "Auswerten",
                                 "Speichern",
                                 "Drucken",
                                 "MarkeEinfuegen"};

        // Compared with ks, clearing Korrektur takes away seven items: MarkenEntfernen, Loeschen,
        // Einfuegen, Ausschneiden, Rueckgaengig, Ersetzen and MarkeEinfuegen. The eight that only
        // view, search, evaluate, save or print stay on.
        VergleichEingaben v = ks;
        v.Korrektur = false; // the same in the template: read-only, only viewing commands
        QTest::newRow("template with selection, nothing to edit") << v << QStringList{"HervorhebungenEntfernen",
                                                                                      "Hervorheben",
                                                                                      "Kopieren",
                                                                                      "AllesMarkieren",
                                                                                      "Suchen",
                                                                                      "Auswerten",
                                                                                      "Speichern",
                                                                                      "Drucken"};

        // HatText without HatZeichen separates the items that only need something in the editor
        // from MarkenEntfernen and Auswerten, which this row expects off. Speichern is off as
        // well, since Geaendert is not set here.
        VergleichEingaben leer = k;
        leer.HatText = true; // only blanks: no marks to remove, nothing to evaluate
        QTest::newRow("corrected text of blanks only")
            << leer << QStringList{"HervorhebungenEntfernen", "AllesMarkieren", "Suchen", "Ersetzen", "Drucken",
                                   "MarkeEinfuegen"};

        // From ks, selection, clipboard, undo and modified are cleared, and the four "before" or
        // "present" flags are set. This adds Weitersuchen, Weiterersetzen, SchreibProtokoll and
        // Vergleichen. It drops Hervorheben, Loeschen, Einfuegen, Ausschneiden, Kopieren,
        // Rueckgaengig and Speichern.
        VergleichEingaben weiter = ks;
        weiter.HatAuswahl = weiter.ZwischenablageText = weiter.KannRueckgaengig = weiter.Geaendert = false;
        weiter.SchonGesucht = weiter.SchonErsetzt = weiter.VorlageDa = weiter.ProtokollVorhanden = true;
        QTest::newRow("both texts, searched and replaced before, log present")
            << weiter << QStringList{"HervorhebungenEntfernen",
                                     "MarkenEntfernen",
                                     "AllesMarkieren",
                                     "Suchen",
                                     "Weitersuchen",
                                     "Ersetzen",
                                     "Weiterersetzen",
                                     "SchreibProtokoll",
                                     "Auswerten",
                                     "Drucken",
                                     "Vergleichen",
                                     "MarkeEinfuegen"};

        // Weitersuchen and Weiterersetzen go off even though SchonGesucht and SchonErsetzt stay
        // set, so they also need text in the focused editor. The three items that stay on do so
        // with that editor empty.
        VergleichEingaben nachSuche = weiter;
        nachSuche.Korrektur = false;
        nachSuche.HatText = nachSuche.HatZeichen = false; // focus on an empty template field
        QTest::newRow("searched before but focused editor empty")
            << nachSuche << QStringList{"SchreibProtokoll", "Auswerten", "Vergleichen"};
    }

    // Collecting the names of the true fields, instead of comparing nineteen booleans one by one,
    // makes a failure show as a named extra or missing entry in the QCOMPARE output.
    void zustand()
    {
        QFETCH(VergleichEingaben, e);
        QFETCH(QStringList, an);
        const VergleichZustand z = VergleichZustandBerechnen(e);
        const QList<QPair<QString, bool>> ist = {{"HervorhebungenEntfernen", z.HervorhebungenEntfernen},
                                                 {"MarkenEntfernen", z.MarkenEntfernen},
                                                 {"Hervorheben", z.Hervorheben},
                                                 {"Loeschen", z.Loeschen},
                                                 {"Einfuegen", z.Einfuegen},
                                                 {"Ausschneiden", z.Ausschneiden},
                                                 {"Kopieren", z.Kopieren},
                                                 {"AllesMarkieren", z.AllesMarkieren},
                                                 {"Rueckgaengig", z.Rueckgaengig},
                                                 {"Suchen", z.Suchen},
                                                 {"Weitersuchen", z.Weitersuchen},
                                                 {"Ersetzen", z.Ersetzen},
                                                 {"Weiterersetzen", z.Weiterersetzen},
                                                 {"SchreibProtokoll", z.SchreibProtokoll},
                                                 {"Auswerten", z.Auswerten},
                                                 {"Speichern", z.Speichern},
                                                 {"Drucken", z.Drucken},
                                                 {"Vergleichen", z.Vergleichen},
                                                 {"MarkeEinfuegen", z.MarkeEinfuegen}};
        QStringList aktiv;
        for (const auto& [name, wert] : ist)
            if (wert)
                aktiv << name;
        QCOMPARE(aktiv, an);
    }

    // The hint depends only on which files are open. Without the corrected text it offers the
    // open-corrected-text key, whether or not the template is open. With only the corrected text
    // it offers the template key. With both it names the two comparison keys.
    void status_data()
    {
        QTest::addColumn<bool>("korrektur");
        QTest::addColumn<bool>("vorlage");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << false << false << "Ctrl+K=Korrektur-Datei öffnen";
        QTest::newRow("only the template") << false << true << "Ctrl+K=Korrektur-Datei öffnen";
        QTest::newRow("only the corrected text") << true << false << "Ctrl+V=Vorlagen-Datei öffnen";
        QTest::newRow("both") << true << true << "F9=Vergleichen fortsetzen; F8=Von vorne vergleichen";
    }

    void status()
    {
        QFETCH(bool, korrektur);
        QFETCH(bool, vorlage);
        QFETCH(QString, text);
        // The key names are passed in as arguments, so the expected strings can spell them out
        // literally.
        QCOMPARE(VergleichStatusText(korrektur, vorlage, "Ctrl+K", "Ctrl+V", "F9", "F8"), text);
    }
};

// Runs the tests without creating a QApplication object.
QTEST_APPLESS_MAIN(TestVergleichZustand)
#include "test_vergleichzustand.moc"
