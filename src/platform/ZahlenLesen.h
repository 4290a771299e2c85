#pragma once
// Numbers read from what a user typed or a file holds.
#include <QString>

namespace Formatieren {

// Reads the first three characters of an input box's answer as a whole number; anything
// unreadable gives 0.
int DreiStellenLesen(const QString& eingabe);
// The largest number DreiStellenLesen gives: the limits set through an input box go no higher.
constexpr int DreiStellenHoechstwert = 999;

// The value of a hexadecimal digit (either case); -1 for any other character.
constexpr int HexZiffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace Formatieren
