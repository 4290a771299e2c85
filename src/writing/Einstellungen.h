#pragma once
// The options of the three windows as the writing window loads and saves them, with the
// defaults a user without stored settings gets.
#include <QString>

struct TEinstellungen {
    QString PasswortHash; // salted hash of the settings password; empty when none was given
    QString FilePath;     // folder of the last document, with its trailing "/"
    bool Korrektur = true;
    bool PwSicherung = false;
    bool Sounds = true;
    bool Tabulator = true;
    int Zeitintervall = 0; // minutes
    int MaxEingabeNum = 0;
    int BlockMaxEingabeNum = 10;
    int NettoUnter = 160;
    int F1Zeichenabzug = 25;
    int F2Zeichenabzug = 10;
    int F3Zeichenabzug = 0;
    int FpOber = 80; // error-percent limit in hundredths
    int HintColor = 1;
    QString FontName = QStringLiteral("Arial");
    int FontSize = 12;
    quint32 FontColor = 0xFF000008u; // the system's window-text colour
    int FontCharSet = 0;
    int FontStyle = 0; // 1 italic, 2 bold, 4 underline, 8 strikeout; negative means none too

    bool operator==(const TEinstellungen&) const = default;
};
