#pragma once
// A tick source a test moves by hand. Header-only, so logic tests that link only the core
// library can use it too.
#include "platform/Uhr.h"

#include <QDateTime>
#include <cstdint>

class SkriptUhr : public ITickQuelle {
public:
    std::uint32_t Tick = 1000;
    QDateTime Zeit = QDateTime(QDate(2028, 1, 3), QTime(10, 0, 0));
    std::uint32_t TickCount() override { return Tick; }
    QDateTime Jetzt() override { return Zeit; }
    // Moves tick and wall clock on together.
    void Weiter(std::uint32_t ms)
    {
        Tick += ms;
        Zeit = Zeit.addMSecs(ms);
    }
};
