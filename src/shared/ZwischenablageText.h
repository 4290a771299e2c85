#pragma once
// Whether the clipboard holds text, for the windows' paste items. Asked once per change of the
// clipboard, never at a caret move or keystroke: on X11 each question is a round trip to the
// clipboard's owner.
#include <QObject>

class TZwischenablageText : public QObject {
    Q_OBJECT
public:
    explicit TZwischenablageText(QObject* parent);
    bool HatText() const { return FHatText; }

signals:
    // The clipboard changed; HatText() is already up to date.
    void Geaendert();

private:
    void Pruefen();
    bool FHatText = false;
};
