#!/usr/bin/env python3
"""Writes the three short tones of a writing run beside this script (16-bit mono, 22050 Hz)."""
import math
import os
import struct
import wave

RATE = 22050


def toene(folge):
    """folge: list of (frequency in Hz, duration in s); a soft fade keeps the edges click-free."""
    proben = []
    for freq, dauer in folge:
        n = int(RATE * dauer)
        rampe = max(1, int(RATE * 0.005))
        for i in range(n):
            huelle = min(1.0, i / rampe, (n - 1 - i) / rampe)
            proben.append(int(12000 * huelle * math.sin(2 * math.pi * freq * i / RATE)))
    return proben


def schreiben(name, proben):
    pfad = os.path.join(os.path.dirname(os.path.abspath(__file__)), name)
    with wave.open(pfad, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", p) for p in proben))


schreiben("Starten.wav", toene([(660, 0.12), (880, 0.18)]))
schreiben("Klick.wav", toene([(1200, 0.03)]))
schreiben("Stop.wav", toene([(880, 0.12), (660, 0.12), (440, 0.25)]))
