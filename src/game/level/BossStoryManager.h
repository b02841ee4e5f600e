#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace sb {
class Button;
class Image;
class Text;
}  // namespace sb

// The short exchange between the hero and the boss at the start of a boss level, one line
// per tap, while the game stands still.
// Authored fields: "BossName" ("boss1".."boss5"); "dialoguePopup", "sayText", "nameText",
// "skipText", "bossImage" (ids); "bossSprite" (portraits, entry N-1 for dialogue N);
// "boss1".."boss5" (the speaker of each page: 0 the hero, N boss N); "nextButton" (the tap
// area), "skipButton".
class BossStoryManager : public sb::Component {
public:
    enum class BossNames { GG = 0, Boss1 = 1, Boss2 = 2, Boss3 = 3, Boss4 = 4, Boss5 = 5 };
    struct BossPage {
        int name = 0;
    };
    static constexpr int kDialogues = 5;

    const char* TypeName() const override { return "BossStoryManager"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayBossDialogue(const std::string& partName);
    void Next();
    void Skip();
    void FinishPart();
    std::string SelectName(int name);

    static BossStoryManager* instance;

    std::string BossName;
    sb::GameObject* dialoguePopup = nullptr;
    sb::Text* sayText = nullptr;
    sb::Text* nameText = nullptr;
    sb::Text* skipText = nullptr;
    sb::Image* bossImage = nullptr;
    std::vector<std::string> bossSprite;
    std::array<std::vector<BossPage>, kDialogues> boss;  // boss[N-1] is the field bossN

    sb::Button* nextButton = nullptr;
    sb::Button* skipButton = nullptr;

    const std::string& StoryPart() const { return storyPart; }
    int Count() const { return count; }

private:
    std::string storyPart;
    int count = 0;
};
