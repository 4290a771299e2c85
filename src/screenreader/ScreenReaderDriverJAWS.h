#pragma once
// Driver for JAWS: talks to its automation object. The reader counts as running while its
// window of class "JFWUI2" exists; the driver connects when that window appears and lets the
// object go when it disappears.
#include "ScreenReaderDriver.h"

class IJawsApi;

class TScreenReaderDriverJAWS : public TScreenReaderDriver {
public:
    // Tries to connect at once.
    TScreenReaderDriverJAWS(const QString& AScreenReaderName, bool ASpeech, bool ABraille);
    ~TScreenReaderDriverJAWS() override; // disconnects

    bool Speak(const QString& S, bool Interrupt) override;
    bool Braille(const QString& S) override;
    bool IsSpeaking() override;
    bool Silence() override;
    bool IsActive() override;
    bool Output(const QString& S, bool Interrupt) override;

    // The automation object, null while not connected.
    IJawsApi* Controller() const { return FController; }

private:
    void Connect();
    void Disconnect();
    bool HasJawsWindow();

    IJawsApi* FController = nullptr;
    bool FComGehalten = false; // an initialisation begun by Connect, to be ended by Disconnect
};
