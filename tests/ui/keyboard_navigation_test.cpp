// Where the focus goes when the focused control can no longer be reached, on a small screen of panels in a
// scrolling page: the panel's other control, else the next panel's first, and the page stays where it is.
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "ui/keyboard_navigation.h"

namespace dd {
namespace {

// Hands a lost focus on as the game's screen does.
class Screen final : public QWidget {
public:
    KeyboardNavigation* keys = nullptr;

protected:
    bool focusNextPrevChild(bool next) override {
        const QWidget* focused = focusWidget();
        const bool lost = focused && (!focused->isEnabled() || !focused->isVisible());
        if (lost && keys && keys->pass_on_focus()) return true;
        return QWidget::focusNextPrevChild(next);
    }
};

struct Panels : ::testing::Test {
    Screen screen;
    QScrollArea* scroll = new QScrollArea(&screen);
    std::vector<std::vector<QPushButton*>> buttons;

    Panels() {
        screen.resize(600, 900);
        scroll->setGeometry(0, 0, 600, 900);
        scroll->setWidgetResizable(true);
        scroll->setFocusPolicy(Qt::NoFocus);
        auto* content = new QWidget(scroll);
        auto* list = new QVBoxLayout(content);
        for (int p = 0; p < 8; ++p) {
            auto* panel = new QFrame(content);
            panel->setProperty("panel", true);
            panel->setFixedHeight(260);
            auto* row = new QHBoxLayout(panel);
            buttons.emplace_back();
            for (int b = 0; b < 2; ++b) {
                auto* button = new QPushButton(QString("%1.%2").arg(p).arg(b), panel);
                button->setFocusPolicy(Qt::TabFocus);
                row->addWidget(button);
                buttons.back().push_back(button);
            }
            list->addWidget(panel);
        }
        scroll->setWidget(content);
        screen.keys = new KeyboardNavigation(&screen);
        screen.show();
        screen.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        QTest::keyClick(&screen, Qt::Key_Tab);  // the keyboard in use
    }
    QWidget* focused() { return screen.focusWidget(); }
};

TEST_F(Panels, ADisabledControlHandsTheFocusToItsPanelThenToTheNextPanelWithoutMovingThePage) {
    buttons[1][1]->setFocus(Qt::TabFocusReason);
    const int offset = scroll->verticalScrollBar()->value();
    buttons[1][1]->setEnabled(false);
    EXPECT_EQ(focused(), buttons[1][0]) << "the panel's other control first";

    buttons[1][0]->setEnabled(false);
    EXPECT_EQ(focused(), buttons[2][0]) << "then the next panel's first control";
    EXPECT_EQ(scroll->verticalScrollBar()->value(), offset) << "in view already: the page does not move";

    buttons[3][0]->setEnabled(false);
    buttons[3][1]->setEnabled(false);
    buttons[2][1]->setEnabled(false);
    buttons[2][0]->setEnabled(false);
    EXPECT_EQ(focused(), buttons[4][0]) << "a panel with nothing to reach is passed over";
}

}  // namespace
}  // namespace dd
