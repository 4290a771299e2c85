#pragma once
// The writing run without a window: its state (idle, armed, running), the clock with its
// two limits and the keystroke log. The writing window feeds it characters and clock
// ticks and does what the answers ask (start the timer, click, stop).
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QStringList>
#include <QTime>
#include <Qt>
#include <cstdint>

class ITickQuelle;

class TSchreibLauf {
public:
    enum class Zustand { Leerlauf, Bereit, Laeuft };
    // What a character asks of the window.
    enum class ZeichenFolge { Nichts, Beenden };
    // What a clock tick asks of the window.
    enum class TickFolge { Nichts, Klick, Beenden };

    // Begins a run: empty log, clock at the limit, armed until the first character.
    void Beginnen(const QDateTime& jetzt);
    // One character from the editor. Enables the clock during a run (the first character,
    // Escape included, starts it), logs every other character while the clock runs and
    // counts Enter keys; asks to stop when the Enter limit is reached. The two UTF-16 halves
    // of a character beyond 16 bits, given one after the other, are logged as one key.
    ZeichenFolge ZeichenEmpfangen(QChar zeichen, ITickQuelle& uhr);
    // One tick of the running clock: the clock is set from the monotonic tick count since the
    // first character (ticks of a busy event loop may come late or not at all).
    TickFolge Tick(ITickQuelle& uhr);
    // Stops the run: the clock set from the tick count a last time and stopped, end time
    // noted, the pending last log line dropped.
    void Beenden(ITickQuelle& uhr);

    Zustand AktZustand() const;
    bool StartS() const { return FStartS; }
    bool UhrLaeuft() const { return FUhrLaeuft; }

    // Index 0: the clock in seconds. Index 1: the limit in minutes (negative gives 0, above 999
    // gives 999); setting the limit also sets the clock to it.
    void SetSek(int index, int wert);
    int AktSek() const { return FAktSek; }
    int EndSek() const { return FEndSek; }
    // Enter-key limit; below 1 gives 0 (none), above 999 gives 999.
    void SetMaxEingabeNum(int wert);
    int MaxEingabeNum() const { return FMaxEingabeNum; }

    int AktEingabeNum() const { return FAktEingabeNum; }
    void AktEingabeNumZuruecksetzen() { FAktEingabeNum = 0; }
    int SchonGeschrieben() const { return FSchonGeschrieben; }

    const QStringList& TastenListe() const { return FTastenListe; }
    std::uint32_t StartTick() const { return FStartTick; }
    const QDateTime& StartDatumZeit() const { return FStartDatumZeit; }
    const QTime& EndZeit() const { return FEndZeit; }
    // Null until the first logged character of the run.
    const QTime& BeginnVonZeit() const { return FBeginnVonZeit; }

    // Gross keystrokes of the last run, set by the hand-over.
    long long Bruttoanschlaege() const { return FBruttoanschlaege; }
    void SetBruttoanschlaege(long long wert) { FBruttoanschlaege = wert; }

    // The interval of a pair line: milliseconds since the previous character plus one, on
    // 32-bit unsigned numbers so that a wrap of the tick count still gives the difference.
    static std::uint32_t Intervall(std::uint32_t jetzt, std::uint32_t vorher) { return jetzt + 1u - vorher; }
    // "\"" previous "-" current "\"" blank interval; a key is one character, which may take
    // two UTF-16 units.
    static QString PaarZeile(QStringView vorher, QStringView aktuell, std::uint32_t intervall);

private:
    bool FStartS = false;
    bool FUhrLaeuft = false;
    int FAktEingabeNum = 0;
    int FSchonGeschrieben = 0;
    int FMaxEingabeNum = 0;
    int FAktSek = 0;
    int FEndSek = 0;
    QStringList FTastenListe;
    std::uint32_t FStartTick = 0;
    std::uint32_t FUhrStartTick = 0; // tick count when the clock started
    QDateTime FStartDatumZeit;
    QTime FEndZeit;
    QTime FBeginnVonZeit;
    long long FBruttoanschlaege = 0;
    QChar FHoheHaelfte; // the first half of a character whose second half is still to come

    // The clock's value now: seconds since its start, counted up or down to the limit.
    int UhrStand(ITickQuelle& uhr) const;
};

// The character(s) one key press gives the editor's character event, by Qt key, the event's
// text and its modifiers: Backspace 8, Enter 13, Tab 9 (only when the editor takes tabs),
// Escape 27, Delete and other keys without printable text nothing. The editor types exactly
// these and the run logs exactly these, so text and log agree. A chord with Alt gives nothing
// at all; one with Ctrl gives no more than Backspace and Escape: what Ctrl makes of a key (a
// tab from Ctrl+I, a carriage return from Ctrl+M, the digit of Ctrl+1) is no key typed.
QString ZeichenFuerTaste(int taste, const QString& text, bool tabulator,
                         Qt::KeyboardModifiers umschalter = Qt::NoModifier);
// The characters an input method's committed text gives: its printable ones, and its tabs when
// the editor takes tabs.
QString ZeichenFuerEingabe(const QString& text, bool tabulator);

// Text of the clock panel: "Zeit: %d:%s" with minutes (not padded, not limited) and the
// seconds padded to two digits.
QString ZeitAnzeigeText(int sekunden);
