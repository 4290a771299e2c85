/*
 * Converts the upper error-percentage limit between stored hundredths and long double and formats
 * limits for captions. It also holds the limits object, whose setters clamp at the lower bounds
 * and whose upper-limit setter fills the level table that ErgebnisStufeBerechnen walks.
 */
#include "Auswertungsgrenzen.h"

#include "shared/Formatieren.h"

namespace Auswertungsgrenzen {

int FpOberZuHundertstel(long double grenze) { return static_cast<int>(Formatieren::RundenGerade(grenze * 100.0L)); }

long double FpOberAusHundertstel(long long hundertstel) { return static_cast<long double>(hundertstel) / 100.0L; }

QString WertText(int wert) { return QString::number(wert); }

QString WertText(long double grenze) { return Formatieren::Festkomma(grenze, 2); }

} // namespace Auswertungsgrenzen

using namespace Auswertungsgrenzen;

// The member initializers leave the level table at zeros; resetting here fills it.
TAuswertungsGrenzen::TAuswertungsGrenzen() { Zuruecksetzen(); }

void TAuswertungsGrenzen::SetNettoanschlagsUntergrenze(int wert) { FNettoanschlagsUntergrenze = wert < 0 ? 0 : wert; }

void TAuswertungsGrenzen::SetFehlerprozentObergrenze(long double wert)
{
    const long double v = wert < MinimumFehlerprozentObergrenze ? MinimumFehlerprozentObergrenze : wert;
    FFehlerprozentObergrenze = v;
    FFehlerprozente[0] = v / 4.0L;
    FFehlerprozente[1] = v / 2.0L;
    FFehlerprozente[2] = (v / 4.0L) * 3.0L;
    // Example: a limit of 0.80 gives 0.20, 0.40, 0.60 and 0.7999 for levels 1 to 4.
    FFehlerprozente[3] = v - 0.0001L;
}

int TAuswertungsGrenzen::GetFehlerZeichenabzug(int index) const
{
    return (index >= 1 && index <= 3) ? FFehlerZeichenabzug[index] : 0;
}

void TAuswertungsGrenzen::SetFehlerZeichenabzug(int index, int wert)
{
    if (index >= 1 && index <= 3)
        FFehlerZeichenabzug[index] = wert < 0 ? 0 : wert;
}

int TAuswertungsGrenzen::ErgebnisStufeBerechnen(long long nettoProMinute, long double fehlerprozent) const
{
    if (nettoProMinute < FNettoanschlagsUntergrenze)
        return 5;
    // The first table entry at or above the percentage decides the level. With a limit of 0.80, a
    // percentage of 0.5 gives level 3, while exactly 0.8 exceeds 0.7999 and gives level 5.
    for (int k = 0; k < 4; ++k)
        if (FFehlerprozente[k] >= fehlerprozent)
            return k + 1;
    return 5;
}

void TAuswertungsGrenzen::Zuruecksetzen()
{
    SetNettoanschlagsUntergrenze(StandardNettoUnter);
    SetFehlerprozentObergrenze(StandardFehlerprozentObergrenze);
    for (int i = 1; i <= 3; ++i)
        SetFehlerZeichenabzug(i, StandardZeichenabzug[i]);
}
