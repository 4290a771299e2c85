// A stand-in for NVDA's controller client library, built under the library's own file name
// in one folder per variant; a variant lacks the entry point named by FEHLT_<name>. Besides
// the four entry points it exports FakeNvda_* functions through which a test scripts the
// results and reads back the calls.
#include <cstdint>
#include <cstring>
#include <string>

namespace {
std::int32_t gSpeak = 0, gBraille = 0, gCancel = 0, gRunning = 0;
std::string gProtokoll;        // "name;" per call, in order
std::u16string gLetzterText;   // the latest text received
std::u16string gLetzteBraille; // the latest braille text received

std::int32_t Aufruf(const char* name, std::int32_t ergebnis)
{
    gProtokoll += name;
    gProtokoll += ';';
    return ergebnis;
}
} // namespace

#define EXPORT extern "C" __attribute__((visibility("default")))

#ifndef FEHLT_speakText
EXPORT std::int32_t nvdaController_speakText(const char16_t* text)
{
    gLetzterText = text;
    return Aufruf("speakText", gSpeak);
}
#endif
#ifndef FEHLT_brailleMessage
EXPORT std::int32_t nvdaController_brailleMessage(const char16_t* text)
{
    gLetzteBraille = text;
    return Aufruf("brailleMessage", gBraille);
}
#endif
#ifndef FEHLT_cancelSpeech
EXPORT std::int32_t nvdaController_cancelSpeech() { return Aufruf("cancelSpeech", gCancel); }
#endif
#ifndef FEHLT_testIfRunning
EXPORT std::int32_t nvdaController_testIfRunning() { return Aufruf("testIfRunning", gRunning); }
#endif

EXPORT void FakeNvda_Ergebnisse(std::int32_t speak, std::int32_t braille, std::int32_t cancel, std::int32_t running)
{
    gSpeak = speak;
    gBraille = braille;
    gCancel = cancel;
    gRunning = running;
}

EXPORT void FakeNvda_Zuruecksetzen()
{
    FakeNvda_Ergebnisse(0, 0, 0, 0);
    gProtokoll.clear();
    gLetzterText.clear();
    gLetzteBraille.clear();
}

EXPORT const char* FakeNvda_Protokoll() { return gProtokoll.c_str(); }

EXPORT const char16_t* FakeNvda_LetzterText() { return gLetzterText.c_str(); }

EXPORT const char16_t* FakeNvda_LetzteBraille() { return gLetzteBraille.c_str(); }
