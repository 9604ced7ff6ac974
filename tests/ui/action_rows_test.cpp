/*
 * Tests the rows of the upgrades, managers and prestige pages: their order, their buttons and
 * their portraits. The screen is built on a small content folder of its own, so the titles and
 * prices expected here come from that folder. The tests change the game's record or click a row's
 * button, let the screen follow through a frame or a full refresh, and then read the text, tint
 * and enabled state back from the row.
 */
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "screen_fixture.h"
#include "ui/action_row.h"
#include "ui/icon_label.h"
#include "ui/models/row_model.h"

namespace dd {
namespace {

const std::filesystem::path ROWS_CONTENT = std::filesystem::path(DD_FIXTURES_DIR) / "ui/rows";

struct ActionRows : testing::ScreenFixture {
    ActionRows() : ScreenFixture(ROWS_CONTENT) {}
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; the failure
    // message carries the id that was not found.
    ActionRow* row(int page, const char* id) {
        ActionRow* found = screen.row(page, id);
        EXPECT_NE(found, nullptr) << id;
        return found;
    }
    // The texts of a page's entries, top to bottom: a row by its title, anything else by its text.
    std::vector<std::string> page_texts(int page) {
        // The summary stands as a fixed word so that its changing figures do not matter here, and
        // a button's text is put in brackets to tell it from a heading.
        std::vector<std::string> texts;
        QVBoxLayout* list = screen.page_list(page);
        for (int i = 0; i < list->count(); ++i) {
            // An entry of the layout that is a spacer has no widget. The casts below give null for
            // it, so it adds no text.
            QWidget* widget = list->itemAt(i)->widget();
            if (auto* action_row = qobject_cast<ActionRow*>(widget))
                texts.push_back(action_row->title_text().toStdString());
            else if (auto* label = qobject_cast<QLabel*>(widget))
                texts.push_back(label->objectName() == "prestige_summary" ? "(summary)" : label->text().toStdString());
            else if (auto* button = qobject_cast<QPushButton*>(widget))
                texts.push_back("[" + button->text().toStdString() + "]");
        }
        return texts;
    }
};

TEST_F(ActionRows, PagesAreBuiltInCatalogueOrderWithTheirHeadings) {
    EXPECT_EQ(page_texts(MainScreen::UPGRADES), (std::vector<std::string>{"Magnet Rakes", "Barter Board"}));
    EXPECT_EQ(page_texts(MainScreen::MANAGERS),
              (std::vector<std::string>{"Rusty Kell", "PRICE CLERKS", "Penny Tally", "Nadia Drip", "Dune Marlow"}));
    EXPECT_EQ(page_texts(MainScreen::PRESTIGE),
              (std::vector<std::string>{"(summary)", "[Need " + game.format_cores(BigNum::from_int(1)) + "]",
                                        "CORE UPGRADES", "Seed Fund", "Core Lattice", "Gilded Vault"}));
    EXPECT_FALSE(screen.prestige_button()->isEnabled());
    EXPECT_GE(screen.prestige_button()->minimumHeight(), 148);
}

TEST_F(ActionRows, PressingARowActsAndTheWholeScreenFollows) {
    // The caps are set before the tab is pressed, so the page opens with the barter row already
    // affordable.
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_float(100); });
    press("tab_1");
    ActionRow* barter = row(MainScreen::UPGRADES, "barter_board");
    ASSERT_TRUE(barter->button()->isEnabled());
    barter->button()->click();
    EXPECT_TRUE(game.state().purchased.contains("barter_board"));
    EXPECT_EQ(barter->action_text(), "Purchased");
    EXPECT_FALSE(barter->button()->isEnabled());
    // The row's button is disabled in both cases, but the tint tells them apart: a purchase that
    // is done keeps its full colours, while one that cannot be bought yet is dimmed.
    EXPECT_EQ(tint_of(barter), Tint::none()) << "a done row is not dimmed";
    EXPECT_EQ(tint_of(row(MainScreen::UPGRADES, "scrap_yard_revenue_1")), row_model::INACTIVE_TINT);

    ASSERT_TRUE(game.try_buy("scrap_yard"));
    edit_as_record(game, [&](SaveRecord& r) { r.caps = BigNum::from_float(2000); });
    // The managers page is not the one showing, so its rows are refreshed by hand. click() does
    // nothing on a disabled button, so the row has to learn of the 2,000 Caps first.
    screen._refresh_all();
    ActionRow* kell = row(MainScreen::MANAGERS, "mgr_scrap_yard");
    kell->button()->click();
    EXPECT_TRUE(game.state().hired_managers.contains("mgr_scrap_yard"));
    EXPECT_EQ(kell->action_text(), "Hired") << "the full refresh shows the hire on a page not showing";
    EXPECT_EQ(kell->button()->accessibleName(), "Rusty Kell is hired");
    EXPECT_EQ(row(MainScreen::MANAGERS, "clerk_scrap_yard")->button()->accessibleName(),
              "Hire Penny Tally for 5.000 Thousand Caps");
    // The hire took 1,000 of the 2,000 Caps. The display text puts the scale word on a line of its
    // own, while the spoken name above has the price on one line.
    EXPECT_EQ(game.state().caps.to_display(), "1.000\nThousand");
}

TEST_F(ActionRows, TheVisiblePageFollowsTheGameEveryFrame) {
    press("tab_3");
    ActionRow* seed = row(MainScreen::PRESTIGE, "seed_fund");
    EXPECT_FALSE(seed->button()->isEnabled());
    // Three cores are exactly the price, so this also shows that holding just enough enables the
    // button.
    edit_as_record(game, [&](SaveRecord& r) { r.cores = BigNum::from_int(3); });
    rig.frame(0.016);
    EXPECT_TRUE(seed->button()->isEnabled());
    EXPECT_EQ(seed->action_text(), "Buy 3 Cores");
    EXPECT_NE(screen.prestige_summary()->text().indexOf("Fusion Cores held: 3"), -1);
}

TEST_F(ActionRows, APortraitLoadsOnlyWhenItsPathChanges) {
    ActionRow* kell = row(MainScreen::MANAGERS, "mgr_scrap_yard");
    EXPECT_FALSE(kell->icon()->isHidden());
    // A pixmap loaded afresh gets a new cache key even when the picture is the same, so an equal
    // key proves that nothing was loaded.
    const qint64 loaded = kell->icon()->pixmap().cacheKey();
    kell->show_icon("assets/portraits/kell.svg");
    EXPECT_EQ(kell->icon()->pixmap().cacheKey(), loaded) << "the same path loads nothing";
    // An empty path, a missing file, a file that is no picture and a path leading out of the
    // content folder must all end the same way: icon hidden, old picture dropped. Going back to
    // the portrait each time shows that the skip for an unchanged path compares with the latest
    // path and not with the last one that loaded.
    for (const char* path : {"", "assets/portraits/missing.svg", "data/managers.json", "../outside.svg"}) {
        kell->show_icon(path);
        EXPECT_TRUE(kell->icon()->isHidden()) << path;
        EXPECT_TRUE(kell->icon()->pixmap().isNull()) << path;
        kell->show_icon("assets/portraits/kell.svg");
        EXPECT_FALSE(kell->icon()->isHidden()) << "back to a portrait after " << path;
    }
    EXPECT_TRUE(row(MainScreen::MANAGERS, "mgr_caravan")->icon()->isHidden()) << "no portrait, no icon";
}

TEST_F(ActionRows, AnEmptyActionHidesTheButton) {
    ActionRow* kell = row(MainScreen::MANAGERS, "mgr_scrap_yard");
    kell->show_row("Title", "Body", "", false, row_model::tint_for(false, false));
    EXPECT_TRUE(kell->button()->isHidden());
    EXPECT_EQ(tint_of(kell), row_model::INACTIVE_TINT);
    // The same row is shown again with an action, so the hidden button must come back and not stay
    // hidden from the call before.
    kell->show_row("Title", "Body", "Hire", true, row_model::tint_for(false, true));
    EXPECT_FALSE(kell->button()->isHidden());
    EXPECT_GE(kell->button()->minimumHeight(), 128);
    EXPECT_GE(kell->minimumHeight(), 280);
}

}  // namespace
}  // namespace dd
