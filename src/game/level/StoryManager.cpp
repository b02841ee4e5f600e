/*
 * Reads three page lists from the scene's fields and steps through one of them while time and hero
 * input are held. PlayStory picks the list by part name, resets the shared page counter and calls
 * Next, which each tap then calls again. Next fills in the picture, speaker and line, and calls
 * FinishPart once the pages run out; Skip goes there directly. FinishPart undoes what PlayStory
 * set, then starts the level, loads the menu or simply returns to play, depending on the scene's
 * name.
 */
#include "game/level/StoryManager.h"

#include <string_view>

#include "game/data/AudioManager.h"
#include "game/data/DataManager.h"
#include "game/data/LangManager.h"
#include "game/level/MainManager.h"
#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

StoryManager* StoryManager::instance = nullptr;

namespace {

// An absent key leaves the list as it was. A present one replaces it, less the entries whose
// fields have the wrong type.
void ReadPages(sb::Fields& f, const char* key, std::vector<StoryManager::StoryPage>& pages) {
    const nlohmann::json* list = f.Raw(key);
    if (!list) {
        return;
    }
    if (!list->is_array()) {
        f.ErrorAt(f.Place(key), "expected a list of pages");
        return;
    }
    pages.clear();
    // In the closing story a page may be a picture alone.
    const bool pictureOnlyAllowed = std::string_view(key) == "storyPage3";
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& p = (*list)[i];
        const std::string at = f.Place(key) + "[" + std::to_string(i) + "]";
        StoryManager::StoryPage page;
        // The types are tested through json defaults because value() throws when a stored type
        // doesn't match the default's. A missing field passes here and takes its default below.
        if (!p.is_object() || !p.value("background", nlohmann::json("")).is_string() ||
            !p.value("name", nlohmann::json(0)).is_number_integer() ||
            !p.value("textIndex", nlohmann::json(0)).is_number_integer()) {
            f.ErrorAt(at, "expected {\"background\": sprite, \"name\": 0..3, \"textIndex\": n}");
            continue;
        }
        page.background = p.value("background", "");
        page.name = p.value("name", 0);
        page.textIndex = p.value("textIndex", 0);
        f.CheckName(at + ".background", sb::NameKind::Sprite, page.background);
        const int lines = static_cast<int>(LangManager::story.size());
        const bool pictureOnly =
            pictureOnlyAllowed && page.textIndex == StoryManager::kPictureOnlyPage;
        // With 12 story lines, 0 to 11 pass and 12 is reported; kPictureOnlyPage passes in the
        // closing story alone. A reported page is still added, so the pages after it keep their
        // places.
        if (!pictureOnly && (page.textIndex < 0 || page.textIndex >= lines)) {
            // The page would open with an empty text panel.
            f.ErrorAt(at + ".textIndex", "no story line " + std::to_string(page.textIndex) +
                                             " (the lines are story0..story" +
                                             std::to_string(lines - 1) + ")");
        }
        pages.push_back(page);
    }
}

// Returns a reference, so the fallback is a static string that outlives the call. An index outside
// the loaded lines gives blank text instead of reading past the vector.
const std::string& StoryText(int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(LangManager::story.size())
               ? LangManager::story[static_cast<size_t>(index)]
               : none;
}

}  // namespace

void StoryManager::Read(sb::Fields& f) {
    f.GetRef("StoryPopup", StoryPopup);
    f.GetRef("TextPanel", TextPanel);
    f.GetRef("background", background);
    f.GetRef("nameText", nameText);
    f.GetRef("sayText", sayText);
    f.GetRef("skipText", skipText);
    f.GetRef("nextButton", nextButton);
    f.GetRef("skipButton", skipButton);
    f.GetName("music", sb::NameKind::Sound, music);
    ReadPages(f, "storyPage1", storyPage1);
    ReadPages(f, "storyPage2", storyPage2);
    ReadPages(f, "storyPage3", storyPage3);
}

void StoryManager::Awake() {
    instance = this;
}

void StoryManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void StoryManager::Start() {
    if (nextButton) {
        nextButton->onClick = [this] { Next(); };
    }
    if (skipButton) {
        skipButton->onClick = [this] { Skip(); };
    }
    if (skipText) {
        skipText->text = LangManager::skip;
    }
    // This scene has the closing story as its content, so it opens without a call from elsewhere.
    // The buttons are wired first, ready to turn its pages.
    if (world().SceneName() == "LastStory") {
        PlayStory("part3");
    }
}

void StoryManager::Update() {
    sb::Input& input = world().input();
    if (input.GetKeyDown("I")) {
        PlayStory("part1");
    } else if (input.GetKeyDown("O")) {
        PlayStory("part2");
    } else if (input.GetKeyDown("P")) {
        PlayStory("part3");
    }
}

// Stops scaled time and closes the input gate before the first page shows; FinishPart reverses
// both. The counter must be zero before Next, which shows the page at that index and then advances
// it.
void StoryManager::PlayStory(const std::string& partName) {
    world().clock.timeScale = 0.0f;
    MainManager::isInput = false;
    count = 0;
    storyPart = partName;
    if (StoryPopup) {
        StoryPopup->SetActive(true);
    }
    // FinishPart tests the same condition, so a story without its own music leaves the scene's
    // music alone at both ends.
    if (AudioManager::instance && !music.empty()) {
        AudioManager::instance->ChangeMusic(music);
    }
    Next();
}

void StoryManager::Next() {
    const std::vector<StoryPage>* pages = nullptr;
    if (storyPart == "part1") {
        pages = &storyPage1;
    } else if (storyPart == "part2") {
        pages = &storyPage2;
    } else if (storyPart == "part3") {
        pages = &storyPage3;
    }
    if (!pages) {
        ++count;
        return;
    }
    // With 3 pages, PlayStory shows page 0 and two taps show pages 1 and 2, leaving count at 3.
    // The third tap matches the size, moves count to 4 and closes the story, so further taps fall
    // into the check below. An empty list closes at once, on the call from PlayStory.
    if (count == static_cast<int>(pages->size())) {
        ++count;
        FinishPart();
        return;
    }
    if (count > static_cast<int>(pages->size())) {
        return;  // a tap after the end: the story is already closed
    }
    const StoryPage& page = (*pages)[static_cast<size_t>(count)];
    if (background) {
        if (background->sprite != page.background) {
            // The page before is not shown again: only one full-screen picture at a time.
            world().renderer().ReleaseUnusedTexturesAfterNextFrame();
        }
        background->sprite = page.background;
    }
    const bool pictureOnly = storyPart == "part3" && page.textIndex == kPictureOnlyPage;
    if (pictureOnly) {
        if (nameText) {
            nameText->text.clear();
        }
        if (sayText) {
            sayText->text.clear();
        }
        if (TextPanel) {
            TextPanel->SetActive(false);
        }
    } else {
        // Called even when there is no name label: it returns the caption and also sets the
        // label's colour as a side effect.
        std::string name = SelectName(page.name);
        if (nameText) {
            nameText->text = name;
        }
        if (sayText) {
            sayText->text = StoryText(page.textIndex);
        }
        // Brings the panel back after a picture-only page hid it. The other parts don't hide it
        // here, so they leave it alone.
        if (storyPart == "part3" && TextPanel) {
            TextPanel->SetActive(true);
        }
    }
    ++count;
}

void StoryManager::Skip() {
    FinishPart();
}

// Reached from the last page and from Skip, so everything a story changes must be restored here,
// whatever page it stopped on.
void StoryManager::FinishPart() {
    world().clock.timeScale = 1.0f;
    MainManager::isInput = true;
    if (StoryPopup) {
        StoryPopup->SetActive(false);
    }
    // The full-screen pages are large and not shown again in this scene.
    world().renderer().ReleaseUnusedTexturesAfterNextFrame();
    if (AudioManager::instance && !music.empty()) {
        AudioManager::instance->PlaySceneMusic();
    }
    const std::string& scene = world().SceneName();
    // These two scenes hold the attempt back until their story closes. Elsewhere, apart from the
    // closing story's scene, play resumes where it stood.
    if (scene == "LVL 1-1" || scene == "BOSS 6") {
        if (MainManager::instance) {
            MainManager::instance->StartGame();
        }
        // Set again after StartGame, so play begins with time running and input open whatever that
        // call left behind.
        world().clock.timeScale = 1.0f;
        MainManager::isInput = true;
    } else if (scene == "LastStory") {
        world().clock.timeScale = 1.0f;
        world().LoadScene("Menu");
    }
}

std::string StoryManager::SelectName(int name) {
    const Settings& s = DataManager::setting;
    const Settings::Color* colour = nullptr;
    const std::string* label = nullptr;
    switch (static_cast<Names>(name)) {
        case Names::GG:
            colour = &s.color_gg;
            label = &LangManager::name_gg;
            break;
        case Names::Demon:
            colour = &s.color_demon;
            label = &LangManager::name_demon;
            break;
        case Names::Girl:
            colour = &s.color_girl;
            label = &LangManager::name_girl;
            break;
        case Names::Enemy:
            colour = &s.color_enemy;
            label = &LangManager::name_enemy;
            break;
        // A number outside 0 to 3 gives a bare colon and returns before the colour is set, so the
        // label keeps the previous speaker's colour.
        default:
            return ":";
    }
    if (nameText) {
        nameText->color = {colour->r, colour->g, colour->b, colour->a};
    }
    return *label + ":";
}
