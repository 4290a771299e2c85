#pragma once
// The automation interface of the JAWS object as the JAWS driver uses it: created in process
// by its class id, reached through its interface id, called through three of its six own
// methods. Late binding by name is not offered here; the unused methods keep their places.
#include "platform/com/Com.h"

// Class id of the JAWS automation object.
inline const QUuid CLSID_JawsApi{0xCCE5B1E5, 0xB2ED, 0x45D5, 0xB0, 0x9F, 0x8E, 0xC5, 0x4B, 0x75, 0xAB, 0xF4};

class IJawsApi : public Com::IUnknown {
public:
    static const QUuid& Iid()
    {
        static const QUuid iid{0x123DEDB4, 0x2CF6, 0x429C, 0xA2, 0xAB, 0xCC, 0x80, 0x9E, 0x55, 0x16, 0xCE};
        return iid;
    }

    // Own method 1: not used.
    virtual Com::HRESULT Methode1() = 0;
    // Own method 2: speaks the text, first cutting off current speech when flush is true.
    virtual Com::HRESULT Sprechen(Com::AutomationString text, Com::AutomationBool flush,
                                  Com::AutomationBool* ergebnis) = 0;
    // Own method 3: stops speech.
    virtual Com::HRESULT SpracheAnhalten() = 0;
    // Own methods 4 and 5: not used.
    virtual Com::HRESULT Methode4() = 0;
    virtual Com::HRESULT Methode5() = 0;
    // Own method 6: runs a JAWS function given as a call text such as F("x").
    virtual Com::HRESULT FunktionAufrufen(Com::AutomationString aufruf, Com::AutomationBool* ergebnis) = 0;

protected:
    ~IJawsApi() = default;
};
