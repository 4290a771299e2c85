#pragma once
// Chords as X11 delivers them with a German layout: the key, the text the keyboard gave (Ctrl
// makes a control character of a letter) and the modifiers (AltGr is a group switch, no Alt),
// with what each types in an editor of the program. Sent as a keyboard sends them: the modifier
// keys first, the shortcuts before the control.
#include <QList>
#include <QString>
#include <QtTest>

struct TAkkord {
    const char* Name;
    Qt::Key Taste;
    QString Text;
    Qt::KeyboardModifiers Umschalter;
    QString Getippt;
    // Also in the text fields of the protocol and correction windows, where Tab, Enter and some
    // Ctrl keys have jobs of their own.
    bool InFeldern = true;
};

inline QList<TAkkord> Akkorde()
{
    const Qt::KeyboardModifiers alt = Qt::AltModifier, strg = Qt::ControlModifier, umschalt = Qt::ShiftModifier,
                                altGr = Qt::GroupSwitchModifier;
    return {
        {"Alt+Q", Qt::Key_Q, QStringLiteral("q"), alt, {}},
        {"Alt+1", Qt::Key_1, QStringLiteral("1"), alt, {}},
        {"Alt+Umschalt+Q", Qt::Key_Q, QStringLiteral("Q"), alt | umschalt, {}},
        {"Alt+Umschalt+E", Qt::Key_E, QStringLiteral("E"), alt | umschalt, {}, false},
        {"Alt+Leer", Qt::Key_Space, QStringLiteral(" "), alt, {}},
        {"Alt+Eingabe", Qt::Key_Return, QStringLiteral("\r"), alt, {}, false},
        {"Strg+Alt+I", Qt::Key_I, QStringLiteral("\t"), strg | alt, {}},
        {"Strg+Alt+1", Qt::Key_1, QStringLiteral("1"), strg | alt, {}},
        {"Strg+I", Qt::Key_I, QStringLiteral("\t"), strg, {}},
        {"Strg+M", Qt::Key_M, QStringLiteral("\r"), strg, {}},
        {"Strg+J", Qt::Key_J, QStringLiteral("\n"), strg, {}},
        {"Strg+H", Qt::Key_H, QStringLiteral("\b"), strg, {}, false},
        {"Strg+1", Qt::Key_1, QStringLiteral("1"), strg, {}, false},
        {"Strg+Eingabe", Qt::Key_Return, QStringLiteral("\r"), strg, {}, false},
        {"Strg+Tab", Qt::Key_Tab, QStringLiteral("\t"), strg, {}, false},
        {"Tab", Qt::Key_Tab, QStringLiteral("\t"), Qt::NoModifier, QStringLiteral("\t"), false},
        {"AltGr+Q", Qt::Key_At, QStringLiteral("@"), altGr, QStringLiteral("@")},
        {"AltGr+E", Qt::Key(u'€'), QStringLiteral("€"), altGr, QStringLiteral("€")},
    };
}

inline void AkkordDruecken(QWidget* ziel, const TAkkord& a)
{
    QTest::sendKeyEvent(QTest::Click, ziel, a.Taste, a.Text, a.Umschalter);
}
