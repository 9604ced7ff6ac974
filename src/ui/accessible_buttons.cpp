// The accessible interfaces that announce grouped buttons as tabs or radio buttons.
#include "ui/accessible_buttons.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <optional>

namespace dd {

namespace {

// The dynamic property that holds a group's kind. announce_group writes it as an int and group_of
// reads it back, so both must use this one key.
constexpr const char* GROUP_PROPERTY = "dd_button_group";

// Gives nothing for a null object or one without the property, so a button with no parent counts
// as ungrouped.
std::optional<ButtonGroup> group_of(const QObject* object) {
    const QVariant kind = object ? object->property(GROUP_PROPERTY) : QVariant();
    if (!kind.isValid()) return std::nullopt;
    return static_cast<ButtonGroup>(kind.toInt());
}

class AccessibleButton final : public QAccessibleWidget {
public:
    AccessibleButton(QAbstractButton* button, QAccessible::Role role) : QAccessibleWidget(button, role) {}

    // An accessible name wins over the button's own text. Either way each '&' is dropped, and line
    // breaks and runs of spaces become one space: "&Buy\n5 K" is read as "Buy 5 K".
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        const QString name = button()->accessibleName();
        QString spoken = name.isEmpty() ? button()->text() : name;
        spoken.remove('&');  // a mnemonic marker is not read
        return spoken.replace('\n', ' ').simplified();
    }
    QAccessible::State state() const override {
        QAccessible::State now = QAccessibleWidget::state();
        now.checkable = button()->isCheckable();
        now.checked = button()->isChecked();
        // A tab tells which page is current by being selected, so the checked state is repeated
        // there; a radio button needs only checked.
        if (role() == QAccessible::PageTab) {
            now.selectable = true;
            now.selected = button()->isChecked();
        }
        return now;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && button()->isEnabled()) button()->click();
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt asks this factory for an object's interface. Only the direct parent is looked at, so a button
// inside a further widget within the group is read as a plain push button. A null answer leaves
// the object to Qt's other factories and its defaults.
QAccessibleInterface* accessible_button(const QString&, QObject* object) {
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        const std::optional<ButtonGroup> group = group_of(button->parentWidget());
        const QAccessible::Role role = !group                      ? QAccessible::PushButton
                                       : *group == ButtonGroup::tabs ? QAccessible::PageTab
                                                                     : QAccessible::RadioButton;
        return new AccessibleButton(button, role);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    const std::optional<ButtonGroup> group = group_of(widget);
    // This also covers an object that is no widget: the cast gave null, and group_of(null) is
    // empty.
    if (!group) return nullptr;
    return new QAccessibleWidget(widget, *group == ButtonGroup::tabs ? QAccessible::PageTabList : QAccessible::Grouping);
}

}  // namespace

void announce_group(QWidget* group, ButtonGroup kind, const QString& name) {
    // A static's initializer runs once, so the factory is installed a single time however many
    // groups are announced.
    static const bool installed = (QAccessible::installFactory(accessible_button), true);
    (void)installed;
    group->setProperty(GROUP_PROPERTY, static_cast<int>(kind));
    group->setAccessibleName(name);
}

}  // namespace dd
