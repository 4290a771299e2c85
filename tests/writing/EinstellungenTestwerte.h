#pragma once
// One set of settings with every value away from its default (the password "password" as a
// valid stored hash), for the tests of the settings file and of the window that loads it.
#include "writing/Einstellungen.h"

inline TEinstellungen AndereEinstellungen()
{
    TEinstellungen e;
    e.PasswortHash =
        QStringLiteral("pbkdf2-sha256:1:73616c74:120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    e.FilePath = QStringLiteral("/home/prüfung/Texte mit Blank/");
    e.Korrektur = false;
    e.PwSicherung = true;
    e.Sounds = false;
    e.Tabulator = false;
    e.Zeitintervall = 7;
    e.MaxEingabeNum = 3;
    e.BlockMaxEingabeNum = 4;
    e.NettoUnter = 200;
    e.F1Zeichenabzug = 30;
    e.F2Zeichenabzug = 11;
    e.F3Zeichenabzug = 2;
    e.FpOber = 53;
    e.HintColor = 18;
    e.FontName = QStringLiteral("Times New Roman");
    e.FontSize = 14;
    e.FontColor = 0xFF000008u;
    e.FontCharSet = 238;
    e.FontStyle = 10;
    return e;
}
