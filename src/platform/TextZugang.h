#pragma once
// A text field whose text may change only by keys: a screen reader still reads it (text, caret,
// selection, changes) as Qt reads it, but no program on the desktop can write into it through
// the accessibility bus. Qt lets any such program insert, delete or replace text in an editor,
// and so put characters into a typed exam text that its keystroke log never saw.

class QWidget;

namespace Plattform {
// From now on the field offers no editing through the accessibility bus. Call it before the
// field is first read there (in its constructor).
void BearbeitenUeberZugangSperren(QWidget* feld);
} // namespace Plattform
