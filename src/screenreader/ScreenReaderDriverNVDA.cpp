/*
 * Drives NVDA through its controller client library, which the constructor loads and resolves one
 * entry point at a time and the destructor frees. Each operation checks its own entry point first,
 * so a missing library or entry makes only that operation return false. A return value of 0 from
 * the library counts as success.
 */
#include "ScreenReaderDriverNVDA.h"

#include "platform/fenster/FensterSuche.h"

#include <string>

namespace {
template <class T> void Verbinden(Bibliothek::Handle bibliothek, const char* name, T& einsprung)
{
    einsprung = reinterpret_cast<T>(Bibliothek::Einsprungpunkt(bibliothek, name));
}

// Empty text is never sent. The UTF-16 copy stays alive for the length of the call, and only a
// result of 0 counts as accepted.
bool MitText(std::int32_t (*funktion)(const char16_t*), const QString& S)
{
    if (S.isEmpty() || !funktion)
        return false;
    const std::u16string text = S.toStdU16String();
    return funktion(text.c_str()) == 0;
}
} // namespace

TScreenReaderDriverNVDA::TScreenReaderDriverNVDA(const QString& AScreenReaderName, bool ASpeech, bool ABraille)
    : TScreenReaderDriver(AScreenReaderName, ASpeech, ABraille)
{
    FController = Bibliothek::Laden(QString::fromLatin1(BibliotheksName));
    if (FController) {
        Verbinden(FController, "nvdaController_speakText", nvdaController_speakText);
        Verbinden(FController, "nvdaController_brailleMessage", nvdaController_brailleMessage);
        Verbinden(FController, "nvdaController_cancelSpeech", nvdaController_cancelSpeech);
        Verbinden(FController, "nvdaController_testIfRunning", nvdaController_testIfRunning);
    }
}

TScreenReaderDriverNVDA::~TScreenReaderDriverNVDA() { Bibliothek::Freigeben(FController); }

bool TScreenReaderDriverNVDA::Speak(const QString& S, bool Interrupt)
{
    // With Interrupt, speech is cancelled first; if cancelling fails, nothing is spoken and the
    // result is false.
    if (Interrupt && !Silence())
        return false;
    return MitText(nvdaController_speakText, S);
}

bool TScreenReaderDriverNVDA::Braille(const QString& S) { return MitText(nvdaController_brailleMessage, S); }

bool TScreenReaderDriverNVDA::IsSpeaking() { return false; }

bool TScreenReaderDriverNVDA::Silence() { return nvdaController_cancelSpeech && nvdaController_cancelSpeech() == 0; }

// Without the running-test entry point the result is false before any window search or library
// call.
bool TScreenReaderDriverNVDA::IsActive()
{
    // The library is asked only when NVDA's window is there.
    return nvdaController_testIfRunning
           && Plattform::FensterSuche().TopFensterVorhanden(QStringLiteral("wxWindowClassNR"), QStringLiteral("NVDA"))
           && nvdaController_testIfRunning() == 0;
}

bool TScreenReaderDriverNVDA::Output(const QString& S, bool Interrupt) { return SprechenUndZeigen(S, Interrupt); }
