// The emergency copies of the unsaved texts of the three windows, before the program is told to
// end: one per unsaved text, in the form the program opens again, none twice, gone once the
// text is saved or the program ends the normal way, kept when the request ends it.
#include "Fakes.h"
#include "TestKonfig.h"
#include "app/EinzelInstanz.h"
#include "app/Notsicherung.h"
#include "app/Programmstart.h"
#include "correction/Vergleich.h"
#include "protocol/Protokoll.h"
#include "protocol/ProtokollDatei.h"
#include "shared/Notkopien.h"
#include "shared/TextDateien.h"
#include "writing/Haupt.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <optional>

namespace {
// Which texts are left unsaved.
enum Texte { KeinText = 0, Getippt = 1, Protokoll_ = 2, Korrigiert = 4 };

// The program's three windows as main() makes them, with scripted boxes, its own settings,
// data and save folders, and the object under test.
struct Programm {
    TestKonfigOrdner Konfig;
    QTemporaryDir Daten;
    QTemporaryDir Ablage; // where the user saves
    FakeDialoge Dialoge;
    FakeKlang Klang;
    FakeUhr Uhr;
    QTemporaryDir Laufzeit;
    EinzelInstanz Instanz{QStringLiteral("X"), Laufzeit.path()};
    std::optional<Programmstart::ProgrammFenster> Fenster;
    Notsicherung* Sicherung = nullptr;

    Programm()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(Daten.path()));
        Fenster.emplace(Programmstart::FensterErzeugen(Instanz));
        Haupt()->show();
        Sicherung = new Notsicherung(Haupt());
    }
    TForm1* Haupt() const { return Fenster->Haupt(); }

    void Tippen(const QString& text)
    {
        for (const QChar c : text) {
            Uhr.Weiter(120);
            QTest::keyClicks(Kind<QTextEdit>(*Haupt(), "RichEdit"), QString(c));
        }
    }
    void Ungespeichert(int texte)
    {
        if (texte & Getippt) {
            Haupt()->MenuAktionSchreibenBeginnenClick();
            Tippen(QStringLiteral("Sehr geehrte Damen"));
        }
        if (texte & Protokoll_)
            ProtokollForm->LaufUebernehmen(Ablage.filePath(QStringLiteral("Protokoll")),
                                           {QStringLiteral("\"S-e\" 120"), QStringLiteral("\"e-h\" 95")},
                                           {QStringLiteral("Datum: Mo, 5. Juni 2023")});
        if (texte & Korrigiert) {
            VergleichForm->TextUebernehmen(QStringLiteral("Sehr geehrte Damen"),
                                           Ablage.filePath(QStringLiteral("Dokument")),
                                           Ablage.filePath(QStringLiteral("Vorlage")), TForm1::MaxLength);
            QTest::keyClicks(VergleichForm->RichEdit1, QStringLiteral("Korrektur: "));
        }
    }
    // The user saves under a name in the save folder.
    void Speichern(int text)
    {
        const QString name = Ablage.filePath(QStringLiteral("gespeichert%1").arg(text));
        Dialoge.SpeichernWahlen.enqueue(DateiWahl{name, 1});
        if (text == Getippt)
            QVERIFY(Haupt()->DateiSpeichern());
        else if (text == Protokoll_)
            ProtokollForm->MenuProtokolldateiSpeichernClick();
        else
            QVERIFY(VergleichForm->KorrekturSpeichern());
        QVERIFY(QFileInfo::exists(name));
    }
};

// The copies by the extension that tells their window.
QStringList Endungen(const QStringList& kopien)
{
    QStringList endungen;
    for (const QString& kopie : kopien)
        endungen << QFileInfo(kopie).suffix();
    endungen.sort();
    return endungen;
}

QStringList Endungen(int texte)
{
    QStringList endungen;
    if (texte & Korrigiert)
        endungen << QStringLiteral("KOR");
    if (texte & Protokoll_)
        endungen << QStringLiteral("PRO");
    if (texte & Getippt)
        endungen << QStringLiteral("RTF");
    return endungen;
}

QString KopieMit(const QString& endung)
{
    for (const QString& kopie : Notkopien::Vorhandene())
        if (kopie.endsWith(QLatin1Char('.') + endung))
            return kopie;
    return QString();
}
} // namespace

class TestNotsicherung : public QObject {
    Q_OBJECT
private slots:
    void jedeUngespeicherteKopiert_data()
    {
        QTest::addColumn<int>("texte");
        QTest::newRow("nichts ungespeichert") << int(KeinText);
        QTest::newRow("getippter Text") << int(Getippt);
        QTest::newRow("Protokoll") << int(Protokoll_);
        QTest::newRow("korrigierter Text") << int(Korrigiert);
        QTest::newRow("alle drei") << (Getippt | Protokoll_ | Korrigiert);
    }
    void jedeUngespeicherteKopiert()
    {
        QFETCH(int, texte);
        Programm p;
        p.Ungespeichert(texte);
        QCOMPARE(p.Sicherung->Sichern(), texte != KeinText);
        const QStringList kopien = Notkopien::Vorhandene();
        QCOMPARE(Endungen(kopien), Endungen(texte));

        // Each copy opens in the program as its text.
        if (texte & Getippt) {
            const QString kopie = KopieMit(QStringLiteral("RTF"));
            QVERIFY(QFileInfo(kopie).fileName().startsWith(QStringLiteral("Dokument ")));
            quint8 format = 0;
            QString text;
            LoadTextFileEx(kopie, format, text);
            QCOMPARE(format, quint8(tffRtf));
            QCOMPARE(text, QStringLiteral("Sehr geehrte Damen"));
        }
        if (texte & Protokoll_) {
            const QString kopie = KopieMit(QStringLiteral("PRO"));
            QVERIFY(QFileInfo(kopie).fileName().startsWith(QStringLiteral("Protokoll ")));
            const Protokoll::GeleseneDatei datei = Protokoll::ProtokollDateiLesen(kopie);
            QCOMPARE(datei.Format, int(Protokoll::sfProtokoll));
            const Protokoll::ProtokollInhalt gelesen = Protokoll::ProtokollZerlegen(datei.Text);
            const Protokoll::ProtokollInhalt fenster = Protokoll::ProtokollZerlegen(ProtokollForm->ProtokollText());
            QCOMPARE(gelesen.AllgemeineInfos, fenster.AllgemeineInfos);
            QCOMPARE(gelesen.Tasten, fenster.Tasten);
            QCOMPARE(gelesen.Tasten.size(), 2);
        }
        if (texte & Korrigiert) {
            QString text;
            LoadTextFile(KopieMit(QStringLiteral("KOR")), text);
            QCOMPARE(text, QStringLiteral("Korrektur: Sehr geehrte Damen\r\n"));
        }

        // A second request finds the same texts: no second copy.
        QCOMPARE(p.Sicherung->Sichern(), texte != KeinText);
        QCOMPARE(Notkopien::Vorhandene(), kopien);
        p.Sicherung->Behalten();
        p.Fenster.reset();
        QCOMPARE(Notkopien::Vorhandene(), kopien);
    }

    void neuerStandErsetztDieKopie()
    {
        Programm p;
        p.Ungespeichert(Getippt);
        QVERIFY(p.Sicherung->Sichern());
        const QString erste = KopieMit(QStringLiteral("RTF"));
        p.Tippen(QStringLiteral(" und Herren"));
        QVERIFY(p.Sicherung->Sichern());
        const QStringList kopien = Notkopien::Vorhandene();
        QCOMPARE(kopien.size(), 1);
        QVERIFY(kopien.first() != erste);
        QString text;
        LoadTextFile(kopien.first(), text);
        QCOMPARE(text, QStringLiteral("Sehr geehrte Damen und Herren"));
    }

    void gespeichertOhneKopie_data()
    {
        QTest::addColumn<int>("text");
        QTest::newRow("getippter Text") << int(Getippt);
        QTest::newRow("Protokoll") << int(Protokoll_);
        QTest::newRow("korrigierter Text") << int(Korrigiert);
    }
    void gespeichertOhneKopie()
    {
        QFETCH(int, text);
        const int alle = Getippt | Protokoll_ | Korrigiert;
        Programm p;
        p.Ungespeichert(alle);
        QVERIFY(p.Sicherung->Sichern());
        p.Speichern(text);
        // Only the saved text's copy goes; the others stay as long as their texts are unsaved,
        // also when the request ends the program.
        QCOMPARE(Endungen(Notkopien::Vorhandene()), Endungen(alle & ~text));
        p.Sicherung->Behalten();
        p.Fenster.reset();
        QCOMPARE(Endungen(Notkopien::Vorhandene()), Endungen(alle & ~text));
    }

    void neuerLaufVerwirftKopie()
    {
        // The user answered the save question of a new run with "Nein": the text is given up.
        Programm p;
        p.Ungespeichert(Getippt);
        QVERIFY(p.Sicherung->Sichern());
        QCOMPARE(Notkopien::Vorhandene().size(), 1);
        p.Dialoge.Antworten.enqueue(Antwort::Nein);
        p.Haupt()->MenuAktionSchreibenBeginnenClick();
        QCOMPARE(p.Dialoge.Fragen.size(), 1);
        QVERIFY(Notkopien::Vorhandene().isEmpty());
        QVERIFY(!p.Sicherung->Sichern());
    }

    void normalesEndeEntferntAlle()
    {
        // "Abbrechen" to the request's questions; later the program ends the normal way.
        Programm p;
        p.Ungespeichert(Getippt | Protokoll_ | Korrigiert);
        QVERIFY(p.Sicherung->Sichern());
        QCOMPARE(Notkopien::Vorhandene().size(), 3);
        p.Fenster.reset();
        QVERIFY(Notkopien::Vorhandene().isEmpty());
    }

    void startNenntKopienEinmal()
    {
        TestKonfigOrdner konfig;
        QTemporaryDir daten;
        qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
        FakeDialoge dialoge;
        QWidget fenster;

        NotkopienMelden(&fenster);
        QVERIFY(dialoge.Meldungen.isEmpty());

        QVERIFY(!Notkopien::Anlegen(QStringLiteral("Dokument.RTF"), "a").isEmpty());
        NotkopienMelden(&fenster);
        QCOMPARE(dialoge.Meldungen.size(), 1);
        QCOMPARE(dialoge.Meldungen.first(),
                 QStringLiteral("Beim Beenden des Programms waren Texte nicht gespeichert. Sie wurden als "
                                "Notkopien im Ordner \"%1\" gesichert!")
                     .arg(Notkopien::Ordner()));
        NotkopienMelden(&fenster);
        QCOMPARE(dialoge.Meldungen.size(), 1);

        // A copy left later, by an ending or by a save that kept the old content, is named.
        QVERIFY(!Notkopien::Anlegen(QStringLiteral("Protokoll.PRO"), "b").isEmpty());
        NotkopienMelden(&fenster);
        QCOMPARE(dialoge.Meldungen.size(), 2);
        NotkopienMelden(&fenster);
        QCOMPARE(dialoge.Meldungen.size(), 2);
    }
};

QTEST_MAIN(TestNotsicherung)
#include "test_notsicherung.moc"
