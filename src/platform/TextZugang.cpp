#include "TextZugang.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCoreApplication>
#include <QWidget>

namespace {

const char* const GesperrtMerkmal = "brevantolinBearbeitenUeberZugangGesperrt";

// Qt's own reading of the field, with the editing taken out. Qt's interface for editors is not
// public: it is made by Qt's factory and kept here, and everything but editing is passed to it.
class TNurLesenZugang : public QAccessibleInterface {
public:
    explicit TNurLesenZugang(QAccessibleInterface* qt) : FQt(qt), FQtId(QAccessible::uniqueId(qt)) { }
    // Qt's goes with ours. Not once the application is gone: then the cache itself is being
    // taken down, and deletes every interface it still holds.
    ~TNurLesenZugang() override
    {
        if (QCoreApplication::instance())
            QAccessible::deleteAccessibleInterface(FQtId);
    }

    bool isValid() const override { return FQt->isValid(); }
    QObject* object() const override { return FQt->object(); }
    QWindow* window() const override { return FQt->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override
    {
        return FQt->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return FQt->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return FQt->childAt(x, y); }
    QAccessibleInterface* parent() const override { return FQt->parent(); }
    QAccessibleInterface* child(int index) const override { return FQt->child(index); }
    int childCount() const override { return FQt->childCount(); }
    int indexOfChild(const QAccessibleInterface* kind) const override { return FQt->indexOfChild(kind); }
    QString text(QAccessible::Text t) const override { return FQt->text(t); }
    // The value is the whole text: setting it would replace what was typed.
    void setText(QAccessible::Text t, const QString& text) override
    {
        if (t != QAccessible::Value)
            FQt->setText(t, text);
    }
    QRect rect() const override { return FQt->rect(); }
    QAccessible::Role role() const override { return FQt->role(); }
    QAccessible::State state() const override { return FQt->state(); }
    QColor foregroundColor() const override { return FQt->foregroundColor(); }
    QColor backgroundColor() const override { return FQt->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType art) override
    {
        return art == QAccessible::EditableTextInterface ? nullptr : FQt->interface_cast(art);
    }

private:
    QAccessibleInterface* FQt;
    QAccessible::Id FQtId;
};

bool FabrikFragtQt = false; // the factory is asking Qt's own for the field

QAccessibleInterface* TextZugangFabrik(const QString& klasse, QObject* objekt)
{
    // Only for the most derived class, so that the field's reading is taken over before Qt's
    // factory answers for one of its base classes.
    if (FabrikFragtQt || !objekt || !objekt->property(GesperrtMerkmal).toBool()
        || klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    FabrikFragtQt = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(objekt);
    FabrikFragtQt = false;
    return qt ? new TNurLesenZugang(qt) : nullptr;
}

} // namespace

namespace Plattform {
void BearbeitenUeberZugangSperren(QWidget* feld)
{
    static const bool eingerichtet = (QAccessible::installFactory(&TextZugangFabrik), true);
    Q_UNUSED(eingerichtet);
    feld->setProperty(GesperrtMerkmal, true);
}
} // namespace Plattform
