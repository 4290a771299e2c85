#pragma once
#include <QString>

class QApplication;
class EinzelInstanz;

namespace Programmstart {
inline const QString Titel = QStringLiteral("Brevantolin V1.31");

// Adjusts the date names and fills the message arrays.
void TexteVorbereiten();
// Title, German Qt texts, locale.
void AnwendungEinrichten(QApplication& app);
// Creates the writing, protocol and correction windows in this order, shows the writing
// window and wires the single-instance messages to it.
void FensterErzeugen(EinzelInstanz& instanz);
} // namespace Programmstart
