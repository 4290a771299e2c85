#pragma once
#include "writing/Anwendung.h"

#include <QString>

class QApplication;
class EinzelInstanz;

namespace Programmstart {
inline const QString& Titel = AnwendungsTitel;

// Adjusts the date names and fills the message arrays.
void TexteVorbereiten();
// Title, German Qt texts, locale.
void AnwendungEinrichten(QApplication& app);
// Creates the writing, protocol and correction windows in this order, shows the writing
// window and wires the single-instance messages to it.
void FensterErzeugen(EinzelInstanz& instanz);
} // namespace Programmstart
