/*
 * Tells whether a key chord includes Alt by testing only the Alt modifier flag.
 */
#include "Tastenakkorde.h"

// True whenever Alt is among the modifiers, whatever others are held with it, e.g. Ctrl+Alt.
bool AltAkkord(Qt::KeyboardModifiers umschalter) { return umschalter.testFlag(Qt::AltModifier); }
