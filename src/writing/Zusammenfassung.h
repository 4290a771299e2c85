#pragma once
// The seven summary lines that a finished run hands to the protocol window, and the small
// computations behind them. Counts and durations are 64-bit; nothing divides by zero.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

struct LaufErgebnis {
    QDateTime StartDatumZeit;
    QTime BeginnVonZeit; // null when no character was typed: written as midnight
    QTime EndZeit;
    int AktSek = 0;
    int EndSek = 0;
    bool Korrektur = true;
    long long Bruttoanschlaege = 0;
};

// Writing duration in whole seconds from the first character to the stop: with a time
// limit the seconds used up, without one the clock; never 0.
long long SchreibdauerSek(int aktSek, int endSek);

// Gross keystrokes per minute, rounded half to even.
long long BruttoProMinute(long long brutto, long long dauerSek);

// Date, activation time, writing time, corrections, duration, gross keystrokes and gross
// keystrokes per minute, in this order.
QStringList ZusammenfassungZeilen(const LaufErgebnis& lauf);
