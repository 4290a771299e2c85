#include "SchreibEditor.h"

#include "Schreiblauf.h"
#include "platform/TextZugang.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

TSchreibEditor::TSchreibEditor(QWidget* parent) : QTextEdit(parent)
{
    setAcceptDrops(false);
    setAcceptRichText(false);
    // Nor can a program write into it through the accessibility bus.
    Plattform::BearbeitenUeberZugangSperren(this);
}

void TSchreibEditor::SchreibschutzSetzen(bool schreibgeschuetzt)
{
    setReadOnly(schreibgeschuetzt);
    if (schreibgeschuetzt)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QString TSchreibEditor::ZeichenMelden(const QString& zeichen)
{
    QString behalten;
    for (QChar c : zeichen) {
        if (ZeichenGedrueckt)
            ZeichenGedrueckt(c);
        if (!c.isNull())
            behalten += c;
    }
    return behalten;
}

void TSchreibEditor::keyPressEvent(QKeyEvent* e)
{
    // Paste keys never reach the editor's own paste.
    if (e->matches(QKeySequence::Paste)) {
        e->accept();
        return;
    }
    // Without the Tab option a Tab is neither typed nor logged. Qt would type it when no
    // other control can take the focus.
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && tabChangesFocus()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->accept();
        return;
    }
    const bool verworfen = TasteRunter && TasteRunter(*e);
    const QString zeichen = ZeichenFuerTaste(e->key(), e->text(), !tabChangesFocus(), e->modifiers());
    const QString behalten = ZeichenMelden(zeichen);
    e->accept();
    // A dropped character (the Enter that stops a run) is neither typed nor acted on.
    if (behalten.size() != zeichen.size())
        return;
    const QString einfuegen = isReadOnly() ? QString() : Tippbar(behalten);
    if (!einfuegen.isEmpty()) {
        textCursor().insertText(einfuegen);
        ensureCursorVisible();
        return;
    }
    if (verworfen)
        return;
    // The editor's own keys (caret, Backspace, undo ...) without the event's text: what a key
    // types is typed above, from the characters the log got, and nothing else. Qt would type
    // the tab of Ctrl+Alt+I or the digit of Ctrl+Alt+1 itself.
    QKeyEvent ohneText(e->type(), e->key(), e->modifiers(), e->nativeScanCode(), e->nativeVirtualKey(),
                       e->nativeModifiers(), QString(), e->isAutoRepeat(), quint16(e->count()), e->device());
    QTextEdit::keyPressEvent(&ohneText);
    e->setAccepted(ohneText.isAccepted());
}

QString TSchreibEditor::Tippbar(const QString& zeichen)
{
    // Enter is a new line; Backspace and Escape type nothing (Backspace deletes as a key).
    QString text;
    for (QChar c : zeichen) {
        if (c == QChar(13))
            text += QLatin1Char('\n');
        else if (c == QChar(9) || c.category() != QChar::Other_Control)
            text += c;
    }
    return text;
}

void TSchreibEditor::inputMethodEvent(QInputMethodEvent* e)
{
    // Text composed by an input method is typed and logged like keys, by the same rule: no
    // control character, and a tab only when the editor takes tabs.
    const QString text = e->commitString();
    const QString behalten = ZeichenMelden(ZeichenFuerEingabe(text, !tabChangesFocus()));
    if (behalten != text) {
        QInputMethodEvent gekuerzt(e->preeditString(), e->attributes());
        gekuerzt.setCommitString(behalten, e->replacementStart(), e->replacementLength());
        QTextEdit::inputMethodEvent(&gekuerzt);
        return;
    }
    QTextEdit::inputMethodEvent(e);
}

bool TSchreibEditor::canInsertFromMimeData(const QMimeData*) const { return false; }

void TSchreibEditor::insertFromMimeData(const QMimeData*) { }
