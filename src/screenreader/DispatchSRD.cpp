/*
 * Passes screen-reader calls to whichever of two drivers reports itself active, detected again on
 * every call. Load takes a COM hold and creates the drivers, Unload drops both, and the destructor
 * calls Unload. ScreenReader() hands out one function-local static instance. Every query first
 * runs DetectScreenReader, so FCurrentSRD is used only right after being set, and empty text or no
 * active reader gives false.
 */
#include "DispatchSRD.h"

#include "ScreenReaderDriverJAWS.h"
#include "ScreenReaderDriverNVDA.h"
#include "platform/com/Com.h"

TDispatchSRD::TDispatchSRD() = default;

TDispatchSRD::~TDispatchSRD() { Unload(); }

void TDispatchSRD::Load()
{
    // On the user-interface thread, already in the apartment model, this fails and nothing is
    // held; a repeated initialisation in the same model is given back at once.
    const Com::HRESULT hr = Com::Initialisieren(Com::Modell::Multithreaded);
    // At most one COM hold is kept, flagged by FComGehalten: any further successful initialisation
    // is balanced at once, and Unload releases the one kept.
    if (hr == Com::S_FALSE || (hr == Com::S_OK && FComGehalten))
        Com::Beenden();
    else if (hr == Com::S_OK)
        FComGehalten = true;

    if (FIsLoaded)
        return;
    // The JAWS driver is asked first in DetectScreenReader, so it wins when both readers report
    // active.
    FList[0] = std::make_unique<TScreenReaderDriverJAWS>(QStringLiteral("JAWS"), true, true);
    FList[1] = std::make_unique<TScreenReaderDriverNVDA>(QStringLiteral("NVDA"), true, true);
    FCurrentSRD = nullptr;
    FIsLoaded = true;
}

void TDispatchSRD::Unload()
{
    if (!FIsLoaded)
        return;
    FList[0].reset();
    FList[1].reset();
    FCurrentSRD = nullptr;
    if (FComGehalten) {
        Com::Beenden();
        FComGehalten = false;
    }
    FIsLoaded = false;
}

TScreenReaderDriver* TDispatchSRD::List(int index) const
{
    // An index outside 0 and 1 gives null, as do both slots before Load and after Unload.
    return index >= 0 && index < 2 ? FList[index].get() : nullptr;
}

QString TDispatchSRD::DetectScreenReader()
{
    if (!FIsLoaded)
        return {};
    // Runs on every focus change: a reader that fails here counts as no reader.
    try {
        if (FList[0] && FList[0]->IsActive())
            FCurrentSRD = FList[0].get();
        else if (FList[1] && FList[1]->IsActive())
            FCurrentSRD = FList[1].get();
        else
            FCurrentSRD = nullptr;
        if (FCurrentSRD && FCurrentSRD->IsActive())
            return FCurrentSRD->Name();
    } catch (...) { }
    FCurrentSRD = nullptr;
    return {};
}

// The short-circuit guards FCurrentSRD: a non-empty name means a reader was just found and stored.
bool TDispatchSRD::HasSpeech() { return !DetectScreenReader().isEmpty() && FCurrentSRD->HasSpeech(); }

bool TDispatchSRD::HasBraille() { return !DetectScreenReader().isEmpty() && FCurrentSRD->HasBraille(); }

bool TDispatchSRD::Output(const QString& S, bool Interrupt)
{
    return !S.isEmpty() && !DetectScreenReader().isEmpty() && FCurrentSRD->Output(S, Interrupt);
}

bool TDispatchSRD::Speak(const QString& S, bool Interrupt)
{
    return !S.isEmpty() && !DetectScreenReader().isEmpty() && FCurrentSRD->Speak(S, Interrupt);
}

bool TDispatchSRD::Braille(const QString& S)
{
    return !S.isEmpty() && !DetectScreenReader().isEmpty() && FCurrentSRD->Braille(S);
}

bool TDispatchSRD::IsSpeaking() { return !DetectScreenReader().isEmpty() && FCurrentSRD->IsSpeaking(); }

bool TDispatchSRD::Silence() { return !DetectScreenReader().isEmpty() && FCurrentSRD->Silence(); }

TDispatchSRD& ScreenReader()
{
    static TDispatchSRD dispatcher;
    return dispatcher;
}
