// Screen-reader roles and names for buttons: page tabs in a tab list, choices in a radio group.
#pragma once

class QString;
class QWidget;

namespace dd {

// What a screen reader hears of the screen's buttons. Every button reads its name on one line, an amount's line
// break read as a space. A group of buttons of which one is chosen is announced for what it is: the page tabs as
// a tab list, other choices (the buy presets, the notations) as one group of radio buttons.
enum class ButtonGroup { tabs, choices };

// Marks `group`'s buttons as one group of that kind, named `name`, and from the first call on reads every
// button's name on one line. Call it on the group before its buttons are made: a button is read as it was when
// first asked about, which may be as soon as it is made.
void announce_group(QWidget* group, ButtonGroup kind, const QString& name);

}  // namespace dd
