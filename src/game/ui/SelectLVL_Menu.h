#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {
class Button;
class Image;
class Text;
}  // namespace sb

// The level select screen: one page per world with its four levels and its boss, paged left
// and right, each level unlocked by the progress in the save record. The page shown is kept in the
// save record. Authored fields: "scrollRight", "scrollLeft", "toMenuButton" (buttons); "background"
// (image); "backSprite" (one picture per page); "Round" (ids of the page objects, whose
// children are the level items); "toMenuText"; "textColor" ([unlocked, locked] label colours).
class SelectLVL_Menu : public sb::Component {
public:
    const char* TypeName() const override { return "SelectLVL_Menu"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void UpdatePopup();
    void ScrollRight();
    void ScrollLeft();
    void ToMenu();

    // The page in the save record, brought into the authored pages.
    int Page() const;
    int LastPage() const { return static_cast<int>(Round.size()) - 1; }

    static SelectLVL_Menu* instance;

    // Levels sit at consecutive build indices, a world's four and its boss after the last
    // world's, so the item at index i on page s stands for build index 5 * s + i + 1.
    static constexpr int kLevelsPerPage = 5;

    sb::Button* scrollRight = nullptr;
    sb::Button* scrollLeft = nullptr;
    sb::Image* background = nullptr;
    std::vector<std::string> backSprite;
    std::vector<sb::GameObject*> Round;
    sb::Text* toMenuText = nullptr;
    std::vector<sb::Color> textColor{{1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.5f, 1.0f}};

    sb::Button* toMenuButton = nullptr;
};
