#pragma once
// The values behind the display colour and the display font, free of any widget: colours as
// 32-bit numbers (red in the low byte, system colours with the high byte FF), the nineteen
// background colours of the background dialog, and the display font as a plain record.
#include <QString>
#include <QtGlobal>

using TColor = quint32;

namespace Farben {
// A system colour: FF in the high byte, the system colour index in the low byte.
constexpr TColor SystemFarbe = 0xFF000000u;
constexpr TColor clWindow = 0xFF000005u;
constexpr TColor clWindowText = 0xFF000008u;
constexpr TColor clBtnFace = 0xFF00000Fu;
constexpr TColor clBtnText = 0xFF000012u;

constexpr TColor Rgb(int rot, int gruen, int blau)
{
    return TColor(rot & 0xFF) | (TColor(gruen & 0xFF) << 8) | (TColor(blau & 0xFF) << 16);
}
constexpr bool IstSystemFarbe(TColor farbe) { return (farbe & 0xFF000000u) == SystemFarbe; }
constexpr int Rot(TColor farbe) { return int(farbe & 0xFF); }
constexpr int Gruen(TColor farbe) { return int((farbe >> 8) & 0xFF); }
constexpr int Blau(TColor farbe) { return int((farbe >> 16) & 0xFF); }
// 0xRRGGBB, as colour tables of files write it (system colours must be resolved first).
constexpr quint32 AlsRrGgBb(TColor farbe)
{
    return (quint32(Rot(farbe)) << 16) | (quint32(Gruen(farbe)) << 8) | quint32(Blau(farbe));
}
} // namespace Farben

// The background colours offered to the user, in list order. Two pairs share a colour
// ("Grau"/"Dunkelgrau", "Hellgrau"/"Silber") but keep their own numbers.
namespace Hintergrund {
constexpr int Anzahl = 19;
// Any number outside 0..18 (a damaged setting, say) means entry 0.
int NrGueltig(int nr);
QString Name(int nr);
TColor Farbe(int nr);
} // namespace Hintergrund

// The display font as a record: name, size in points, colour, character set and style.
struct TSchrift {
    QString Name = QStringLiteral("MS Sans Serif");
    int Groesse = 8; // points
    TColor Farbe = Farben::clWindowText;
    int Zeichensatz = 0; // 0 = ANSI; kept for the settings, the display does not use it
    bool Fett = false;
    bool Kursiv = false;
    bool Unterstrichen = false;
    bool Durchgestrichen = false;

    // Style bits as the settings store them: 1 italic, 2 bold, 4 underline, 8 strikeout.
    int Stil() const;
    // Empties the style, then adds the bits; a negative value (the "missing" default) leaves
    // it empty.
    void StilSetzen(int bits);

    bool operator==(const TSchrift&) const = default;
};
