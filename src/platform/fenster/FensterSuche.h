#pragma once
// Seam for the look-up of a top-level window by its class and title, which tells the
// screen-reader drivers whether their reader runs. The real form asks the X server; a test
// installs a scripted one that counts the look-ups.
#include <QString>
#include <optional>

class IFensterSuche {
public:
    virtual ~IFensterSuche() = default;
    // True when a top-level window of the class exists; with a title, only one titled exactly
    // so counts, without one (nullopt) any title does.
    virtual bool TopFensterVorhanden(const QString& klasse, const std::optional<QString>& titel) = 0;
};

namespace Plattform {
IFensterSuche& FensterSuche();
void FensterSucheSetzen(IFensterSuche* suche); // nullptr restores the real one
} // namespace Plattform
