// The writing window's settings: the stored file and the commands of the Settings menu that
// work on it.
#include "writing/EinstellungenSpeicher.h"
#include "writing/Haupt.h"

TEinstellungen TForm1::GespeicherteEinstellungen() const { return EinstellungenLesen(EinstellungenDateiPfad()).Werte; }
