// The upgrade shop as the player sees it from the main menu: what each row offers at its level
// and balance, what a purchase changes, and souls for a rewarded video.
#include <gtest/gtest.h>

#include "ScreenScene.h"
#include "game/ui/NumberFormat.h"
#include "game/ui/UpgradeItem.h"
#include "game/ui/UpgradeMenu.h"
#include "platform/audio/Audio.h"

namespace {

// The three states of a row's label, compared exactly: white when the next level can be bought,
// grey when the balance falls short, yellow when the row is at its top level.
const sb::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const sb::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const sb::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};

// Returns the first row of the given type, or nullptr when there is none, so a test that
// dereferences the result at once relies on the shop having that row.
UpgradeItem* Row(ScreenScene& s, UpgradeItem::Type type) {
    for (UpgradeItem* row : s.world().FindComponents<UpgradeItem>(true)) {
        if (row->type == type) {
            return row;
        }
    }
    return nullptr;
}

// Counts the pips by their own active flag; a row at level 4 should give 4.
int LitPips(const UpgradeItem& row) {
    int lit = 0;
    for (sb::GameObject* pip : row.upPoint) {
        lit += pip->ActiveSelf() ? 1 : 0;
    }
    return lit;
}

// Counts the coin clip over everything the audio has played so far. It is a running total, so a
// test takes it before an action and compares the difference afterwards.
int Coins(ScreenScene& s) {
    int n = 0;
    for (const sb::Audio::PlayedSound& p : s.world().audio().Played()) {
        n += p.clip == DataManager::setting.clip_coin ? 1 : 0;
    }
    return n;
}

// The callback edits the player's record for the menu scene, so levels and balance are set before
// the shop is opened. The button is found by its Russian label, which ties this helper to scenes
// in that language. A failed ASSERT_TRUE leaves only this function, not the test that called it.
void OpenShop(ScreenScene& s, const std::function<void(Data&)>& record) {
    s.OpenWith("Menu", record);
    s.TapText("Улучшения");
    ASSERT_TRUE(s.Shown("UpgradePopup"));
}

TEST(UpgradeShop, APriceEqualToTheBalanceBuysAndEveryRowGreysAfterwards) {
    ScreenScene s;
    float price = 0;  // the tuning is there once a scene has loaded
    OpenShop(s, [&price](Data& d) {
        // The price table is indexed by the level the row is at now: entry 1 is what going from
        // level 1 to level 2 costs. Capturing by reference keeps the price for the label check
        // below.
        price = DataManager::setting.price_damage[1];
        d.souls = price;
        d.lvl_damage = 1;
    });
    UpgradeItem* damage = Row(s, UpgradeItem::Type::damage);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->priceText->text, FormatNumber(price));
    EXPECT_TRUE(damage->upButton->interactable);
    EXPECT_EQ(damage->upText->color, kWhite);
    EXPECT_EQ(damage->upText->text, "Улучшить");
    EXPECT_EQ(LitPips(*damage), 1);
    const int coinsBefore = Coins(s);

    // The balance equals the price exactly, so this purchase fails if the shop asks for more than
    // the price. It leaves 0 souls and moves the level from 1 to 2.
    s.Tap("Buy_damage");
    EXPECT_FLOAT_EQ(DataManager::data.souls, 0.0f);
    EXPECT_EQ(DataManager::data.lvl_damage, 2);
    EXPECT_EQ(Coins(s), coinsBefore + 1);
    EXPECT_EQ(LitPips(*damage), 2);
    EXPECT_EQ(UpgradeMenu::instance->SoulText->text, "0");
    // Every row was affordable before; now none is.
    for (UpgradeItem* row : s.world().FindComponents<UpgradeItem>(true)) {
        SCOPED_TRACE(row->gameObject()->name);
        EXPECT_FALSE(row->upButton->interactable);
        EXPECT_EQ(row->upText->color, kGrey);
        EXPECT_EQ(row->upText->text, "Улучшить");
    }
    // A tap on a grey button buys nothing and makes no sound.
    s.Tap("Buy_hp");
    EXPECT_EQ(DataManager::data.lvl_hp, 0);
    EXPECT_EQ(Coins(s), coinsBefore + 1);

    // The purchase is in the file.
    s.Open("Menu");
    EXPECT_EQ(DataManager::data.lvl_damage, 2);
    EXPECT_FLOAT_EQ(DataManager::data.souls, 0.0f);
}

TEST(UpgradeShop, RowsAtTheTopLevelsShowTheirState) {
    ScreenScene s;
    OpenShop(s, [](Data& d) {
        // One soul short of what hp costs at level 4, so that row is refused for its price, while
        // crit_damage at level 5 is refused because nothing is left to buy.
        d.souls = DataManager::setting.price_hp[4] - 1;
        d.lvl_critMult = 5;
        d.lvl_hp = 4;
    });
    UpgradeItem* maxed = Row(s, UpgradeItem::Type::crit_damage);
    EXPECT_EQ(LitPips(*maxed), 5);
    EXPECT_EQ(maxed->priceText->text, "");
    EXPECT_FALSE(maxed->soulIcon->ActiveSelf());
    EXPECT_EQ(maxed->upText->text, "Макс.");
    EXPECT_EQ(maxed->upText->color, kYellow);
    EXPECT_FALSE(maxed->upButton->interactable);

    // The button is as dead as on the maxed row, but the grey label and the visible soul icon tell
    // the player that only souls are lacking.
    UpgradeItem* almost = Row(s, UpgradeItem::Type::hp);
    EXPECT_EQ(LitPips(*almost), 4);
    EXPECT_TRUE(almost->soulIcon->ActiveSelf());
    EXPECT_EQ(almost->upText->text, "Улучшить");
    EXPECT_EQ(almost->upText->color, kGrey);
    EXPECT_FALSE(almost->upButton->interactable);
    // A cheaper row next to them is still for sale.
    EXPECT_TRUE(Row(s, UpgradeItem::Type::damage)->upButton->interactable);
}

// Each row says what its next level gives, in the statistic's own unit; a purchase moves it on
// and a maxed row shows only what the hero has.
TEST(UpgradeShop, EachRowShowsWhatItsNextLevelGives) {
    for (const char* lang : {"ru", "en"}) {
        SCOPED_TRACE(lang);
        ScreenScene s(lang);
        s.OpenWith("Menu", [](Data& d) {
            // Enough for the hp purchase further down; without it the tap would leave the hp row
            // showing its first step.
            d.souls = 1000;
            d.lvl_critMult = 5;
        });
        // Tapped by object name, since the label on the button changes with the language of the
        // run.
        s.Tap("Upgrade");
        ASSERT_TRUE(s.Shown("UpgradePopup"));
        const Settings& t = DataManager::setting;
        const std::string sec = std::string(lang) == "ru" ? " с" : " s";
        auto n = [](float v) { return FormatNumber(v); };
        struct Case {
            UpgradeItem::Type type;
            std::string shown;
        };
        // The value tables are indexed by level. The record leaves hp, blink_cd and crit_chance at
        // level 0, so they show entry 0 leading to entry 1; crit_damage at level 5 shows entry 5
        // alone, with no arrow.
        const Case cases[] = {
            {UpgradeItem::Type::hp, n(t.value_hp[0]) + " → " + n(t.value_hp[1])},
            {UpgradeItem::Type::blink_cd,
             n(t.value_blinkCD[0]) + sec + " → " + n(t.value_blinkCD[1]) + sec},
            {UpgradeItem::Type::crit_chance,
             n(t.value_critChance[0]) + "% → " + n(t.value_critChance[1]) + "%"},
            {UpgradeItem::Type::crit_damage, "x" + n(t.value_critDamage[5])},  // at the maximum
        };
        for (const Case& c : cases) {
            EXPECT_EQ(Row(s, c.type)->gainText->text, c.shown);
        }
        // The purchase takes hp from level 0 to 1, so the row must move on to entry 1 leading to
        // entry 2 without the shop being reopened.
        s.Tap("Buy_hp");
        EXPECT_EQ(Row(s, UpgradeItem::Type::hp)->gainText->text,
                  n(t.value_hp[1]) + " → " + n(t.value_hp[2]));
    }
}

TEST(UpgradeShop, ASoulsVideoPaysFortyAndAnUnfilledOneNothing) {
    for (bool fill : {true, false}) {
        SCOPED_TRACE(fill ? "fill" : "no fill");
        ScreenScene s;
        // Set before the menu opens, so the video request made there already meets the chosen
        // fill.
        s.world().ads().SetFill(fill);
        OpenShop(s, [](Data& d) { d.souls = 10; });
        s.RunSeconds(1.0f);  // the video loads
        // Capture starts just before the tap, so the log line looked for can only come from this
        // attempt.
        sb::Log::StartCapture();
        const int coinsBefore = Coins(s);
        s.TapText("Души за видео");
        EXPECT_EQ(sb::Log::Contains("SHOW REWARDED"), fill);
        // Both runs wait out the full length of a video and half a second more, so a payment
        // arriving late in the unfilled run would show too.
        s.RunSeconds(s.world().ads().timing().rewardedSeconds + 0.5f);
        // Only the filled run has an ad on screen to close.
        if (fill) {
            s.Tap("AdClose");
        }
        // The record starts at 10: a watched video makes it 10 + 40 = 50, and an unfilled one
        // leaves 10.
        const float expected = fill ? 50.0f : 10.0f;
        EXPECT_FLOAT_EQ(DataManager::data.souls, expected);
        EXPECT_EQ(Coins(s), coinsBefore + (fill ? 2 : 0));
        EXPECT_EQ(UpgradeMenu::instance->SoulText->text, fill ? "50" : "10");
        sb::Log::StopCapture();
        // Loading the menu again shows that the balance was saved and not just changed in memory.
        s.Open("Menu");
        EXPECT_FLOAT_EQ(DataManager::data.souls, expected);
    }
}

}  // namespace
