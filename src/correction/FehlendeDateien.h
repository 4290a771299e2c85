#pragma once
// Which files the correction still lacks before the correction window is shown, and what the
// writing window does about them.
#include <QList>

// In the order template, corrected text, protocol; the numbers index the file-kind texts from 1.
enum class FehlendeDateiArt { Vorlage = 1, Korrektur = 2, Protokoll = 3 };

QList<FehlendeDateiArt> FehlendeDateiArten(bool vorlageDa, bool korrekturDa, bool protokollGeladen);

// Nothing missing: nothing to ask. One: its open dialog at once. Several: a list to choose from.
enum class FehlendeDateienVorgehen { Nichts, SofortOeffnen, Liste };
FehlendeDateienVorgehen FehlendeDateienVorgehenBestimmen(int anzahl);
