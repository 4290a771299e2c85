// The correction window's evaluation: the end dialog of a comparison and the two evaluation
// commands.
#include "Vergleich.h"

void TVergleichForm::AuswertungsArtAbfragen(int meldung)
{
    Q_UNUSED(meldung);
}
