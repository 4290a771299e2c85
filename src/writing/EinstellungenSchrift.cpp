#include "EinstellungenSchrift.h"

TSchrift SchriftAusEinstellungen(const TEinstellungen& e)
{
    TSchrift schrift;
    schrift.Name = e.FontName.isEmpty() ? QStringLiteral("Arial") : e.FontName;
    schrift.Groesse = e.FontSize;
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
