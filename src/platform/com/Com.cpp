/*
 * Keeps, per thread, a count of open initialisations and the model entered, and process-wide a map
 * from class id to factory that Klasse objects swap in and out under one mutex. InstanzErzeugen
 * checks the calling thread's count before it looks up and calls a factory.
 */
#include "Com.h"

#include <QHash>
#include <mutex>

namespace Com {
namespace {

struct ThreadZustand {
    int Anzahl = 0;
    Modell Eingetreten = Modell::Apartment;
};
thread_local ThreadZustand tZustand;

std::mutex& RegistryMutex()
{
    static std::mutex m;
    return m;
}
QHash<QUuid, Fabrik>& Registry()
{
    static QHash<QUuid, Fabrik> r;
    return r;
}

Fabrik FabrikSuchen(const QUuid& clsid)
{
    std::lock_guard lock(RegistryMutex());
    return Registry().value(clsid, nullptr);
}

} // namespace

HRESULT Initialisieren(Modell modell)
{
    if (tZustand.Anzahl > 0) {
        if (tZustand.Eingetreten != modell)
            return RPC_E_CHANGED_MODE;
        ++tZustand.Anzahl;
        return S_FALSE;
    }
    // The model is taken only when the count is zero, so after the last Beenden a thread may enter
    // the other model.
    tZustand.Eingetreten = modell;
    tZustand.Anzahl = 1;
    return S_OK;
}

void Beenden()
{
    if (tZustand.Anzahl > 0)
        --tZustand.Anzahl;
}

int OffeneInitialisierungen() { return tZustand.Anzahl; }

Klasse::Klasse(const QUuid& clsid, Fabrik fabrik) : FClsid(clsid)
{
    std::lock_guard lock(RegistryMutex());
    // The factory replaced is kept so that the destructor puts it back instead of removing the id.
    FVorher = Registry().value(clsid, nullptr);
    Registry().insert(clsid, fabrik);
}

Klasse::~Klasse()
{
    std::lock_guard lock(RegistryMutex());
    if (FVorher)
        Registry().insert(FClsid, FVorher);
    else
        Registry().remove(FClsid);
}

HRESULT InstanzErzeugen(const QUuid& clsid, IUnknown* aussen, std::uint32_t kontext, const QUuid& iid, void** objekt)
{
    if (!objekt)
        return E_POINTER;
    *objekt = nullptr;
    if (tZustand.Anzahl == 0)
        return CO_E_NOTINITIALIZED;
    if (aussen)
        return CLASS_E_NOAGGREGATION;
    // A context without the in-process bit finds no factory and gives REGDB_E_CLASSNOTREG.
    const Fabrik fabrik = (kontext & CLSCTX_INPROC_SERVER) ? FabrikSuchen(clsid) : nullptr;
    if (!fabrik)
        return REGDB_E_CLASSNOTREG;
    const HRESULT hr = fabrik(iid, objekt);
    // The caller never gets a pointer together with a failing result.
    if (!Erfolgreich(hr))
        *objekt = nullptr;
    return hr;
}

} // namespace Com
