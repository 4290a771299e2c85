/*
 * Connects to JAWS's automation object through COM and forwards speech, braille and silence
 * requests to it. The constructor connects at once. IsActive, which the dispatcher asks,
 * reconnects while JAWS's window exists and the object is missing, and disconnects once the window
 * is gone. Speak and Braille succeed only when both the call and the object's own answer succeed,
 * and Output runs both of them through the base class.
 */
#include "ScreenReaderDriverJAWS.h"

#include "JawsApi.h"
#include "platform/fenster/FensterSuche.h"

#include <string>

namespace {
// True only when the call succeeded and the reader answered true; callers start the answer at
// AutomationFalsch, so an answer the call never writes counts as failure.
bool AutomationAufrufGelungen(Com::HRESULT hr, Com::AutomationBool ergebnis)
{
    return Com::Erfolgreich(hr) && ergebnis == Com::AutomationWahr;
}
} // namespace

TScreenReaderDriverJAWS::TScreenReaderDriverJAWS(const QString& AScreenReaderName, bool ASpeech, bool ABraille)
    : TScreenReaderDriver(AScreenReaderName, ASpeech, ABraille)
{
    Connect();
}

TScreenReaderDriverJAWS::~TScreenReaderDriverJAWS() { Disconnect(); }

void TScreenReaderDriverJAWS::Connect()
{
    // "Already initialised" (S_FALSE) is counted too and must be ended like S_OK.
    if (!FComGehalten)
        FComGehalten = Com::Erfolgreich(Com::Initialisieren(Com::Modell::Apartment));
    // A second Connect keeps the existing object instead of creating another.
    if (!FController) {
        void* objekt = nullptr;
        if (Com::Erfolgreich(
                Com::InstanzErzeugen(CLSID_JawsApi, nullptr, Com::CLSCTX_INPROC_SERVER, IJawsApi::Iid(), &objekt)))
            FController = static_cast<IJawsApi*>(objekt);
    }
}

void TScreenReaderDriverJAWS::Disconnect()
{
    // The object is released before the COM initialisation it was created under is ended.
    if (FController) {
        FController->Release();
        FController = nullptr;
    }
    if (FComGehalten) {
        Com::Beenden();
        FComGehalten = false;
    }
}

bool TScreenReaderDriverJAWS::HasJawsWindow()
{
    return Plattform::FensterSuche().TopFensterVorhanden(QStringLiteral("JFWUI2"), std::nullopt);
}

bool TScreenReaderDriverJAWS::IsActive()
{
    if (HasJawsWindow()) {
        if (!FController)
            Connect();
        return FController != nullptr;
    }
    // A JAWS that was closed is let go; one started later is connected afresh.
    Disconnect();
    return false;
}

bool TScreenReaderDriverJAWS::Speak(const QString& S, bool Interrupt)
{
    if (S.isEmpty() || !FController)
        return false;
    Com::AutomationBool ergebnis = Com::AutomationFalsch;
    // The UTF-16 copy stays alive until the call returns, so the pointer passed to it remains
    // valid.
    const std::u16string text = S.toStdU16String();
    const Com::HRESULT hr =
        FController->Sprechen(text.c_str(), Interrupt ? Com::AutomationWahr : Com::AutomationFalsch, &ergebnis);
    return AutomationAufrufGelungen(hr, ergebnis);
}

bool TScreenReaderDriverJAWS::Braille(const QString& S)
{
    if (S.isEmpty() || !FController)
        return false;
    // A double quote would end the quoted argument early.
    QString T = S;
    // For example, say "hi" becomes the call BrailleString("say 'hi'").
    T.replace(QLatin1Char('"'), QLatin1Char('\''));
    const std::u16string aufruf = (QStringLiteral("BrailleString(\"") + T + QStringLiteral("\")")).toStdU16String();
    Com::AutomationBool ergebnis = Com::AutomationFalsch;
    const Com::HRESULT hr = FController->FunktionAufrufen(aufruf.c_str(), &ergebnis);
    return AutomationAufrufGelungen(hr, ergebnis);
}

bool TScreenReaderDriverJAWS::IsSpeaking() { return false; }

// Without a connection there is nothing to stop, so the result is false.
bool TScreenReaderDriverJAWS::Silence() { return FController && Com::Erfolgreich(FController->SpracheAnhalten()); }

bool TScreenReaderDriverJAWS::Output(const QString& S, bool Interrupt) { return SprechenUndZeigen(S, Interrupt); }
