/*
 * Lists the missing file kinds in fixed order and maps their count to how the writing window asks
 * for them.
 */
#include "FehlendeDateien.h"

QList<FehlendeDateiArt> FehlendeDateiArten(bool vorlageDa, bool korrekturDa, bool protokollGeladen)
{
    QList<FehlendeDateiArt> arten;
    if (!vorlageDa)
        arten.append(FehlendeDateiArt::Vorlage);
    if (!korrekturDa)
        arten.append(FehlendeDateiArt::Korrektur);
    if (!protokollGeladen)
        arten.append(FehlendeDateiArt::Protokoll);
    return arten;
}

FehlendeDateienVorgehen FehlendeDateienVorgehenBestimmen(int anzahl)
{
    // Zero or a negative count gives Nichts.
    if (anzahl > 1)
        return FehlendeDateienVorgehen::Liste;
    return anzahl == 1 ? FehlendeDateienVorgehen::SofortOeffnen : FehlendeDateienVorgehen::Nichts;
}
