#pragma once
// The number input box of every window (time limit, Enter limit, block size, evaluation
// values): the input box preset with the current value, its answer read as a number.
#include <QString>
#include <optional>

class QWidget;

namespace Plattform {
// Shows the input box with the current value as default text. The first three characters of
// the answer are read as a whole number (anything unreadable gives 0). Cancel gives nullopt:
// the caller changes nothing (re-reading the preset would cut 1000 or more to three digits).
std::optional<int> ZahlAbfragen(QWidget* parent, const QString& titel, const QString& aufforderung, int aktuell);
} // namespace Plattform
