/*
 * Implements the two fakes. The window list installs itself as the platform's window search for
 * its lifetime and logs each look-up. FakeJaws registers a creation function under the JAWS class
 * id that builds automation objects reporting into one shared state. The function finds that state
 * through a weak pointer, so once FakeJaws is gone creation fails, while objects already handed
 * out still keep the state alive. The ComZustand helpers put the calling thread into a COM model
 * for a table row and close every initialisation left open afterwards.
 */
#include "ScreenReaderFakes.h"

#include "screenreader/JawsApi.h"

#include <QTest>
#include <stdexcept>

FakeFensterSuche::FakeFensterSuche() { Plattform::FensterSucheSetzen(this); }

FakeFensterSuche::~FakeFensterSuche() { Plattform::FensterSucheSetzen(nullptr); }

bool FakeFensterSuche::TopFensterVorhanden(const QString& klasse, const std::optional<QString>& titel)
{
    // The call is logged before the throw check, so failing look-ups still count.
    Aufrufe.append(titel ? klasse + QLatin1Char('|') + *titel : klasse);
    if (Werfen)
        throw std::runtime_error("window look-up failed");
    // Without a title any window of the class matches; with one, the title must be equal too.
    for (const auto& [k, t] : Fenster) {
        if (k == klasse && (!titel || t == *titel))
            return true;
    }
    return false;
}

int FakeFensterSuche::AnzahlAufrufe(const QString& klasse) const
{
    int anzahl = 0;
    for (const QString& a : Aufrufe)
        anzahl += a.section(QLatin1Char('|'), 0, 0) == klasse ? 1 : 0;
    return anzahl;
}

namespace {

std::weak_ptr<FakeJaws::Zustand> gAktiv;

class FakeJawsObjekt : public Com::Objekt<IJawsApi> {
public:
    explicit FakeJawsObjekt(std::shared_ptr<FakeJaws::Zustand> z) : Z(std::move(z))
    {
        ++Z->Erzeugt;
        ++Z->Lebend;
    }
    ~FakeJawsObjekt() override { --Z->Lebend; }

    Com::HRESULT Methode1() override { return Com::E_NOTIMPL; }
    Com::HRESULT Sprechen(Com::AutomationString text, Com::AutomationBool flush, Com::AutomationBool* ergebnis) override
    {
        Z->Reihenfolge.append(QStringLiteral("Sprechen"));
        Z->Gesprochen.append(QString::fromUtf16(text));
        Z->Flush.append(flush);
        *ergebnis = Z->SprechenAntwort;
        return Z->SprechenErgebnis;
    }
    Com::HRESULT SpracheAnhalten() override
    {
        Z->Reihenfolge.append(QStringLiteral("Anhalten"));
        ++Z->Anhalten;
        return Z->AnhaltenErgebnis;
    }
    Com::HRESULT Methode4() override { return Com::E_NOTIMPL; }
    Com::HRESULT Methode5() override { return Com::E_NOTIMPL; }
    Com::HRESULT FunktionAufrufen(Com::AutomationString aufruf, Com::AutomationBool* ergebnis) override
    {
        Z->Reihenfolge.append(QStringLiteral("Funktion"));
        Z->Funktionen.append(QString::fromUtf16(aufruf));
        *ergebnis = Z->FunktionAntwort;
        return Z->FunktionErgebnis;
    }

private:
    std::shared_ptr<FakeJaws::Zustand> Z;
};

Com::HRESULT FakeJawsErzeugen(const QUuid& iid, void** objekt)
{
    const std::shared_ptr<FakeJaws::Zustand> z = gAktiv.lock();
    // Returns E_FAIL both when no FakeJaws lives and when creation is scripted to fail; no object
    // is made then, so Erzeugt stays unchanged.
    if (!z || z->ErzeugenScheitert)
        return Com::E_FAIL;
    auto* neu = new FakeJawsObjekt(z);
    const Com::HRESULT hr = neu->QueryInterface(iid, objekt);
    // The creator's reference is dropped at once, leaving the one QueryInterface handed out to
    // decide the object's lifetime and with it Lebend.
    neu->Release();
    return hr;
}

} // namespace

FakeJaws::FakeJaws() : FZustand(std::make_shared<Zustand>())
{
    gAktiv = FZustand;
    FKlasse = std::make_unique<Com::Klasse>(CLSID_JawsApi, &FakeJawsErzeugen);
}

FakeJaws::~FakeJaws()
{
    FKlasse.reset();
    gAktiv.reset();
}

namespace ComZustand {
void VorherZeilen()
{
    QTest::addColumn<QString>("vorher");
    for (const char* zeile : {"frei", "apartment", "multithreaded"})
        QTest::newRow(zeile) << QString::fromLatin1(zeile);
}

int Betreten(const QString& vorher)
{
    if (vorher == QLatin1String("apartment"))
        Com::Initialisieren(Com::Modell::Apartment);
    else if (vorher == QLatin1String("multithreaded"))
        Com::Initialisieren(Com::Modell::Multithreaded);
    return Com::OffeneInitialisierungen();
}

void AllesBeenden()
{
    // Ends one initialisation per pass until none is open, whatever the test or the row left
    // behind.
    while (Com::OffeneInitialisierungen() > 0)
        Com::Beenden();
}
} // namespace ComZustand
