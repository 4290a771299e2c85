#include "DispatchSRD.h"

#include "ScreenReaderDriver.h"

TDispatchSRD::TDispatchSRD() = default;

TDispatchSRD::~TDispatchSRD()
{
    Unload();
}

void TDispatchSRD::Load()
{
    FIsLoaded = true;
}

void TDispatchSRD::Unload()
{
    FCurrentSRD = nullptr;
    FIsLoaded = false;
}

TScreenReaderDriver* TDispatchSRD::List(int index) const
{
    return index >= 0 && index < 2 ? FList[index].get() : nullptr;
}

QString TDispatchSRD::DetectScreenReader() { return {}; }
bool TDispatchSRD::HasSpeech() { return false; }
bool TDispatchSRD::HasBraille() { return false; }
bool TDispatchSRD::Output(const QString&, bool) { return false; }
bool TDispatchSRD::Speak(const QString&, bool) { return false; }
bool TDispatchSRD::Braille(const QString&) { return false; }
bool TDispatchSRD::IsSpeaking() { return false; }
bool TDispatchSRD::Silence() { return false; }

TDispatchSRD& ScreenReader()
{
    static TDispatchSRD dispatcher;
    return dispatcher;
}
