#pragma once
// A tick source for the typing benchmarks: every reading moves on by 7 ms, so that the log
// gets intervals without a real clock.
#include "platform/Uhr.h"

class SchrittUhr : public ITickQuelle {
public:
    std::uint32_t Tick = 0;
    std::uint32_t TickCount() override { return Tick += 7; }
    QDateTime Jetzt() override { return QDateTime(QDate(2028, 1, 3), QTime(10, 0)); }
};
