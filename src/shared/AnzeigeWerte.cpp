/*
 * Keeps the fixed list of named background colours, indexed by number, and packs a font's four
 * style flags into one bit set and back again. Numbers outside the list fall back to entry 0.
 */
#include "shared/AnzeigeWerte.h"

#include <array>

namespace {

struct Eintrag {
    const char* Name; // UTF-8
    TColor Farbe;
};

using Farben::Rgb;

constexpr std::array<Eintrag, Hintergrund::Anzahl> Liste{{
    {"Schwarz", Rgb(0, 0, 0)},          {"Weiß", Rgb(255, 255, 255)},     {"Gelb", Rgb(255, 255, 0)},
    {"Blau", Rgb(0, 0, 255)},           {"Marineblau", Rgb(0, 0, 128)},   {"Himmelblau", Rgb(166, 202, 240)},
    {"Blaugrün", Rgb(0, 128, 128)},     {"Grün", Rgb(0, 128, 0)},         {"Minzgrün", Rgb(192, 220, 192)},
    {"Gelbgrün", Rgb(0, 255, 0)},       {"Olivgrün", Rgb(128, 128, 0)},   {"Grau", Rgb(128, 128, 128)},
    {"Dunkelgrau", Rgb(128, 128, 128)}, {"Hellgrau", Rgb(192, 192, 192)}, {"Rot", Rgb(255, 0, 0)},
    {"Purpur", Rgb(128, 0, 128)},       {"Lila", Rgb(255, 0, 255)},       {"Silber", Rgb(192, 192, 192)},
    {"Braun", Rgb(128, 0, 0)},
}};

} // namespace

// For example, -1 and Anzahl both give 0, the first entry.
int Hintergrund::NrGueltig(int nr) { return nr >= 0 && nr < Anzahl ? nr : 0; }

QString Hintergrund::Name(int nr) { return QString::fromUtf8(Liste[size_t(NrGueltig(nr))].Name); }

TColor Hintergrund::Farbe(int nr) { return Liste[size_t(NrGueltig(nr))].Farbe; }

int TSchrift::Stil() const
{
    // For example, bold and underlined gives 2 | 4 = 6.
    return (Kursiv ? 1 : 0) | (Fett ? 2 : 0) | (Unterstrichen ? 4 : 0) | (Durchgestrichen ? 8 : 0);
}

void TSchrift::StilSetzen(int bits)
{
    // Bits above 8 are ignored, so 16 clears all four flags.
    if (bits < 0)
        bits = 0;
    Kursiv = bits & 1;
    Fett = bits & 2;
    Unterstrichen = bits & 4;
    Durchgestrichen = bits & 8;
}
