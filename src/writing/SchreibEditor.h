#pragma once
// The editor of the writing window. One Qt key event carries what the writing run treats as
// two steps: the key-down, which the window may discard, and the character(s) it produces,
// which the window logs and may drop. Nothing can be pasted or dropped into it by any route
// (keys, middle click, drag and drop, context menu, the accessibility bus): a candidate must not
// bring in a prepared text.
#include <QTextEdit>
#include <functional>

class TSchreibEditor : public QTextEdit {
    Q_OBJECT
public:
    explicit TSchreibEditor(QWidget* parent = nullptr);

    // Key-down: true discards the key before the editor acts on it. The character still
    // arrives; a printable one (and Enter, and Tab when tabs are accepted) is typed at the caret.
    // Which characters a key gives is ZeichenFuerTaste's alone (an Alt chord gives none).
    std::function<bool(const QKeyEvent&)> TasteRunter;
    // Character: the handler may set it to 0 to drop it (it is then not typed either).
    std::function<void(QChar&)> ZeichenGedrueckt;

    // Makes the editor read-only or writable, keeping keyboard selection when read-only.
    void SchreibschutzSetzen(bool schreibgeschuetzt);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* quelle) const override;
    void insertFromMimeData(const QMimeData* quelle) override;

private:
    // Hands each character to ZeichenGedrueckt; returns those it kept.
    QString ZeichenMelden(const QString& zeichen);
    // What the kept characters put into the text.
    static QString Tippbar(const QString& zeichen);
};
