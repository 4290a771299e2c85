// The correction window's normalisation, marks and highlights.
#include "Vergleich.h"

void TVergleichForm::TextBereinigen(int nr)
{
    Q_UNUSED(nr);
}

void TVergleichForm::HervorhebungSetzen(int nr, bool ein)
{
    Q_UNUSED(nr);
    Q_UNUSED(ein);
}
