// The writing window with its settings file: every value saved on closing and back at the
// next start, a wrongly typed value, the reset command, a damaged file kept beside the saved
// one, and a file that cannot be written, named once.
#include "DateiGroessenGrenze.h"
#include "FensterTesthilfe.h"
#include "shared/Anzeige.h"
#include "shared/ResConst.h"
#include "EinstellungenTestwerte.h"
#include "Testdateien.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/PasswortHash.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <sys/stat.h>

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

    void beschaedigteDateiWirdBehalten_data()
    {
        QTest::addColumn<QByteArray>("alt");
        QTest::addColumn<QByteArray>("neu");
        QTest::newRow("kaputte Zeile") << QByteArray("[General]\n") << QByteArray("[General]\nkaputte Zeile\n");
        QTest::newRow("kaputter Abschnittskopf") << QByteArray("[General]") << QByteArray("[General");
        QTest::newRow("kein UTF-8") << QByteArray("Sounds=0") << QByteArray("Sounds=0 ;\xfc");
    }

    void beschaedigteDateiWirdBehalten()
    {
        // A file not read as a whole: what could be read is used, a time limit and a password
        // set through the menus are saved, and the damaged bytes are kept beside it. The
        // examiner only hears that the password was changed.
        QFETCH(QByteArray, alt);
        QFETCH(QByteArray, neu);
        const QString datei = EinstellungenDateiPfad();
        QVERIFY(EinstellungenSchreiben(datei, AndereEinstellungen()));
        const QByteArray inhalt = DateiInhalt(datei).replace(alt, neu);
        DateiSchreiben(datei, inhalt);
        t.Dialoge->Eingaben.enqueue(QStringLiteral("12"));
        t.Dialoge->ModalSchritte.enqueue([](QDialog& d) {
            Kind<QLineEdit>(d, "Edit1")->setText(QStringLiteral("geheim"));
            Kind<QLineEdit>(d, "Edit2")->setText(QStringLiteral("geheim"));
            Kind<QPushButton>(d, "ButtonOk")->click();
            return d.result();
        });
        t.Starten();
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 7..."));
        t.Aktion("MenuEinstellungenZeitintervall")->trigger();
        t.Aktion("MenuEinstellungenPasswort")->trigger();
        t.Beenden(true);
        QCOMPARE(t.Dialoge->Meldungen, QStringList{QStringLiteral("Das Passwort wurde geändert!")});
        QCOMPARE(DateiInhalt(datei + QStringLiteral(".beschaedigt")), inhalt);
        TEinstellungen erwartet = AndereEinstellungen();
        erwartet.Zeitintervall = 12;
        erwartet.PasswortHash = gespeichert().PasswortHash;
        QVERIFY(PasswortPruefen(QStringLiteral("geheim"), erwartet.PasswortHash));
        QCOMPARE(gespeichert(), erwartet);
        QVERIFY(EinstellungenLesen(datei).Ueberschreibbar);
        QCOMPARE(QDir(QFileInfo(datei).absolutePath()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{QStringLiteral("Brevantolin.ini"), QStringLiteral("Brevantolin.ini.beschaedigt")}));
    }

    void waehrendDesLaufsBeschaedigt()
    {
        // Damaged, then replaced by another damaged file while the program runs: each save
        // checks the file again and keeps each damage once, beside a copy of an earlier one
        // that stays as it was.
        const QString datei = EinstellungenDateiPfad();
        const QString kopie = datei + QStringLiteral(".beschaedigt");
        QVERIFY(EinstellungenSchreiben(datei, AndereEinstellungen()));
        DateiSchreiben(kopie, "aus einer frueheren Sitzung\n");
        t.Starten();
        const QByteArray erster = DateiInhalt(datei) + "kaputte Zeile\n";
        DateiSchreiben(datei, erster);
        t.Aktion("MenuAktionSchreibenBeginnen")->trigger();
        QVERIFY(t.Fenster->StartS());
        QCOMPARE(DateiInhalt(kopie + QStringLiteral(".2")), erster);
        QCOMPARE(gespeichert(), AndereEinstellungen());
        QVERIFY(EinstellungenLesen(datei).Ueberschreibbar);
        const QByteArray zweiter = "[General\nZeitintervall=9\n";
        QVERIFY(QFile::remove(datei));
        DateiSchreiben(datei, zweiter);
        t.Beenden(true);
        QVERIFY(t.Dialoge->Meldungen.isEmpty());
        QCOMPARE(DateiInhalt(kopie), QByteArray("aus einer frueheren Sitzung\n"));
        QCOMPARE(DateiInhalt(kopie + QStringLiteral(".2")), erster);
        QCOMPARE(DateiInhalt(kopie + QStringLiteral(".3")), zweiter);
        QCOMPARE(gespeichert(), AndereEinstellungen());
    }

    void nichtSpeicherbarWirdEinmalGemeldet_data()
    {
        using ResConst::DateiGrund;
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("meldung"); // behind the file's name
        const QString unlesbar = QStringLiteral(
            " kann nicht gespeichert werden: Sie lässt sich nicht lesen, und ihr Inhalt ginge verloren.\n");
        QTest::newRow("Modus 000") << "000" << unlesbar + ResConst::DateiGrundText(DateiGrund::KeinZugriff);
        QTest::newRow("Ordner") << "ordner" << unlesbar + ResConst::DateiGrundText(DateiGrund::IstOrdner);
        QTest::newRow("2 MiB") << "gross" << unlesbar + ResConst::DateiGrundText(DateiGrund::ZuGrossFuerEinstellungen);
        QTest::newRow("schreibgeschuetzt")
            << "0444"
            << QStringLiteral(" kann nicht gespeichert werden.\n") + ResConst::DateiGrundText(DateiGrund::KeinZugriff);
    }

    void nichtSpeicherbarWirdEinmalGemeldet()
    {
        // A file that cannot be read is never written over, nor is a read-only one. The first
        // save that fails (the reset here) names the file and why; neither the start of a run,
        // which still begins, nor the exit say it again.
        QFETCH(QString, art);
        const QString datei = EinstellungenDateiPfad();
        QVERIFY(EinstellungenSchreiben(datei, AndereEinstellungen()));
        if (art == QLatin1String("ordner")) {
            QVERIFY(QFile::remove(datei));
            QVERIFY(QDir().mkpath(datei + QStringLiteral("/inhalt")));
        } else if (art == QLatin1String("gross")) {
            DateiSchreiben(datei, DateiInhalt(datei) + QByteArray(2 << 20, '\n'));
        }
        const QByteArray inhalt = DateiInhalt(datei);
        if (art == QLatin1String("000") || art == QLatin1String("0444"))
            QVERIFY(::chmod(QFile::encodeName(datei).constData(), art.toUInt(nullptr, 8)) == 0);

        t.Starten();
        const bool gelesen = art == QLatin1String("0444");
        QCOMPARE(t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked(), gelesen);
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(),
                 gelesen ? QStringLiteral("&Zeitintervall = 7...") : QStringLiteral("&Zeitintervall = 0..."));
        t.Dialoge->Antworten.enqueue(Antwort::Ja);
        t.Aktion("MenuEinstellungenzuruecksetzen")->trigger();
        QVERIFY(t.Dialoge->Antworten.isEmpty());
        QFETCH(QString, meldung);
        QCOMPARE(t.Dialoge->Meldungen, QStringList{QStringLiteral("Die Datei \"%1\"").arg(datei) + meldung});
        t.Aktion("MenuAktionSchreibenBeginnen")->trigger();
        QVERIFY(t.Fenster->StartS());
        t.Beenden(true);
        QCOMPARE(t.Dialoge->Meldungen.size(), 1);
        QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0700) == 0);
        QCOMPARE(DateiInhalt(datei), inhalt);
        QCOMPARE(QFileInfo(datei).isDir(), art == QLatin1String("ordner"));
        QCOMPARE(
            QDir(QFileInfo(datei).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Brevantolin.ini")});
    }

    void beimStartUnlesbarDannLesbar_data()
    {
        QTest::addColumn<QString>("schritt");
        // The boxes the step and the exit show, each by its first line (empty: the file's
        // message alone); the file's message with its reason follows in every box.
        QTest::addColumn<QStringList>("vorspann");
        const QString passwortNicht = QStringLiteral("Das Passwort wurde geändert, kann aber nicht gespeichert werden "
                                                     "und gilt nur bis zum Beenden des Programms!");
        const QString sicherungNicht =
            QStringLiteral("Die Passwort-Sicherung wurde umgeschaltet, kann aber nicht "
                           "gespeichert werden und gilt so nur bis zum Beenden des Programms!");
        QTest::newRow("Beenden") << "" << QStringList{QString()};
        QTest::newRow("Zeitintervall, Beenden") << "zeit" << QStringList{QString()};
        QTest::newRow("Laufbeginn") << "lauf" << QStringList{QString()};
        QTest::newRow("Zuruecksetzen") << "zuruecksetzen" << QStringList{QString()};
        QTest::newRow("Schriftart") << "schrift" << QStringList{QString()};
        QTest::newRow("Passwort") << "passwort" << QStringList{passwortNicht};
        QTest::newRow("Passwort, Schutz ein") << "schutz ein" << QStringList{passwortNicht, sicherungNicht};
        QTest::newRow("Schutz aus") << "schutz aus" << QStringList{sicherungNicht};
    }

    void beimStartUnlesbarDannLesbar()
    {
        // The file could not be read at the start, with a password, protection and limits in
        // it, and can be once the program runs. Its values were never loaded, so the session
        // has nothing to save over them: no saving moment writes it, nothing is kept beside it,
        // and the first one names the file and why, once, a password or protection change
        // included, which holds only until the exit.
        QFETCH(QString, schritt);
        QFETCH(QStringList, vorspann);
        const QString datei = EinstellungenDateiPfad();
        QVERIFY(EinstellungenSchreiben(datei, AndereEinstellungen()));
        const QByteArray inhalt = DateiInhalt(datei);
        QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0) == 0);
        t.Starten();
        QVERIFY(!t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked());
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 0..."));
        QVERIFY(t.Fenster->Passwort().isEmpty());
        QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0600) == 0);
        const auto neuesPasswort = [this] {
            t.Dialoge->ModalSchritte.enqueue([](QDialog& d) {
                Kind<QLineEdit>(d, "Edit1")->setText(QStringLiteral("geheim"));
                Kind<QLineEdit>(d, "Edit2")->setText(QStringLiteral("geheim"));
                Kind<QPushButton>(d, "ButtonOk")->click();
                return d.result();
            });
            t.Aktion("MenuEinstellungenPasswort")->trigger();
            QVERIFY(t.Dialoge->ModalSchritte.isEmpty());
        };
        if (schritt == QLatin1String("zeit")) {
            t.Dialoge->Eingaben.enqueue(QStringLiteral("12"));
            t.Aktion("MenuEinstellungenZeitintervall")->trigger();
            QCOMPARE(t.Fenster->EndSek(), 12 * 60);
        } else if (schritt == QLatin1String("lauf")) {
            t.Aktion("MenuAktionSchreibenBeginnen")->trigger();
            QVERIFY(t.Fenster->StartS());
        } else if (schritt == QLatin1String("zuruecksetzen")) {
            t.Dialoge->Antworten.enqueue(Antwort::Ja);
            t.Aktion("MenuEinstellungenzuruecksetzen")->trigger();
            QVERIFY(t.Dialoge->Antworten.isEmpty());
        } else if (schritt == QLatin1String("schrift")) {
            t.Dialoge->SchriftWahlen.enqueue(QFont(QStringLiteral("Courier"), 20));
            t.Aktion("MenuAnsSchriftart")->trigger();
            QCOMPARE(AnzeigeSchrift().Groesse, 20);
        } else if (schritt == QLatin1String("passwort")) {
            neuesPasswort();
        } else if (schritt == QLatin1String("schutz ein")) {
            neuesPasswort();
            t.Dialoge->Antworten.enqueue(Antwort::Ja);
            t.Aktion("MenuEinstellungenPasswortsicherung")->trigger();
            QVERIFY(t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked());
        } else if (schritt == QLatin1String("schutz aus")) {
            t.Aktion("MenuEinstellungenPasswortsicherung")->setChecked(true); // unchecked by the item
            t.Aktion("MenuEinstellungenPasswortsicherung")->trigger();
            QVERIFY(!t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked());
        }
        const QString unlesbar = QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: Sie lässt sich nicht "
                                                "lesen, und ihr Inhalt ginge verloren.\n")
                                     .arg(datei)
                                 + ResConst::DateiGrundText(ResConst::DateiGrund::KeinZugriff);
        QStringList erwartet;
        for (const QString& zeile : vorspann)
            erwartet << (zeile.isEmpty() ? unlesbar : zeile + QLatin1Char('\n') + unlesbar);
        const bool erstBeimBeenden = schritt.isEmpty() || schritt == QLatin1String("zeit");
        QCOMPARE(t.Dialoge->Meldungen, erstBeimBeenden ? QStringList() : erwartet);
        QCOMPARE(DateiInhalt(datei), inhalt);
        t.Beenden(true);
        QCOMPARE(t.Dialoge->Meldungen, erwartet);
        QCOMPARE(t.Dialoge->MeldungsArten, QList<MeldungsArt>(erwartet.size(), MeldungsArt::Fehler));
        QCOMPARE(DateiInhalt(datei), inhalt);
        QCOMPARE(
            QDir(QFileInfo(datei).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Brevantolin.ini")});
    }

    void zuGrosseWerteWerdenBegrenzt()
    {
        // Values no input box can give: cut to the largest one can, so the seconds cannot
        // overflow and a run does not stop after one second.
        TEinstellungen e;
        e.Zeitintervall = 35791395;
        e.MaxEingabeNum = 100000;
        e.BlockMaxEingabeNum = INT_MAX;
        e.FontSize = 100000;
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), e));
        t.Starten();
        QCOMPARE(t.Aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 999..."));
        QCOMPARE(t.Fenster->EndSek(), 999 * 60);
        QCOMPARE(t.Fenster->StatusText(2), QStringLiteral("Zeit: 999:00"));
        QCOMPARE(t.Aktion("MenuEinstellungenEingabetaste")->text(),
                 QStringLiteral("Abbruch bei Eingabetaste = 999..."));
        QCOMPARE(t.Protokoll->BlockMaxEingabeNum(), 999);
        QCOMPARE(AnzeigeSchrift().Groesse, 512);
        t.Beenden(true);
        QCOMPARE(gespeichert().Zeitintervall, 999);
        QCOMPARE(gespeichert().BlockMaxEingabeNum, 999);
    }

    void schreibfehlerBeimLaufbeginn()
    {
        // The settings are saved as a run begins; under a file-size limit that write fails
        // when flushed. The old file stays byte for byte, the save error is shown, the run
        // still begins.
        TEinstellungen alt = AndereEinstellungen();
        alt.Zeitintervall = 0;
        alt.FilePath = QLatin1Char('/') + QString(3000, QLatin1Char('o')) + QLatin1Char('/'); // beyond the limit
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), alt));
        const QByteArray vorher = DateiInhalt(EinstellungenDateiPfad());
        t.Starten();
        t.Aktion("MenuEinstellungenPasswortsicherung")->setChecked(false); // a change to save
        {
            DateiGroessenGrenze grenze(2048);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            t.Aktion("MenuAktionSchreibenBeginnen")->trigger();
        }
        QVERIFY(t.Fenster->StartS());
        QCOMPARE(DateiInhalt(EinstellungenDateiPfad()), vorher);
        QCOMPARE(t.Dialoge->Meldungen.size(), 1);
        QVERIFY(t.Dialoge->Meldungen[0].startsWith(
            QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(EinstellungenDateiPfad())));
        QCOMPARE(gespeichert(), alt);
    }

    void schreibgeschuetzteDateiWirdNichtErsetzt()
    {
        // The user made the file read-only: closing reports the failed save and leaves it.
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), AndereEinstellungen()));
        const QByteArray vorher = DateiInhalt(EinstellungenDateiPfad());
        QVERIFY(::chmod(QFile::encodeName(EinstellungenDateiPfad()).constData(), 0444) == 0);
        t.Starten();
        t.Aktion("MenuEinstellungenSounds")->setChecked(true);
        t.Beenden(true);
        QCOMPARE(t.Dialoge->Meldungen.size(), 1);
        QVERIFY(t.Dialoge->Meldungen[0].contains(QStringLiteral("kann nicht gespeichert werden")));
        QCOMPARE(DateiInhalt(EinstellungenDateiPfad()), vorher);
        struct stat st { };
        QVERIFY(::stat(QFile::encodeName(EinstellungenDateiPfad()).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), 0444);
    }
};

QTEST_MAIN(TestEinstellungenFenster)
#include "test_einstellungenfenster.moc"
