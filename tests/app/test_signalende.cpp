// A request from outside to end the program, a signal or a desktop logout, reaches it in the
// middle of anything and takes the way of Alt+F4 on the writing window: the windows open at that
// moment close from the top down, each with its own question, and "Abbrechen" keeps the program.
// A question or dialog the user already has open stays until it is answered.
#include "Fakes.h"
#include "TestKonfig.h"
#include "app/Beendigungssignale.h"
#include "app/EinzelInstanz.h"
#include "app/Programmende.h"
#include "app/Programmstart.h"
#include "protocol/Protokoll.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/Haupt.h"

#include <QDialog>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <functional>
#include <optional>

namespace {
const QString FrageProtokoll = QStringLiteral("Änderungen im \"Protokoll\" speichern?");
const QString FrageText = QStringLiteral("Änderungen im \"Dokument\" speichern?");
const QString FrageKorrektur = QStringLiteral("Soll der Text auch in eine Korrektur-Datei gespeichert werden?");

// "J", "N", "A": the answers to the questions, in order.
void AntwortenEinreihen(QQueue<Antwort>& schlange, const QString& antworten)
{
    for (const QChar c : antworten)
        schlange.enqueue(c == QLatin1Char('J')   ? Antwort::Ja
                         : c == QLatin1Char('N') ? Antwort::Nein
                                                 : Antwort::Abbrechen);
}

class FakeSitzung : public ISitzung {
public:
    explicit FakeSitzung(bool erlaubt) : FErlaubt(erlaubt) { }
    int Abgebrochen = 0;
    int Freigegeben = 0;
    bool InteraktionErlaubt() override { return FErlaubt; }
    void Abbrechen() override { ++Abgebrochen; }
    void Freigeben() override { ++Freigegeben; }

private:
    bool FErlaubt;
};

// What comes while a box is open.
enum class Anfrage { Signal, ZweiSignale, Abmeldung };

// Scripted boxes. One of them (the nth box, question, message or save dialog, counted from 1)
// stays open as a real one does: a modal window in an event loop of its own, while a request to
// end comes. Then, unless the program ended from within it, the box is answered as scripted.
class SkriptDialoge : public FakeDialoge {
public:
    int SignalInBox = 0; // 0 for none
    Anfrage Kommt = Anfrage::Signal;
    Beendigungssignale* Melder = nullptr;
    Programmende* Ende = nullptr;
    std::optional<FakeSitzung> Sitzung;
    int SchleifenCode = -1;  // 0: the program ended from within the box; 2: answered
    bool BliebOffen = false; // the box was still open once the request was dealt with

    void Meldung(QWidget* parent, const QString& text, MeldungsArt art) override
    {
        FakeDialoge::Meldung(parent, text, art);
        OffenHalten(parent);
    }
    Antwort Frage(QWidget* parent, const QString& text, bool mitAbbrechen) override
    {
        const Antwort antwort = FakeDialoge::Frage(parent, text, mitAbbrechen);
        return OffenHalten(parent) ? antwort : Antwort::Abbrechen;
    }
    std::optional<DateiWahl> SpeichernUnter(QWidget* parent, const DateiDialogOptionen& optionen) override
    {
        const std::optional<DateiWahl> wahl = FakeDialoge::SpeichernUnter(parent, optionen);
        return OffenHalten(parent) ? wahl : std::nullopt;
    }

private:
    // False when the box was ended from outside, with no button clicked.
    bool OffenHalten(QWidget* parent)
    {
        if (++FBoxen != SignalInBox)
            return true;
        QDialog box(parent);
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QEventLoop schleife;
        int gehoert = 0;
        // Run after the program's own handling of each signal: the next signal, or the answer.
        const QMetaObject::Connection verbindung =
            QObject::connect(Melder, &Beendigungssignale::Empfangen, &schleife, [&] {
                if (Ende->Beendet())
                    return;
                if (++gehoert == 1 && Kommt == Anfrage::ZweiSignale) {
                    std::raise(SIGTERM);
                    return;
                }
                Beantworten(box, schleife);
            });
        QTimer::singleShot(0, &schleife, [&] {
            if (Kommt != Anfrage::Abmeldung) {
                std::raise(SIGTERM);
                return;
            }
            Sitzung.emplace(true);
            Ende->AbmeldungAnfragen(*Sitzung);
            Beantworten(box, schleife);
        });
        // Only a bound on a state that never comes.
        QTimer::singleShot(60000, &schleife, [&] { schleife.exit(1); });
        SchleifenCode = schleife.exec();
        QObject::disconnect(verbindung);
        return SchleifenCode == 2;
    }
    void Beantworten(QDialog& box, QEventLoop& schleife)
    {
        BliebOffen = box.isVisible();
        box.hide();
        schleife.exit(2);
    }
    int FBoxen = 0;
};

// Runs the action once the window has been shown, from its event loop.
class BeiAnzeige : public QObject {
public:
    BeiAnzeige(QWidget* fenster, std::function<void()> aktion) : FAktion(std::move(aktion))
    {
        fenster->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && FAktion)
            QTimer::singleShot(0, this, std::exchange(FAktion, nullptr));
        return false;
    }

private:
    std::function<void()> FAktion;
};

// The program as main() builds it, with scripted boxes, clock and timer, and folders of its own.
struct Programm {
    TestKonfigOrdner Konfig;
    SkriptDialoge Dialoge;
    FakeKlang Klang;
    FakeUhr Uhr;
    QTemporaryDir Laufzeit;
    EinzelInstanz Instanz{QStringLiteral("X"), Laufzeit.path()};
    Beendigungssignale Signale;
    std::optional<Programmstart::ProgrammFenster> Fenster;
    Programmende* Ende = nullptr;
    bool Gezeigt = false; // the start went on to the event loop

    // einstellungen: the settings file found at the start; signalInBox: the box that stays open
    // while a request comes (SkriptDialoge).
    explicit Programm(const QByteArray& einstellungen = {}, int signalInBox = 0)
    {
        Dialoge.SignalInBox = signalInBox;
        if (!einstellungen.isEmpty()) {
            QDir().mkpath(QFileInfo(EinstellungenDateiPfad()).path());
            QFile datei(EinstellungenDateiPfad());
            if (!datei.open(QIODevice::WriteOnly) || datei.write(einstellungen) != einstellungen.size())
                qFatal("settings file not written");
        }
        Fenster.emplace(Programmstart::FensterErzeugen(Instanz));
        Ende = Programmstart::BeendenVerbinden(Signale, Haupt());
        Dialoge.Melder = &Signale;
        Dialoge.Ende = Ende;
        Gezeigt = Programmstart::FensterZeigen(Haupt(), *Ende);
    }
    TForm1* Haupt() const { return Fenster->Haupt(); }
    // The writing window takes the keys once it is active.
    bool Bereit() const
    {
        Haupt()->activateWindow();
        return QTest::qWaitForWindowActive(Haupt());
    }

    // The program's event loop with a watch that ends it, should a test leave it running.
    static int Ausfuehren()
    {
        QTimer wache;
        wache.setSingleShot(true);
        QObject::connect(&wache, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        wache.start(60000);
        return QCoreApplication::exec();
    }

    // A run begun with Ctrl+N, "abc" typed.
    void Tippen()
    {
        QTest::keyClick(Haupt(), Qt::Key_N, Qt::ControlModifier);
        for (const char* taste : {"a", "b", "c"}) {
            Uhr.Weiter(150);
            QTest::keyClicks(Kind<QTextEdit>(*Haupt(), "RichEdit"), QLatin1String(taste));
        }
    }

    // A run typed and stopped with Ctrl+B; imProtokoll runs while its protocol window is shown
    // modally, both unsaved. Returns the exit code.
    int LaufMitProtokoll(const std::function<void()>& imProtokoll)
    {
        const BeiAnzeige anzeige(ProtokollForm, imProtokoll);
        QTimer::singleShot(0, Haupt(), [this] {
            Tippen();
            QTest::keyClick(Haupt(), Qt::Key_B, Qt::ControlModifier);
        });
        return Ausfuehren();
    }
};
} // namespace

class TestSignalende : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Programmstart::TexteVorbereiten();
        FakeZeitgeber::Installieren();
    }
    void cleanupTestCase() { FakeZeitgeber::Entfernen(); }

    void ohneLaufEndetNachDemDialog_data()
    {
        QTest::addColumn<bool>("getippt");
        QTest::addColumn<bool>("dialog");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<QStringList>("fragen");
        // Nothing unsaved: the program ends at once, from within a dialog open at that moment.
        // With a typed text the dialog stays until the user closes it; then the text is asked
        // about.
        QTest::newRow("nichts offen") << false << false << false << QStringList();
        QTest::newRow("Dialog offen") << false << true << false << QStringList();
        QTest::newRow("Dialog offen, getippt") << true << true << true << QStringList{FrageText};
    }
    void ohneLaufEndetNachDemDialog()
    {
        QFETCH(bool, getippt);
        QFETCH(bool, dialog);
        QFETCH(bool, bleibt);
        QFETCH(QStringList, fragen);
        Programm p;
        QVERIFY(p.Bereit());
        QVERIFY(!QFile::exists(EinstellungenDateiPfad()));
        if (getippt) {
            auto* editor = Kind<QTextEdit>(*p.Haupt(), "RichEdit");
            editor->setPlainText(QStringLiteral("getippt"));
            editor->document()->setModified(true);
        }
        p.Dialoge.Antworten.enqueue(Antwort::Nein);
        int ergebnis = -1;
        bool blieb = false;
        if (dialog) {
            QTimer::singleShot(0, p.Haupt(), [&] {
                QDialog modal(p.Haupt());
                // After the program dealt with the signal: the user closes what is still open.
                const QMetaObject::Connection verbindung =
                    QObject::connect(&p.Signale, &Beendigungssignale::Empfangen, &modal, [&] {
                        blieb = !p.Ende->Beendet() && modal.isVisible();
                        if (blieb)
                            modal.reject();
                    });
                QTimer::singleShot(0, [] { std::raise(SIGTERM); });
                ergebnis = modal.exec();
                QObject::disconnect(verbindung);
            });
        } else {
            std::raise(SIGTERM);
        }
        QCOMPARE(Programm::Ausfuehren(), 0);
        QCOMPARE(ergebnis, dialog ? int(QDialog::Rejected) : -1);
        QCOMPARE(blieb, bleibt);
        QCOMPARE(p.Dialoge.Fragen, fragen);
        QCOMPARE(p.Dialoge.Meldungen, QStringList());
        QVERIFY(QFile::exists(EinstellungenDateiPfad()));
    }

    void offeneFrageBleibt_data()
    {
        QTest::addColumn<bool>("protokoll");
        QTest::addColumn<Anfrage>("kommt");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("antworten");
        QTest::addColumn<bool>("dateiWaehlen");
        QTest::addColumn<QStringList>("fragen");
        QTest::addColumn<bool>("sofort");
        // The user closes the writing window with Alt+F4 during a run, or the protocol window
        // with Ctrl+F4, and a request to end comes while the question (or the save dialog after
        // "Ja") is open. It stays and is answered; the request then goes on with what is still
        // to be asked, the question answered with "Abbrechen" again. A second signal meanwhile
        // ends at once; a logout is stopped.
        const QStringList text{FrageText};
        QTest::newRow("Alt+F4, Nein") << false << Anfrage::Signal << 1 << QStringLiteral("N") << false << text << false;
        QTest::newRow("Alt+F4, Abbrechen, wieder gefragt") << false << Anfrage::Signal << 1 << QStringLiteral("AN")
                                                           << false << QStringList{FrageText, FrageText} << false;
        QTest::newRow("Alt+F4, Ja, gespeichert") << false << Anfrage::Signal << 2 << QStringLiteral("J") << true
                                                 << QStringList{FrageText, FrageKorrektur} << false;
        QTest::newRow("Alt+F4, Ja, Speichern abgebrochen") << false << Anfrage::Signal << 2 << QStringLiteral("JN")
                                                           << false << QStringList{FrageText, FrageText} << false;
        QTest::newRow("Alt+F4, zweites Signal")
            << false << Anfrage::ZweiSignale << 1 << QString() << false << text << true;
        QTest::newRow("Alt+F4, Abmeldung")
            << false << Anfrage::Abmeldung << 1 << QStringLiteral("N") << false << text << false;
        QTest::newRow("Strg+F4, Nein") << true << Anfrage::Signal << 1 << QStringLiteral("NN") << false
                                       << QStringList{FrageProtokoll, FrageText} << false;
        QTest::newRow("Strg+F4, Abbrechen, wieder gefragt")
            << true << Anfrage::Signal << 1 << QStringLiteral("ANN") << false
            << QStringList{FrageProtokoll, FrageProtokoll, FrageText} << false;
        QTest::newRow("Strg+F4, zweites Signal")
            << true << Anfrage::ZweiSignale << 1 << QString() << false << QStringList{FrageProtokoll} << true;
    }
    void offeneFrageBleibt()
    {
        QFETCH(bool, protokoll);
        QFETCH(Anfrage, kommt);
        QFETCH(int, box);
        QFETCH(QString, antworten);
        QFETCH(bool, dateiWaehlen);
        QFETCH(QStringList, fragen);
        QFETCH(bool, sofort);
        Programm p({}, box);
        QVERIFY(p.Bereit());
        p.Dialoge.Kommt = kommt;
        AntwortenEinreihen(p.Dialoge.Antworten, antworten);
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("text.RTF"));
        if (dateiWaehlen)
            p.Dialoge.SpeichernWahlen.enqueue(DateiWahl{datei, 1});
        int code = -1;
        if (protokoll) {
            code = p.LaufMitProtokoll([] { Kind<QAction>(*ProtokollForm, "MenuProtokolldateiBeenden")->trigger(); });
        } else {
            QTimer::singleShot(0, p.Haupt(), [&] {
                p.Tippen();
                QTest::keyClick(p.Haupt(), Qt::Key_F4, Qt::AltModifier);
            });
            code = Programm::Ausfuehren();
        }
        QCOMPARE(code, 0);
        QCOMPARE(p.Dialoge.SchleifenCode, sofort ? 0 : 2);
        QCOMPARE(p.Dialoge.BliebOffen, !sofort);
        QCOMPARE(p.Dialoge.Fragen, fragen);
        QCOMPARE(QFile::exists(datei), dateiWaehlen);
        if (kommt == Anfrage::Abmeldung) {
            QCOMPARE(p.Dialoge.Sitzung->Abgebrochen, 1);
            QCOMPARE(p.Dialoge.Sitzung->Freigegeben, 1);
        }
        QVERIFY(QFile::exists(EinstellungenDateiPfad()));
    }

    void signalInDerStartmeldungEndetSofort()
    {
        // A wrongly typed value is named in a box during the first show, before anything can
        // be typed: a signal ends the program from within it, and the settings file stays as
        // it was, the value the user has to correct included.
        const QByteArray einstellungen("[General]\nZeitintervall=abc\nKorrektur=0\n");
        Programm p(einstellungen, 1);
        QVERIFY(!p.Gezeigt);
        QCOMPARE(p.Dialoge.SchleifenCode, 0);
        QCOMPARE(p.Dialoge.Meldungen, QStringList{QStringLiteral("Ungültiger Datentyp für 'Zeitintervall'")});
        QFile datei(EinstellungenDateiPfad());
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), einstellungen);
        // The exit() without an event loop to end stays pending for the next one: the next
        // test starts afresh.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    void signalFragtWieAltF4_data()
    {
        QTest::addColumn<QStringList>("runden");
        QTest::addColumn<bool>("dateiWaehlen");
        QTest::addColumn<QStringList>("fragen");
        // Each round one signal and the answers it gets; the program runs on until the last.
        // "Abbrechen" or a failed save stops the ending where it is; the next signal asks
        // again from the window then on top.
        QTest::newRow("Nein, Nein") << QStringList{"NN"} << false << QStringList{FrageProtokoll, FrageText};
        QTest::newRow("Abbrechen beim Protokoll")
            << QStringList{"A", "NN"} << false << QStringList{FrageProtokoll, FrageProtokoll, FrageText};
        QTest::newRow("Abbrechen beim Text")
            << QStringList{"NA", "N"} << false << QStringList{FrageProtokoll, FrageText, FrageText};
        QTest::newRow("Ja, Speichern abgebrochen")
            << QStringList{"J", "NN"} << false << QStringList{FrageProtokoll, FrageProtokoll, FrageText};
        QTest::newRow("Ja, gespeichert") << QStringList{"JN"} << true << QStringList{FrageProtokoll, FrageText};
    }
    void signalFragtWieAltF4()
    {
        QFETCH(QStringList, runden);
        QFETCH(bool, dateiWaehlen);
        QFETCH(QStringList, fragen);
        Programm p;
        QVERIFY(p.Bereit());
        QTemporaryDir ablage;
        const QString datei = ablage.filePath(QStringLiteral("lauf.PRO"));
        if (dateiWaehlen)
            p.Dialoge.SpeichernWahlen.enqueue(DateiWahl{datei, 1});
        const int code = p.LaufMitProtokoll([&] {
            for (int i = 0; i < runden.size(); ++i) {
                AntwortenEinreihen(p.Dialoge.Antworten, runden.at(i));
                std::raise(SIGTERM);
                QTRY_VERIFY_WITH_TIMEOUT(p.Dialoge.Antworten.isEmpty(), 20000);
                if (i + 1 < runden.size())
                    QVERIFY(p.Haupt()->isVisible());
            }
        });
        QCOMPARE(code, 0);
        QCOMPARE(p.Dialoge.Fragen, fragen);
        QCOMPARE(QFile::exists(datei), dateiWaehlen);
        QVERIFY(QFile::exists(EinstellungenDateiPfad()));
    }

    void zweitesSignalInDerFrageEndetSofort_data()
    {
        QTest::addColumn<QString>("antworten");
        QTest::addColumn<QStringList>("fragen");
        // The second signal comes while the last question is open: nothing more is asked.
        QTest::newRow("Frage zum Protokoll") << QString() << QStringList{FrageProtokoll};
        QTest::newRow("Frage zum Text") << QStringLiteral("N") << QStringList{FrageProtokoll, FrageText};
    }
    void zweitesSignalInDerFrageEndetSofort()
    {
        QFETCH(QString, antworten);
        QFETCH(QStringList, fragen);
        Programm p;
        QVERIFY(p.Bereit());
        AntwortenEinreihen(p.Dialoge.Antworten, antworten);
        p.Dialoge.SignalInBox = int(fragen.size());
        QCOMPARE(p.LaufMitProtokoll([] { std::raise(SIGTERM); }), 0);
        QCOMPARE(p.Dialoge.SchleifenCode, 0);
        QCOMPARE(p.Dialoge.Fragen, fragen);
        QCOMPARE(p.Dialoge.SpeichernAufrufe.size(), 0);
        QVERIFY(QFile::exists(EinstellungenDateiPfad()));
    }

    void abmeldung_data()
    {
        QTest::addColumn<bool>("erlaubt");
        QTest::addColumn<QString>("antworten");
        QTest::addColumn<QStringList>("fragen");
        QTest::addColumn<bool>("abgebrochen");
        // Whatever the answer, the session ending the program afterwards asks nothing more.
        QTest::newRow("ohne Rueckfrage") << false << QString() << QStringList() << false;
        QTest::newRow("Nein, Nein") << true << QStringLiteral("NN") << QStringList{FrageProtokoll, FrageText} << false;
        QTest::newRow("Abbrechen beim Protokoll") << true << QStringLiteral("A") << QStringList{FrageProtokoll} << true;
        QTest::newRow("Abbrechen beim Text")
            << true << QStringLiteral("NA") << QStringList{FrageProtokoll, FrageText} << true;
    }
    void abmeldung()
    {
        QFETCH(bool, erlaubt);
        QFETCH(QString, antworten);
        QFETCH(QStringList, fragen);
        QFETCH(bool, abgebrochen);
        Programm p;
        QVERIFY(p.Bereit());
        AntwortenEinreihen(p.Dialoge.Antworten, antworten);
        FakeSitzung sitzung(erlaubt);
        bool liefWeiter = false;
        const int code = p.LaufMitProtokoll([&] {
            p.Ende->AbmeldungAnfragen(sitzung);
            liefWeiter = p.Haupt()->isVisible();
            if (liefWeiter) {
                // The session manager's end of the program, as Qt delivers it.
                QEvent ende(QEvent::Quit);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &ende);
            }
        });
        QCOMPARE(code, 0);
        QCOMPARE(p.Dialoge.Fragen, fragen);
        QCOMPARE(sitzung.Abgebrochen, int(abgebrochen));
        QCOMPARE(sitzung.Freigegeben, int(erlaubt));
        QCOMPARE(liefWeiter, !erlaubt || abgebrochen);
        QVERIFY(QFile::exists(EinstellungenDateiPfad()));
    }
};

QTEST_MAIN(TestSignalende)
#include "test_signalende.moc"
