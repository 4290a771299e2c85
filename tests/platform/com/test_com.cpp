/*
 * Exercises the program's own COM layer in Com. It covers per-thread initialisation counting,
 * creating instances of a registered class, reference counting through the Objekt base, and
 * registrations that last only as long as their Klasse object. The anonymous namespace supplies a
 * test interface, two fixed ids, and TestObjekt<N>, which counts live objects in gLebend and
 * returns N from Wert so a test can tell which factory made an object. cleanup calls
 * ComZustand::AllesBeenden after every test function and data row, so an initialisation one case
 * leaves open does not carry over into the next.
 */
#include "ScreenReaderFakes.h"
#include "platform/com/Com.h"

#include <QtTest>
#include <thread>

using namespace Com;

namespace {
// The destructor is protected, so an object of this interface can only be destroyed through
// Release, never deleted through an interface pointer.
class ITestSchnittstelle : public IUnknown {
public:
    static const QUuid& Iid()
    {
        // A function-local static is built on the first call, and every later call returns the
        // same object.
        static const QUuid iid{0x11111111, 0x2222, 0x3333, 0x44, 0x44, 0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
        return iid;
    }
    virtual int Wert() = 0;

protected:
    ~ITestSchnittstelle() = default;
};

// KlassenId is the only id any test registers. AndereIid serves both as an unregistered class and
// as an interface the objects do not support.
const QUuid KlassenId{0xAAAAAAAA, 0xBBBB, 0xCCCC, 0xDD, 0xDD, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
const QUuid AndereIid{0x99999999, 0x9999, 0x9999, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99, 0x99};
// Live TestObjekt count across all N. Creation raises it and the final Release lowers it, so tests
// use it to prove nothing was leaked.
int gLebend = 0;

// Objekt<ITestSchnittstelle> supplies the IUnknown methods, since only Wert is written here. Each
// N is its own type, so factories Erzeugen<1> and Erzeugen<2> can be told apart by Wert.
template <int N> class TestObjekt : public Objekt<ITestSchnittstelle> {
public:
    TestObjekt() { ++gLebend; }
    ~TestObjekt() override { --gLebend; }
    int Wert() override { return N; }
};

// A new object starts with one reference, and a successful QueryInterface adds one. The factory
// then releases its own reference, so the caller holds the only one. On failure, that Release
// takes the count to zero and destroys the object, which is why erzeugenFehler sees gLebend
// unchanged.
template <int N> HRESULT Erzeugen(const QUuid& iid, void** objekt)
{
    auto* neu = new TestObjekt<N>;
    const HRESULT hr = neu->QueryInterface(iid, objekt);
    neu->Release();
    return hr;
}

} // namespace

class TestCom : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ComZustand::AllesBeenden(); }

    // Steps: "A" apartment, "M" multithreaded, "E" end one. Expected: the results of the
    // initialisations in order, then the open count.
    void initialisieren_data()
    {
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QList<HRESULT>>("ergebnisse");
        QTest::addColumn<int>("offen");
        QTest::newRow("erste") << "A" << QList<HRESULT>{S_OK} << 1;
        // A second initialisation with the same model returns S_FALSE but still counts, so two
        // Beenden calls are needed to close it.
        QTest::newRow("gleiches Modell zaehlt") << "AA" << QList<HRESULT>{S_OK, S_FALSE} << 2;
        // A different model returns RPC_E_CHANGED_MODE and is not counted; the first model stays
        // in force.
        QTest::newRow("anderes Modell zaehlt nicht") << "AM" << QList<HRESULT>{S_OK, RPC_E_CHANGED_MODE} << 1;
        QTest::newRow("mt dann sta") << "MA" << QList<HRESULT>{S_OK, RPC_E_CHANGED_MODE} << 1;
        // Once the only initialisation is ended, the thread is free again and the other model
        // succeeds.
        QTest::newRow("nach Ende frei") << "AEM" << QList<HRESULT>{S_OK, S_OK} << 1;
        // Beenden with nothing open leaves the count at zero instead of going negative, so the
        // later A still gets S_OK.
        QTest::newRow("Ende ohne Init") << "EEA" << QList<HRESULT>{S_OK} << 1;
        // S_FALSE counts like S_OK, so each of the two initialisations needs its own Beenden;
        // after both, zero remain open.
        QTest::newRow("paarweise") << "AAEE" << QList<HRESULT>{S_OK, S_FALSE} << 0;
    }
    // Only A and M steps record a result; any character other than E is taken as an
    // initialisation, and anything other than A as Multithreaded.
    void initialisieren()
    {
        QFETCH(QString, schritte);
        QFETCH(QList<HRESULT>, ergebnisse);
        QFETCH(int, offen);
        QList<HRESULT> ist;
        for (const QChar s : schritte) {
            if (s == QLatin1Char('E'))
                Beenden();
            else
                ist.append(Initialisieren(s == QLatin1Char('A') ? Modell::Apartment : Modell::Multithreaded));
        }
        QCOMPARE(ist, ergebnisse);
        QCOMPARE(OffeneInitialisierungen(), offen);
    }

    // Initialisation is tracked per thread. The new thread gets S_OK for Multithreaded while this
    // thread is in Apartment, sees a count of its own of 1, and its Beenden leaves this thread's
    // count untouched. join orders the lambda's writes before the checks that read them.
    void jederThreadFuerSich()
    {
        QCOMPARE(Initialisieren(Modell::Apartment), S_OK);
        // These start values differ from the expected ones, so the checks also fail if the lambda
        // never ran.
        HRESULT imThread = E_FAIL;
        int offenImThread = -1;
        std::thread t([&] {
            imThread = Initialisieren(Modell::Multithreaded);
            offenImThread = OffeneInitialisierungen();
            Beenden();
        });
        t.join();
        QCOMPARE(imThread, S_OK);
        QCOMPARE(offenImThread, 1);
        QCOMPARE(OffeneInitialisierungen(), 1);
    }

    void erzeugenFehler_data()
    {
        QTest::addColumn<bool>("initialisiert");
        QTest::addColumn<QUuid>("klasse");
        QTest::addColumn<bool>("mitAussen");
        QTest::addColumn<quint32>("kontext");
        QTest::addColumn<QUuid>("iid");
        QTest::addColumn<HRESULT>("erwartet");
        const QUuid iid = ITestSchnittstelle::Iid();
        QTest::newRow("nicht initialisiert")
            << false << KlassenId << false << quint32(CLSCTX_INPROC_SERVER) << iid << CO_E_NOTINITIALIZED;
        QTest::newRow("unbekannte Klasse")
            << true << AndereIid << false << quint32(CLSCTX_INPROC_SERVER) << iid << REGDB_E_CLASSNOTREG;
        // Passing an outer object asks for aggregation, which the layer refuses.
        QTest::newRow("Aggregation") << true << KlassenId << true << quint32(CLSCTX_INPROC_SERVER) << iid
                                     << CLASS_E_NOAGGREGATION;
        // The class is registered for in-process use only, so asking for a local server alone
        // finds no class.
        QTest::newRow("nur lokaler Server")
            << true << KlassenId << false << quint32(CLSCTX_LOCAL_SERVER) << iid << REGDB_E_CLASSNOTREG;
        QTest::newRow("fremde Schnittstelle")
            << true << KlassenId << false << quint32(CLSCTX_INPROC_SERVER) << AndereIid << E_NOINTERFACE;
    }
    void erzeugenFehler()
    {
        QFETCH(bool, initialisiert);
        QFETCH(QUuid, klasse);
        QFETCH(bool, mitAussen);
        QFETCH(quint32, kontext);
        QFETCH(QUuid, iid);
        QFETCH(HRESULT, erwartet);
        // The class is registered before any initialisation in every row, so the "nicht
        // initialisiert" row fails on the missing initialisation rather than on a missing class.
        Klasse registrierung(KlassenId, &Erzeugen<1>);
        if (initialisiert)
            Initialisieren(Modell::Apartment);
        TestObjekt<9> aussenObjekt; // only its address is passed
        // The out pointer starts non-null, so the next check proves InstanzErzeugen sets it to
        // null on failure and does not just leave it alone.
        void* objekt = reinterpret_cast<void*>(0x1);
        QCOMPARE(InstanzErzeugen(klasse, mitAussen ? &aussenObjekt : nullptr, kontext, iid, &objekt), erwartet);
        QCOMPARE(objekt, nullptr);
        QCOMPARE(gLebend, 1); // only the stack object: nothing leaked
        // This runs in every row, including the uninitialised one, so a null out pointer must be
        // rejected with E_POINTER before the initialisation is checked.
        QCOMPARE(InstanzErzeugen(KlassenId, nullptr, CLSCTX_INPROC_SERVER, iid, nullptr), E_POINTER);
    }

    // Reference trace: creation leaves one reference. QueryInterface for IID_IUnknown returns the
    // same address and raises the count to 2, and AddRef raises it to 3. Then Release gives 2,
    // Release through IUnknown gives 1, and the last Release gives 0 and destroys the object.
    void erzeugenUndZaehlen()
    {
        Klasse registrierung(KlassenId, &Erzeugen<7>);
        Initialisieren(Modell::Multithreaded);
        void* roh = nullptr;
        QCOMPARE(InstanzErzeugen(KlassenId, nullptr, CLSCTX_INPROC_SERVER, ITestSchnittstelle::Iid(), &roh), S_OK);
        auto* objekt = static_cast<ITestSchnittstelle*>(roh);
        QCOMPARE(objekt->Wert(), 7);
        QCOMPARE(gLebend, 1);

        void* unbekannt = nullptr;
        QCOMPARE(objekt->QueryInterface(IID_IUnknown, &unbekannt), S_OK);
        QCOMPARE(unbekannt, static_cast<void*>(objekt));
        QCOMPARE(objekt->AddRef(), 3u);
        QCOMPARE(objekt->Release(), 2u);
        QCOMPARE(static_cast<IUnknown*>(unbekannt)->Release(), 1u);
        QCOMPARE(gLebend, 1);
        QCOMPARE(objekt->Release(), 0u);
        QCOMPARE(gLebend, 0);
    }

    // A Klasse registers when it is built and unregisters when it is destroyed. A newer
    // registration for the same id hides the older one, and destroying the newer one brings the
    // older factory back, like a stack. The lambda returns -1 whenever no factory is registered.
    void registrierungLebtMitIhremObjekt()
    {
        Initialisieren(Modell::Apartment);
        const auto wert = [] {
            void* roh = nullptr;
            if (!Erfolgreich(
                    InstanzErzeugen(KlassenId, nullptr, CLSCTX_INPROC_SERVER, ITestSchnittstelle::Iid(), &roh)))
                return -1;
            auto* objekt = static_cast<ITestSchnittstelle*>(roh);
            const int w = objekt->Wert();
            objekt->Release();
            return w;
        };
        QCOMPARE(wert(), -1);
        {
            Klasse erste(KlassenId, &Erzeugen<1>);
            QCOMPARE(wert(), 1);
            {
                Klasse zweite(KlassenId, &Erzeugen<2>);
                QCOMPARE(wert(), 2);
            }
            QCOMPARE(wert(), 1);
        }
        QCOMPARE(wert(), -1);
        // Every instance the lambda created was released again, so no object is left over from any
        // of the registrations.
        QCOMPARE(gLebend, 0);
    }
};

QTEST_APPLESS_MAIN(TestCom)
#include "test_com.moc"
