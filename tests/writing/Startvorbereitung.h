#pragma once
// What the program does before its first window: message arrays and the adjusted German
// date names.
#include "shared/DatumsNamen.h"
#include "shared/ResConst.h"

inline void TexteUndDatumsNamenVorbereiten()
{
    ResConst::TexteFuellen();
    DatumsNamen::Laden(QLocale(QLocale::German, QLocale::Germany));
    DatumsNamen::TrimShortDayNameDots();
    DatumsNamen::ApplyAustrianMonthNames();
}
