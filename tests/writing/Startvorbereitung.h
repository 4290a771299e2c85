#pragma once
// The program's start-up preparation of texts and date names, in German (Germany) whatever
// the machine's locale.
#include "shared/ResConst.h"

inline void TexteUndDatumsNamenVorbereiten() { ResConst::TexteVorbereiten(QLocale(QLocale::German, QLocale::Germany)); }
