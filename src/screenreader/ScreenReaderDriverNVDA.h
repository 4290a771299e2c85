#pragma once
// Driver for NVDA: works through NVDA's controller client library, loaded once when the
// driver is created. Without the library, or without one of its entry points, the affected
// operations return false.
#include "ScreenReaderDriver.h"
#include "platform/bibliothek/Bibliothek.h"

#include <cstdint>

// The controller library's entry points; 0 means success (for the running test: NVDA runs).
// Texts are zero-terminated UTF-16.
extern "C" {
using TnvdaController_speakText = std::int32_t (*)(const char16_t* text);
using TnvdaController_brailleMessage = std::int32_t (*)(const char16_t* text);
using TnvdaController_cancelSpeech = std::int32_t (*)();
using TnvdaController_testIfRunning = std::int32_t (*)();
}

class TScreenReaderDriverNVDA : public TScreenReaderDriver {
public:
    // The library's file name, looked up through the standard library search.
    static constexpr const char* BibliotheksName = "nvdaControllerClient32.dll";

    TScreenReaderDriverNVDA(const QString& AScreenReaderName, bool ASpeech, bool ABraille);
    ~TScreenReaderDriverNVDA() override; // frees the library

    bool Speak(const QString& S, bool Interrupt) override;
    bool Braille(const QString& S) override;
    bool IsSpeaking() override;
    bool Silence() override;
    bool IsActive() override;
    bool Output(const QString& S, bool Interrupt) override;

    // The loaded library, null when it could not be loaded.
    Bibliothek::Handle Controller() const { return FController; }

private:
    Bibliothek::Handle FController = nullptr;
    TnvdaController_speakText nvdaController_speakText = nullptr;
    TnvdaController_brailleMessage nvdaController_brailleMessage = nullptr;
    TnvdaController_cancelSpeech nvdaController_cancelSpeech = nullptr;
    TnvdaController_testIfRunning nvdaController_testIfRunning = nullptr;
};
