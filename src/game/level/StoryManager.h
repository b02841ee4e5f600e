#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Image;
class Text;
}  // namespace sb

// Shows the illustrated story parts page by page while the game stands still: "part1" before
// the first level, "part2" before the final level, "part3" after the final boss.
// Authored fields: "StoryPopup", "TextPanel", "background", "nameText", "sayText", "skipText",
// "nextButton" (the tap area that turns the page), "skipButton" (ids), and "storyPage1" ..
// "storyPage3": lists of {"background": sprite, "name": 0..3, "textIndex": n}; "music" (the
// loop played while a story is open; the scene's own comes back when it closes).
class StoryManager : public sb::Component {
public:
    enum class Names { GG = 0, Demon = 1, Girl = 2, Enemy = 3 };
    // The text index of a closing-story page that shows its picture alone.
    static constexpr int kPictureOnlyPage = 100;
    struct StoryPage {
        std::string background;
        int name = 0;
        int textIndex = 0;
    };

    const char* TypeName() const override { return "StoryManager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayStory(const std::string& partName);
    void Next();
    void Skip();
    void FinishPart();
    std::string SelectName(int name);

    static StoryManager* instance;

    sb::GameObject* StoryPopup = nullptr;
    sb::GameObject* TextPanel = nullptr;
    sb::Image* background = nullptr;
    sb::Text* nameText = nullptr;
    sb::Text* sayText = nullptr;
    sb::Text* skipText = nullptr;
    sb::Button* nextButton = nullptr;
    sb::Button* skipButton = nullptr;
    std::string music;
    std::string storyPart;
    int count = 0;
    std::vector<StoryPage> storyPage1;
    std::vector<StoryPage> storyPage2;
    std::vector<StoryPage> storyPage3;
};
