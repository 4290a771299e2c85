#include "Notsicherung.h"

#include "writing/Haupt.h"

Notsicherung::Notsicherung(TForm1* haupt) : QObject(haupt), FHaupt(haupt) { }

Notsicherung::~Notsicherung() = default;

bool Notsicherung::Sichern() { return FHaupt->TextGeaendert(); }

void Notsicherung::Behalten() { }

void NotkopienMelden(QWidget*) { }
