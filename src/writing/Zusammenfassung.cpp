/*
 * Turns a finished run into its summary lines. The writing duration comes from the clock and the
 * limit, and the per-minute rate comes from the gross keystrokes over that duration. The duration
 * is computed once and used for both its own line and the rate, so the two agree.
 */
#include "Zusammenfassung.h"

#include "shared/DatumsNamen.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

using Formatieren::Format;
using Formatieren::GanzzahlGruppiert;

long long SchreibdauerSek(int aktSek, int endSek)
{
    // With a limit the clock counts down, so the seconds used are limit minus remainder: 600 and
    // 420 give 180. Without a limit the clock is the duration. A result of 0 or less becomes 1.
    const long long d = endSek != 0 ? static_cast<long long>(endSek) - aktSek : aktSek;
    return d <= 0 ? 1 : d;
}

long long BruttoProMinute(long long brutto, long long dauerSek)
{
    if (dauerSek <= 0)
        return 0;
    // The quotient first, then times 60, as the protocol always computed it.
    const long double proSekunde = static_cast<long double>(brutto) / static_cast<long double>(dauerSek);
    // For example, 250 keystrokes in 180 s give 1.3889 per second, times 60 is 83.33, which rounds
    // to 83.
    return Formatieren::RundenGerade(proSekunde * 60.0L);
}

QStringList ZusammenfassungZeilen(const LaufErgebnis& lauf)
{
    const long long d = SchreibdauerSek(lauf.AktSek, lauf.EndSek);
    const QTime beginn = lauf.BeginnVonZeit.isNull() ? QTime(0, 0) : lauf.BeginnVonZeit;
    const QString ende = DatumsNamen::ZeitFormatieren(lauf.EndZeit);
    // Korrektur, as a bool, indexes EinAusTexte at 0 or 1; the duration line splits d into minutes
    // and seconds, so 180 gives 3 and 0.
    return {
        DatumsNamen::DatumFormatieren(ResConst::Text(65143), lauf.StartDatumZeit.date()),
        Format(ResConst::Text(65144), {DatumsNamen::ZeitFormatieren(lauf.StartDatumZeit.time()), ende}),
        Format(ResConst::Text(65145), {DatumsNamen::ZeitFormatieren(beginn), ende}),
        Format(ResConst::Text(65147), {ResConst::EinAusTexte[lauf.Korrektur]}),
        Format(ResConst::Text(65146), {d / 60, d % 60}),
        Format(ResConst::Text(65150), {GanzzahlGruppiert(lauf.Bruttoanschlaege)}),
        Format(ResConst::Text(65151), {GanzzahlGruppiert(BruttoProMinute(lauf.Bruttoanschlaege, d))}),
    };
}
