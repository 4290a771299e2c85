#pragma once
// The five values an evaluation is measured against: the lower limit of net keystrokes per
// minute, the upper error-percentage limit and the keystrokes deducted per error mark of
// kinds 1 to 3, with their bounds, defaults, stored names and the result levels derived from
// them. All arithmetic on the limit is done in extended precision (long double).
#include <QString>
#include <array>

namespace Auswertungsgrenzen {

// Names under which both stores (settings and ".SET" files) keep the values.
inline const QString NameNettoUnter = QStringLiteral("NettoUnter");
inline const QString NameFpOber = QStringLiteral("FpOber");
// Index 1 to 3; element 0 is unused.
inline const std::array<QString, 4> NameZeichenabzug = {
    QString(), QStringLiteral("F1Zeichenabzug"), QStringLiteral("F2Zeichenabzug"), QStringLiteral("F3Zeichenabzug")};

constexpr int StandardNettoUnter = 160;
constexpr int StandardFpOberHundertstel = 80;
constexpr long double StandardFehlerprozentObergrenze = 0.80L;
constexpr long double MinimumFehlerprozentObergrenze = 0.05L;
// Index 1 to 3; element 0 is unused.
constexpr std::array<int, 4> StandardZeichenabzug = {0, 25, 10, 0};

// The upper limit in whole hundredths as stored: times 100, rounded half to even.
int FpOberZuHundertstel(long double grenze);
// The stored hundredths back as a limit (before the lower bound is applied).
long double FpOberAusHundertstel(long long hundertstel);

// How a value stands in its caption: whole numbers in decimal, the limit with two decimals.
QString WertText(int wert);
QString WertText(long double grenze);

} // namespace Auswertungsgrenzen

// The values themselves. Setters apply the lower bounds; there is no upper bound.
class TAuswertungsGrenzen {
public:
    TAuswertungsGrenzen();

    int NettoanschlagsUntergrenze() const { return FNettoanschlagsUntergrenze; }
    void SetNettoanschlagsUntergrenze(int wert);

    long double FehlerprozentObergrenze() const { return FFehlerprozentObergrenze; }
    // Also recomputes the limits table.
    void SetFehlerprozentObergrenze(long double wert);

    // Index 1 to 3; any other index reads 0 and writes nothing.
    int GetFehlerZeichenabzug(int index) const;
    void SetFehlerZeichenabzug(int index, int wert);

    // Upper error percentage of result levels 1 to 4 (element 0 is level 1).
    const std::array<long double, 4>& Fehlerprozente() const { return FFehlerprozente; }

    // Result level 1 to 5 for the net keystrokes per minute and the error percentage.
    int ErgebnisStufeBerechnen(long long nettoProMinute, long double fehlerprozent) const;

    // All five values back to their defaults, in the order net limit, upper limit, 1, 2, 3.
    void Zuruecksetzen();

private:
    std::array<long double, 4> FFehlerprozente{};
    int FNettoanschlagsUntergrenze = Auswertungsgrenzen::StandardNettoUnter;
    long double FFehlerprozentObergrenze = Auswertungsgrenzen::StandardFehlerprozentObergrenze;
    std::array<int, 4> FFehlerZeichenabzug = Auswertungsgrenzen::StandardZeichenabzug;
};
