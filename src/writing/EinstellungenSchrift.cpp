#include "EinstellungenSchrift.h"

#include <algorithm>

TSchrift SchriftAusEinstellungen(const TEinstellungen& e)
{
    TSchrift schrift;
    schrift.Name = e.FontName.isEmpty() ? QStringLiteral("Arial") : e.FontName;
    // Only sizes the font dialog can give (it takes 1 to 512 points): a stored size beyond
    // them would lay out every window in a useless font.
    schrift.Groesse = std::clamp(e.FontSize, 1, 512);
    schrift.Farbe = e.FontColor;
    schrift.Zeichensatz = e.FontCharSet;
    schrift.StilSetzen(e.FontStyle);
    return schrift;
}

void SchriftInEinstellungen(const TSchrift& schrift, TEinstellungen& e)
{
    e.FontName = schrift.Name;
    e.FontSize = schrift.Groesse;
    e.FontColor = schrift.Farbe;
    e.FontCharSet = schrift.Zeichensatz;
    e.FontStyle = schrift.Stil();
}
