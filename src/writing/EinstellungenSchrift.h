#pragma once
// The display font as the settings store it and back; an empty stored name means the default
// font.
#include "shared/AnzeigeWerte.h"
#include "writing/Einstellungen.h"

TSchrift SchriftAusEinstellungen(const TEinstellungen& e);
void SchriftInEinstellungen(const TSchrift& schrift, TEinstellungen& e);
