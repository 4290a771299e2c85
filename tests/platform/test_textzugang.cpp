// A field locked against editing through the accessibility bus: read as Qt reads it, written
// only by keys.
#include "platform/TextZugang.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include <memory>

class TestTextZugang : public QObject {
    Q_OBJECT
private slots:
    void nurLesen_data()
    {
        QTest::addColumn<bool>("gesperrt");
        QTest::newRow("gesperrt") << true;
        QTest::newRow("Qt (Wache)") << false;
    }
    void nurLesen()
    {
        QFETCH(bool, gesperrt);
        auto feld = std::make_unique<QTextEdit>();
        if (gesperrt)
            Plattform::BearbeitenUeberZugangSperren(feld.get());
        feld->setPlainText(QStringLiteral("Sehr geehrte"));
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(feld.get());
        QVERIFY(zugang);
        QCOMPARE(zugang->object(), feld.get());
        QCOMPARE(zugang->role(), QAccessible::EditableText);
        QVERIFY(zugang->state().editable);
        // Read as before: the text, its length and the caret.
        QAccessibleTextInterface* text = zugang->textInterface();
        QVERIFY(text);
        QCOMPARE(text->characterCount(), 12);
        QCOMPARE(text->text(0, 4), QStringLiteral("Sehr"));
        text->setCursorPosition(4);
        QCOMPARE(feld->textCursor().position(), 4);
        // No writing: neither through the editing interface nor by setting the value.
        QCOMPARE(zugang->editableTextInterface() == nullptr, gesperrt);
        if (QAccessibleEditableTextInterface* schreiben = zugang->editableTextInterface())
            schreiben->insertText(4, QStringLiteral("XYZ"));
        zugang->setText(QAccessible::Value, QStringLiteral("Fremd"));
        QCOMPARE(feld->toPlainText() == QStringLiteral("Sehr geehrte"), gesperrt);
        // The same interface each time; it goes with the field without leaving Qt's behind.
        QCOMPARE(QAccessible::queryAccessibleInterface(feld.get()), zugang);
        const QAccessible::Id id = QAccessible::uniqueId(zugang);
        feld.reset();
        QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    }
};

QTEST_MAIN(TestTextZugang)
#include "test_textzugang.moc"
