// The writing window with its settings file: every value saved on closing and back at the
// next start, a wrongly typed value, the reset command and a file that cannot be written.
#include "FensterTesthilfe.h"
#include "shared/Anzeige.h"
#include "EinstellungenTestwerte.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/PasswortHash.h"

#include <QFile>
#include <QStatusBar>

class TestEinstellungenFenster : public QObject {
    Q_OBJECT
    FensterTesthilfe t;

    TEinstellungen gespeichert() const { return EinstellungenLesen(EinstellungenDateiPfad()).Werte; }

private slots:
    void initTestCase() { TexteUndDatumsNamenVorbereiten(); }
    void init()
    {
        TAnzeige::Instanz().Zuruecksetzen();
        t.Vorbereiten();
    }
    void cleanup() { t.Aufraeumen(); }

    void ohneDateiDieStandardwerteUndSchliessenSpeichert()
    {
        t.Starten();
        QCOMPARE(t.Fenster->windowTitle(), QStringLiteral("Dokument - Brevantolin V1.31"));
        QCOMPARE(AnzeigeSchrift().Name, QStringLiteral("Arial"));
        QCOMPARE(AnzeigeSchrift().Groesse, 12);
        QCOMPARE(t.Fenster->HintergrundNr(), 1);
        QVERIFY(t.Dialoge->Meldungen.isEmpty());
        t.Beenden(true);
        TEinstellungen erwartet;
        erwartet.FilePath = gespeichert().FilePath; // the folder the unnamed document lives in
        QCOMPARE(gespeichert(), erwartet);
    }

    void jederWertKommtWieder()
    {
        const TEinstellungen werte = AndereEinstellungen();
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), werte));
        t.Starten();
        QVERIFY(t.Dialoge->Meldungen.isEmpty());
        QCOMPARE(t.Fenster->FileName(), QStringLiteral("/home/prüfung/Texte mit Blank/Dokument"));
        QVERIFY(!t.Aktion("MenuEinstellungenKorrektur")->isChecked());
        QVERIFY(t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked());
        QVERIFY(!t.Aktion("MenuEinstellungenSounds")->isChecked());
        QVERIFY(!t.Aktion("MenuEinstellungenTabulator")->isChecked());
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 7..."));
        QCOMPARE(t.Aktion("MenuEinstellungenEingabetaste")->text(), QStringLiteral("Abbruch bei Eingabetaste = 3..."));
        QCOMPARE(t.Protokoll->BlockMaxEingabeNum(), 4);
        QCOMPARE(t.Vergleich->NettoanschlagsUntergrenze(), 200);
        QCOMPARE(double(t.Vergleich->FehlerprozentObergrenze()), 0.53);
        QCOMPARE(t.Fenster->HintergrundNr(), 18);
        QCOMPARE(AnzeigeSchrift().Name, QStringLiteral("Times New Roman"));
        QVERIFY(AnzeigeSchrift().Fett && AnzeigeSchrift().Durchgestrichen && !AnzeigeSchrift().Kursiv);
        QVERIFY(PasswortPruefen(QStringLiteral("password"), t.Fenster->Passwort()));
        // Saved again unchanged: what came in goes out.
        t.Beenden(true);
        QCOMPARE(gespeichert(), werte);
    }

    void wertDesFalschenTyps()
    {
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), AndereEinstellungen()));
        QFile f(EinstellungenDateiPfad());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray inhalt = f.readAll();
        f.close();
        inhalt.replace("Zeitintervall=7", "Zeitintervall=sieben");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();

        t.Starten();
        // Named once; that value takes its default and the ones after it still load.
        QCOMPARE(t.Dialoge->Meldungen, QStringList{QStringLiteral("Ungültiger Datentyp für 'Zeitintervall'")});
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 0..."));
        QCOMPARE(t.Aktion("MenuEinstellungenEingabetaste")->text(), QStringLiteral("Abbruch bei Eingabetaste = 3..."));
        QCOMPARE(t.Vergleich->NettoanschlagsUntergrenze(), 200);
        QCOMPARE(AnzeigeSchrift().Name, QStringLiteral("Times New Roman"));
        QCOMPARE(t.Fenster->HintergrundNr(), 18);
    }

    void negativesZeitintervallGibtKeinLimit()
    {
        TEinstellungen e;
        e.Zeitintervall = -5;
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), e));
        t.Starten();
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 0..."));
        QCOMPARE(t.Fenster->EndSek(), 0);
    }

    void zuruecksetzen_data()
    {
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << true;
        QTest::newRow("Nein") << false;
    }

    void zuruecksetzen()
    {
        QFETCH(bool, ja);
        const TEinstellungen alt = AndereEinstellungen();
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), alt));
        t.Starten();
        t.Dialoge->Antworten.enqueue(ja ? Antwort::Ja : Antwort::Nein);
        t.Aktion("MenuEinstellungenzuruecksetzen")->trigger();
        QCOMPARE(t.Dialoge->Fragen, QStringList{QStringLiteral("Sollen alle Einstellungen zurückgesetzt werden?")});
        if (!ja) {
            QCOMPARE(gespeichert(), alt); // nothing changed, nothing saved
            QVERIFY(!t.Aktion("MenuEinstellungenKorrektur")->isChecked());
            return;
        }
        // Saved at once: the options are back to their defaults ...
        TEinstellungen erwartet = alt;
        erwartet.Korrektur = true;
        erwartet.PwSicherung = false;
        erwartet.Sounds = true;
        erwartet.Tabulator = true;
        erwartet.Zeitintervall = 0;
        erwartet.MaxEingabeNum = 0;
        erwartet.BlockMaxEingabeNum = 10;
        // ... and password, font, colour, folder and evaluation values stay.
        QCOMPARE(gespeichert(), erwartet);
        QVERIFY(t.Aktion("MenuEinstellungenTabulator")->isChecked());
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 0..."));
        QCOMPARE(t.Protokoll->BlockMaxEingabeNum(), 10);
        t.Beenden(true);
        QCOMPARE(gespeichert(), erwartet);
    }

    void nichtSchreibbarWirdGemeldet()
    {
        t.Starten();
        // The settings folder is taken by a file.
        QDir(t.Konfig.Pfad()).removeRecursively();
        QDir().mkpath(t.Konfig.Pfad());
        QFile sperre(t.Konfig.Pfad() + QStringLiteral("/Brevantolin"));
        QVERIFY(sperre.open(QIODevice::WriteOnly));
        sperre.close();
        // Beginning a run saves the settings: the failure is named and the run still begins.
        t.Aktion("MenuAktionSchreibenBeginnen")->trigger();
        QCOMPARE(t.Dialoge->Meldungen.size(), 1);
        QVERIFY(t.Dialoge->Meldungen[0].contains(QStringLiteral("kann nicht gespeichert werden")));
        QVERIFY(t.Dialoge->Meldungen[0].contains(EinstellungenDateiPfad()));
        QVERIFY(t.Fenster->StartS());
    }
};

QTEST_MAIN(TestEinstellungenFenster)
#include "test_einstellungenfenster.moc"
