#pragma once
// The interface every screen-reader driver offers, so the dispatcher can ask each whether its
// reader runs and send speech and braille to the one that does. Every operation returns true
// when the reader accepted the request and never throws.
#include <QString>

class TScreenReaderDriver {
public:
    virtual ~TScreenReaderDriver() = default;
    TScreenReaderDriver(const TScreenReaderDriver&) = delete;
    TScreenReaderDriver& operator=(const TScreenReaderDriver&) = delete;

    const QString& Name() const { return FName; }
    bool HasSpeech() const { return FHasSpeech; }
    bool HasBraille() const { return FHasBraille; }

    // Interrupt asks the reader to stop what it is saying first.
    virtual bool Speak(const QString& S, bool Interrupt) = 0;
    virtual bool Braille(const QString& S) = 0;
    virtual bool IsSpeaking() = 0;
    virtual bool Silence() = 0;
    // The reader runs and can be reached.
    virtual bool IsActive() = 0;
    // Speech and braille together.
    virtual bool Output(const QString& S, bool Interrupt) = 0;

protected:
    TScreenReaderDriver(const QString& name, bool speech, bool braille)
        : FName(name), FHasSpeech(speech), FHasBraille(braille)
    { }

    // Speak, then Braille, both always; true when either was accepted.
    bool SprechenUndZeigen(const QString& S, bool Interrupt)
    {
        const bool gesprochen = Speak(S, Interrupt);
        const bool gezeigt = Braille(S);
        return gesprochen || gezeigt;
    }

    QString FName;
    bool FHasSpeech = false;
    bool FHasBraille = false;
};
