/*
 * Presents widgets that paint their own entries to Qt's accessibility as lists with items. The
 * factory picks an interface by class name; for the two list-like widgets it builds an
 * AccessibleEntryList around a set of callbacks, and an AccessibleEntry answers by calling those
 * with its own index. Entries keep no copy of a name, place or selection, so what they report
 * follows the widget. The list registers its entries on demand and deletes them when it is
 * destroyed.
 */
#include "window/AccessibleControls.h"

#include "views/ImageRow.h"
#include "views/ImageView.h"
#include "views/PreviewView.h"
#include "window/PaletteChooser.h"
#include "window/VariantPicker.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <functional>
#include <map>
#include <memory>

namespace varnhold {
namespace {

// What a list of entries drawn by one widget tells about each entry.
struct Entries {
    // PickerEntries and PaletteEntries fill these members by position, so a change of order here
    // has to be made there too.
    std::function<int()> Count;
    std::function<QString(int)> Name;
    std::function<QRect(int)> Rect;
    std::function<bool(int)> Selected;
    // Chooses the entry, as a click on it would.
    std::function<void(int)> Choose;
};

class AccessibleEntry;

// A widget that draws its entries itself, read as a list of them.
class AccessibleEntryList : public QAccessibleWidget {
public:
    AccessibleEntryList(QWidget* widget, Entries entries)
        : QAccessibleWidget(widget, QAccessible::List), entries_(std::move(entries))
    {
    }
    ~AccessibleEntryList() override;

    int childCount() const override { return entries_.Count(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Qt asks in screen coordinates, while the entries' rectangles are in the widget's own.
        const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < childCount(); ++index)
            if (entries_.Rect(index).contains(point))
                return child(index);
        return nullptr;
    }
    const Entries& entries() const { return entries_; }
    QWidget* drawnBy() const { return widget(); }

private:
    Entries entries_;
    // Made when first asked for and kept, as Qt's accessibility expects of its interfaces.
    mutable std::map<int, QAccessible::Id> children_;
};

class AccessibleEntry : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleEntry(const AccessibleEntryList* list, int index) : list_(list), index_(index) {}

    // An entry outlives a shrinking list: when the count falls to 3, the entries made for index 3
    // and above stay registered but turn invalid, and they are valid again once the count grows
    // back.
    bool isValid() const override { return list_->isValid() && index_ < list_->childCount(); }
    // An entry is only a painted area with no QObject behind it; it is reached through its parent
    // list instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    // The list makes its entries in a const method and so hands them a const pointer, but Qt's
    // signature wants a plain one.
    QAccessibleInterface* parent() const override { return const_cast<AccessibleEntryList*>(list_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? list_->entries().Name(index_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        const QRect inWidget = list_->entries().Rect(index_);
        // Only the corner needs mapping, as the size is the same in both coordinate systems.
        return QRect(list_->drawnBy()->mapToGlobal(inWidget.topLeft()), inWidget.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.selected = list_->entries().Selected(index_);
        state.invisible = !list_->drawnBy()->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Qt finds the action methods below through this cast; without it a screen reader would be
        // offered no press.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            list_->entries().Choose(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Not owned. The pointer holds for the entry's whole life because the list's destructor
    // deletes its entries.
    const AccessibleEntryList* list_;
    int index_;
};

AccessibleEntryList::~AccessibleEntryList()
{
    // Registering handed the entries over to Qt's cache, so they are deleted by id and not with
    // delete.
    for (const auto& [index, id] : children_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* AccessibleEntryList::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A second request for the same index must give the same interface, so a new one is registered
    // only when the map has no id for it.
    auto found = children_.find(index);
    if (found == children_.end())
        found = children_.emplace(index, QAccessible::registerAccessibleInterface(new AccessibleEntry(this, index))).first;
    return QAccessible::accessibleInterface(found->second);
}

int AccessibleEntryList::indexOfChild(const QAccessibleInterface* child) const
{
    // Looks only among entries already made: one that child() has not yet handed out cannot be
    // asked about. Comparing pointers is enough because an index keeps its one interface.
    for (const auto& [index, id] : children_)
        if (QAccessible::accessibleInterface(id) == child)
            return index;
    return -1;
}

QAccessibleInterface* PickerEntries(VariantPicker* picker)
{
    // Choosing emits the picker's own cellClicked, so whatever is connected to a click runs for a
    // screen reader's press as well.
    return new AccessibleEntryList(
        picker, {[picker] { return picker->cellCount(); }, [picker](int cell) { return picker->cellName(cell); },
                 [picker](int cell) { return picker->cellRect(cell); },
                 [picker](int cell) { return cell == picker->picked(); },
                 [picker](int cell) { emit picker->cellClicked(cell); }});
}

QAccessibleInterface* PaletteEntries(PaletteChooser* chooser)
{
    // A hidden chooser counts no entries, which also makes the entries handed out earlier report
    // themselves invalid.
    return new AccessibleEntryList(
        chooser, {[chooser] { return chooser->isVisible() ? chooser->entryCount() : 0; },
                  [chooser](int entry) { return chooser->entryName(entry); },
                  [chooser](int entry) { return chooser->entryRect(entry); },
                  [chooser](int entry) { return entry == chooser->chosenEntry(); },
                  [chooser](int entry) {
                      // The signal carries a palette, not a place in the list, so the entry is
                      // translated first.
                      emit chooser->paletteClicked(chooser->paletteOfEntry(entry));
                  }});
}

QAccessibleInterface* ControlsFactory(const QString& className, QObject* object)
{
    // Returning null leaves the object to Qt's other factories and its defaults.
    if (!object || !object->isWidgetType())
        return nullptr;
    // The casts below rest on the class name alone. Qt also asks with the names of an object's
    // base classes, so a subclass ends up here too, and the cast still holds for it.
    if (className == QLatin1String("varnhold::VariantPicker"))
        return PickerEntries(static_cast<VariantPicker*>(object));
    if (className == QLatin1String("varnhold::PaletteChooser"))
        return PaletteEntries(static_cast<PaletteChooser*>(object));
    if (className == QLatin1String("varnhold::PreviewView") || className == QLatin1String("varnhold::ImageView")
        || className == QLatin1String("varnhold::ImageRow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleControls()
{
    // Calls after the first find the flag set and install nothing.
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(ControlsFactory);
    installed = true;
}

} // namespace varnhold
