#pragma once
// The two editors of the correction window: a QTextEdit with a maximum length for what the
// user types, pastes or drops (text the program sets is not limited), a switch for whether
// the Tab key inserts a tab, and a Tag that tells the corrected text (1) from the template (2).
#include <QTextEdit>

class TVergleichRichEdit : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
public:
    explicit TVergleichRichEdit(QWidget* parent = nullptr);

    // 0 means no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int laenge) { FMaxLength = laenge < 0 ? 0 : laenge; }

    bool WantTabs() const { return !tabChangesFocus(); }
    void SetWantTabs(bool wert) { setTabChangesFocus(!wert); }

    // Characters in the editor, a line break counting one.
    int Laenge() const;
    // How many characters may still come in when the selection is replaced; -1 without a limit.
    int Platz() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* quelle) override;
    bool canInsertFromMimeData(const QMimeData* quelle) const override;

private:
    int FMaxLength = 0;
};
