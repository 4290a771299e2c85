#pragma once
// The one object through which the windows talk to a screen reader. It owns one driver per
// supported reader (JAWS in slot 0, NVDA in slot 1), finds out on every call which reader is
// running and forwards the request to it. With no reader running every operation returns
// false and does nothing else, so the windows call it unconditionally on every focus change.
#include <QString>
#include <memory>

class TScreenReaderDriver;

class TDispatchSRD {
public:
    TDispatchSRD();
    ~TDispatchSRD(); // unloads
    TDispatchSRD(const TDispatchSRD&) = delete;
    TDispatchSRD& operator=(const TDispatchSRD&) = delete;

    // Creates the drivers once (a second Load creates nothing) and holds the thread's COM
    // initialisation when it begins a new one.
    void Load();
    // Frees the drivers and ends what Load began; Load afterwards creates fresh drivers.
    void Unload();
    bool IsLoaded() const { return FIsLoaded; }

    // "JAWS", "NVDA" or empty when none runs. Asks the drivers anew on every call.
    QString DetectScreenReader();
    bool HasSpeech();
    bool HasBraille();
    // Speech and braille together; an empty text gives false without asking any reader.
    bool Output(const QString& S, bool Interrupt = false);
    bool Speak(const QString& S, bool Interrupt = false);
    bool Braille(const QString& S);
    bool IsSpeaking();
    bool Silence();
    bool Stop() { return Silence(); }

    // The driver chosen by the latest detection (null when none); it is one of the slots.
    TScreenReaderDriver* CurrentSRD() const { return FCurrentSRD; }
    // Slot 0 the JAWS driver, slot 1 the NVDA driver; null while not loaded.
    TScreenReaderDriver* List(int index) const;

private:
    bool FIsLoaded = false;
    bool FComGehalten = false;
    std::unique_ptr<TScreenReaderDriver> FList[2];
    TScreenReaderDriver* FCurrentSRD = nullptr;
};

// The dispatcher of the process. It exists from the first call on and is unloaded until the
// writing window calls Load when it is created; the writing window calls Unload when it is
// destroyed. Windows announce the focused field with ScreenReader().Output(text).
TDispatchSRD& ScreenReader();
