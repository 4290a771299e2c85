#pragma once
// Reaches the fake controller library that a driver has loaded, to script its results and
// read back its calls. Holds its own reference only while it lives.
#include "screenreader/ScreenReaderDriverNVDA.h"

#include <QString>
#include <dlfcn.h>

class NvdaSteuerung {
public:
    NvdaSteuerung() : FHandle(dlopen(TScreenReaderDriverNVDA::BibliotheksName, RTLD_NOW | RTLD_NOLOAD)) { }
    ~NvdaSteuerung()
    {
        if (FHandle)
            dlclose(FHandle);
    }
    NvdaSteuerung(const NvdaSteuerung&) = delete;
    NvdaSteuerung& operator=(const NvdaSteuerung&) = delete;

    // Whether the library is in the process at all.
    static bool Geladen() { return NvdaSteuerung().FHandle != nullptr; }

    void Ergebnisse(int speak, int braille, int cancel, int running)
    {
        Funktion<void (*)(std::int32_t, std::int32_t, std::int32_t, std::int32_t)>("FakeNvda_Ergebnisse")(
            speak, braille, cancel, running);
    }
    void Zuruecksetzen() { Funktion<void (*)()>("FakeNvda_Zuruecksetzen")(); }
    // The calls so far, e.g. "cancelSpeech;speakText;".
    QString Protokoll() { return QString::fromLatin1(Funktion<const char* (*)()>("FakeNvda_Protokoll")()); }
    QString LetzterText() { return QString::fromUtf16(Funktion<const char16_t* (*)()>("FakeNvda_LetzterText")()); }
    QString LetzteBraille() { return QString::fromUtf16(Funktion<const char16_t* (*)()>("FakeNvda_LetzteBraille")()); }

private:
    template <class F> F Funktion(const char* name)
    {
        void* adresse = FHandle ? dlsym(FHandle, name) : nullptr;
        if (!adresse)
            qFatal("fake controller library not loaded or lacks %s", name);
        return reinterpret_cast<F>(adresse);
    }

    void* FHandle;
};
