/*
 * Runs a paged conversation before a boss fight with the game clock stopped and input off. Start
 * begins the dialogue named by BossName, and each call of Next shows one page: the speaker comes
 * from the authored list, the text from the language table at the same index. The call after the
 * last page, or Skip, goes to FinishPart, which restarts the clock and hands over to
 * MainManager::StartGame. `count` is the index of the next page to show.
 */
#include "game/level/BossStoryManager.h"

#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/level/MainManager.h"
#include "game/ui/ScreenWiring.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

BossStoryManager* BossStoryManager::instance = nullptr;

namespace {

// The localized lines of dialogue N (1..5).
const std::string* Line(int dialogue, size_t index) {
    auto pick = [index](const auto& table) -> const std::string* {
        return index < table.size() ? &table[index] : nullptr;
    };
    switch (dialogue) {
        case 1:
            return pick(LangManager::boss1);
        case 2:
            return pick(LangManager::boss2);
        case 3:
            return pick(LangManager::boss3);
        case 4:
            return pick(LangManager::boss4);
        case 5:
            return pick(LangManager::boss5);
        default:
            return nullptr;
    }
}

// `dialogue` must be 1 to 5, as it indexes the array directly; Read keeps to that range.
size_t LineCount(int dialogue) {
    const size_t counts[] = {LangManager::boss1.size(), LangManager::boss2.size(),
                             LangManager::boss3.size(), LangManager::boss4.size(),
                             LangManager::boss5.size()};
    return counts[dialogue - 1];
}

// "boss1".."boss5" to 1..5; 0 for anything else.
int DialogueNumber(const std::string& part) {
    for (int n = 1; n <= BossStoryManager::kDialogues; ++n) {
        if (part == "boss" + std::to_string(n)) {
            return n;
        }
    }
    return 0;
}

}  // namespace

void BossStoryManager::Read(sb::Fields& f) {
    f.Get("BossName", BossName);
    f.GetRef("dialoguePopup", dialoguePopup);
    f.GetRef("sayText", sayText);
    f.GetRef("nameText", nameText);
    f.GetRef("skipText", skipText);
    f.GetRef("bossImage", bossImage);
    f.GetNames("bossSprite", sb::NameKind::Sprite, bossSprite);
    for (int n = 1; n <= kDialogues; ++n) {
        const std::string key = "boss" + std::to_string(n);
        std::vector<int> speakers;
        // A field left out keeps the pages already there, while a given one replaces them whole.
        if (!f.Get(key.c_str(), speakers)) {
            continue;
        }
        // Page i speaks line i of the dialogue's table, so a page beyond the table has no line.
        if (speakers.size() > LineCount(n)) {
            f.ErrorAt(f.Place(key.c_str()), std::to_string(speakers.size()) +
                                                " pages, but the dialogue has " +
                                                std::to_string(LineCount(n)) + " lines");
            continue;
        }
        std::vector<BossPage>& pages = boss[static_cast<size_t>(n - 1)];
        pages.clear();
        for (int speaker : speakers) {
            pages.push_back(BossPage{speaker});
        }
    }
    f.GetRef("nextButton", nextButton);
    f.GetRef("skipButton", skipButton);
}

void BossStoryManager::Awake() {
    instance = this;
    WireClick(nextButton, [this] { Next(); });
    WireClick(skipButton, [this] { Skip(); });
}

void BossStoryManager::OnDestroy() {
    // Cleared only by the current holder, so destroying an older manager does not drop a newer
    // one.
    if (instance == this) {
        instance = nullptr;
    }
}

void BossStoryManager::Start() {
    SetLabel(skipText, LangManager::skip);
    PlayBossDialogue(BossName);
}

// Resets the page count before calling Next, so the first page shows at once without a tap.
void BossStoryManager::PlayBossDialogue(const std::string& partName) {
    world().clock.timeScale = 0.0f;
    MainManager::isInput = false;
    count = 0;
    storyPart = partName;
    Show(dialoguePopup, true);
    Next();
}

// With two pages, the call from PlayBossDialogue shows page 0 and the first tap page 1. The second
// tap finds count 2 equal to the length and finishes; a third finds 3 and returns. A dialogue with
// no pages finishes on the first call.
void BossStoryManager::Next() {
    const int dialogue = DialogueNumber(storyPart);
    if (dialogue == 0) {
        ++count;
        return;
    }
    const std::vector<BossPage>& pages = boss[static_cast<size_t>(dialogue - 1)];
    const int length = static_cast<int>(pages.size());
    if (count > length) {
        return;  // a tap after the end: the dialogue is already closed
    }
    if (count == length) {
        // Moves count past the length, so a later tap cannot finish the part and start the game
        // again.
        ++count;
        FinishPart();
        return;
    }
    // Without a portrait for this dialogue the image keeps the sprite it had.
    if (bossImage && dialogue - 1 < static_cast<int>(bossSprite.size())) {
        bossImage->sprite = bossSprite[static_cast<size_t>(dialogue - 1)];
    }
    SetLabel(nameText, SelectName(pages[static_cast<size_t>(count)].name));
    const std::string* line = Line(dialogue, static_cast<size_t>(count));
    SetLabel(sayText, line ? *line : std::string());
    ++count;
}

void BossStoryManager::Skip() {
    FinishPart();
}

// Without a MainManager the popup still closes and time still runs.
void BossStoryManager::FinishPart() {
    world().clock.timeScale = 1.0f;
    MainManager::isInput = true;
    Show(dialoguePopup, false);
    if (MainManager::instance) {
        MainManager::instance->StartGame();
    }
    // Set again because StartGame raises OnStartGame, and input must be on afterwards whatever its
    // listeners did.
    MainManager::isInput = true;
}

// Also colours nameText as a side effect. Speaker 0 gives the hero's name and colour, 3 the
// demon's; a number outside 0 to 5 gives a bare ":" and leaves the colour as it was.
std::string BossStoryManager::SelectName(int name) {
    const Settings& s = DataManager::setting;
    const Settings::Color* colour = nullptr;
    const std::string* label = nullptr;
    if (name == static_cast<int>(BossNames::GG)) {
        colour = &s.color_gg;
        label = &LangManager::name_gg;
    } else if (name >= static_cast<int>(BossNames::Boss1) &&
               name <= static_cast<int>(BossNames::Boss5)) {
        // Every boss speaks under the demon's name and colour.
        colour = &s.color_demon;
        label = &LangManager::name_demon;
    } else {
        return ":";
    }
    if (nameText) {
        nameText->color = {colour->r, colour->g, colour->b, colour->a};
    }
    return *label + ":";
}
