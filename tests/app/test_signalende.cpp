// A request from outside to end the program, a signal or a desktop logout, reaches it in the
// middle of anything and takes the way of Alt+F4 on the writing window: the windows open at that
// moment close from the top down, each with its own question, and "Abbrechen" keeps the program.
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

// "J", "N", "A": the answers to the questions, in order.
void AntwortenEinreihen(QQueue<Antwort>& schlange, const QString& antworten)
{
    for (const QChar c : antworten)
        schlange.enqueue(c == QLatin1Char('J')   ? Antwort::Ja
                         : c == QLatin1Char('N') ? Antwort::Nein
                                                 : Antwort::Abbrechen);
}

// Scripted boxes. One question may stay open as a real box does, in an event loop of its own:
// a second signal comes meanwhile.
class SkriptDialoge : public FakeDialoge {
public:
    int SignalInFrage = 0;  // 1-based; 0 for none
    int SchleifenCode = -1; // how the open question's event loop ended
    Antwort Frage(QWidget* parent, const QString& text, bool mitAbbrechen) override
    {
        const Antwort antwort = FakeDialoge::Frage(parent, text, mitAbbrechen);
        if (Fragen.size() != SignalInFrage)
            return antwort;
        std::raise(SIGTERM);
        QEventLoop schleife;
        // Only a bound on a state that never comes.
        QTimer::singleShot(60000, &schleife, [&] { schleife.exit(1); });
        SchleifenCode = schleife.exec();
        // A box whose loop was ended from outside has no button clicked.
        return Antwort::Abbrechen;
    }
};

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

    Programm()
    {
        Fenster.emplace(Programmstart::FensterErzeugen(Instanz));
        Ende = Programmstart::BeendenVerbinden(Signale, Haupt());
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

    // A run typed and stopped with Ctrl+B; imProtokoll runs while its protocol window is shown
    // modally, both unsaved. Returns the exit code.
    int LaufMitProtokoll(const std::function<void()>& imProtokoll)
    {
        const BeiAnzeige anzeige(ProtokollForm, imProtokoll);
        QTimer::singleShot(0, Haupt(), [this] {
            QTest::keyClick(Haupt(), Qt::Key_N, Qt::ControlModifier);
            for (const char* taste : {"a", "b", "c"}) {
                Uhr.Weiter(150);
                QTest::keyClicks(Kind<QTextEdit>(*Haupt(), "RichEdit"), QLatin1String(taste));
            }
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
        QTest::addColumn<QStringList>("fragen");
        // Nothing unsaved: the program ends at once. A plain dialog open at that moment closes
        // as Escape closes it; a typed text is asked about.
        QTest::newRow("nichts offen") << false << false << QStringList();
        QTest::newRow("Dialog offen") << false << true << QStringList();
        QTest::newRow("Dialog offen, getippt") << true << true << QStringList{FrageText};
    }
    void ohneLaufEndetNachDemDialog()
    {
        QFETCH(bool, getippt);
        QFETCH(bool, dialog);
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
        if (dialog) {
            QTimer::singleShot(0, p.Haupt(), [&] {
                QDialog modal(p.Haupt());
                QTimer::singleShot(0, [] { std::raise(SIGTERM); });
                ergebnis = modal.exec();
            });
        } else {
            std::raise(SIGTERM);
        }
        QCOMPARE(Programm::Ausfuehren(), 0);
        QCOMPARE(ergebnis, dialog ? int(QDialog::Rejected) : -1);
        QCOMPARE(p.Dialoge.Fragen, fragen);
        QCOMPARE(p.Dialoge.Meldungen, QStringList());
        QVERIFY(QFile::exists(EinstellungenDateiPfad()));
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
        p.Dialoge.SignalInFrage = int(fragen.size());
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
