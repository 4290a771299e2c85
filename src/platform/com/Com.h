#pragma once
// A small in-process stand-in for the component object model the screen-reader drivers were
// written against: per-thread initialisation with its two apartment models and counts,
// reference-counted objects, and creation by class id from a registry filled only by code
// linked into the program (never from a file, a setting or a path).
#include <QUuid>
#include <atomic>
#include <cstdint>

namespace Com {

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
constexpr HRESULT RPC_E_CHANGED_MODE = static_cast<HRESULT>(0x80010106u);

constexpr bool Erfolgreich(HRESULT hr) { return hr >= 0; }

// The threading model a thread enters.
enum class Modell { Apartment, Multithreaded };

// Enters the calling thread into COM. The first call gives S_OK, every further call in the
// same model S_FALSE (both count and must be ended); a call in the other model fails with
// RPC_E_CHANGED_MODE and counts nothing.
HRESULT Initialisieren(Modell modell);
// Ends one counted initialisation of the calling thread; at zero the thread leaves COM.
void Beenden();
// How many initialisations of the calling thread are open (for tests and checks).
int OffeneInitialisierungen();

// Automation string: zero-terminated UTF-16. Automation Boolean: all bits set is true.
using AutomationString = const char16_t*;
using AutomationBool = std::int16_t;
constexpr AutomationBool AutomationWahr = -1;
constexpr AutomationBool AutomationFalsch = 0;

class IUnknown {
public:
    virtual HRESULT QueryInterface(const QUuid& iid, void** objekt) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default; // objects are ended by Release, never deleted through the interface
};

// IID of IUnknown.
inline const QUuid IID_IUnknown{0x00000000, 0x0000, 0x0000, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

// Reference counting and QueryInterface for an object that offers one interface I (with its
// id IidVon<I>) besides IUnknown. The object deletes itself at the last Release.
template <class I> class Objekt : public I {
public:
    HRESULT QueryInterface(const QUuid& iid, void** objekt) override
    {
        if (!objekt)
            return E_POINTER;
        if (iid == IID_IUnknown || iid == I::Iid()) {
            *objekt = static_cast<I*>(this);
            AddRef();
            return S_OK;
        }
        *objekt = nullptr;
        return E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return ++FZaehler; }
    std::uint32_t Release() override
    {
        const std::uint32_t rest = --FZaehler;
        if (rest == 0)
            delete this;
        return rest;
    }

protected:
    virtual ~Objekt() = default;

private:
    std::atomic<std::uint32_t> FZaehler{1};
};

// Where an object may run; this stand-in only knows in-process classes.
enum Kontext : std::uint32_t { CLSCTX_INPROC_SERVER = 0x1, CLSCTX_LOCAL_SERVER = 0x4 };

// A class's factory: creates one object and hands out the interface iid (AddRef'ed).
using Fabrik = HRESULT (*)(const QUuid& iid, void** objekt);

// Registers a class id with its factory for as long as this object lives. Declared by code
// of the program (or of a test); a class id already registered is taken over and given back
// when this registration ends.
class Klasse {
public:
    Klasse(const QUuid& clsid, Fabrik fabrik);
    ~Klasse();
    Klasse(const Klasse&) = delete;
    Klasse& operator=(const Klasse&) = delete;

private:
    QUuid FClsid;
    Fabrik FVorher = nullptr;
};

// Creates an object of a registered class. Needs an initialised thread; no aggregation.
HRESULT InstanzErzeugen(const QUuid& clsid, IUnknown* aussen, std::uint32_t kontext, const QUuid& iid, void** objekt);

} // namespace Com
