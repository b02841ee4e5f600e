#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace sb {

class Button;
class MachinePreview;
class SpriteRenderer;
class Text;
struct SpriteSheet;

// The review scene for the whole art and sound set: every sprite sheet under content/art plays
// its frames in a grid, page by page; the last pages show every enemy and boss playing its
// animation machine state by state, with the calls its clips make; and the buttons play every
// sound effect slot and every music loop, so pictures and sounds can be checked together.
// Authored fields: "previousPage", "nextPage", "previousClip", "nextClip", "nextMusic" (button
// ids), "pageLabel", "clipLabel" (text ids), "columns", "rows".
class Gallery : public Component {
public:
    const char* TypeName() const override { return "Gallery"; }
    void Read(Fields& fields) override;
    void Start() override;
    void Update() override;

    int Pages() const;
    // The first page of machines, after the sheets.
    int MachinePage() const;
    void ShowPage(int page);
    void PlayClip(int index);

    int page = 0;
    int clip = -1;
    int music = -1;
    int columns = 6;
    int rows = 4;

private:
    struct Cell {
        GameObject* object = nullptr;
        SpriteRenderer* sprite = nullptr;
        Text* label = nullptr;
        MachinePreview* preview = nullptr;
    };
    static constexpr float kTop = 90.0f;      // pixels above the grid, for the page label
    static constexpr float kBottom = 150.0f;  // pixels below it, for the sound buttons
    void Layout();
    Vec2 CellSize(int rowsOnPage) const;
    void Arrange(int rowsOnPage);
    void ShowSheet(Cell& cell, size_t index, float cellW, float cellH, float pixelsPerUnit);
    void ShowMachine(Cell& cell, size_t index, float cellW, float cellH, float pixelsPerUnit);

    std::vector<std::string> sheets_;    // every sheet name under content/art
    std::vector<std::string> machines_;  // every enemy and boss machine under content/anim
    std::vector<std::string> clips_;     // every effect slot's file
    std::vector<std::string> clipNames_;
    std::vector<std::string> musics_;
    std::vector<Cell> cells_;
    float time_ = 0.0f;
    Button* previousPage_ = nullptr;
    Button* nextPage_ = nullptr;
    Button* previousClip_ = nullptr;
    Button* nextClip_ = nullptr;
    Button* nextMusic_ = nullptr;
    Text* pageLabel_ = nullptr;
    Text* clipLabel_ = nullptr;
};

}  // namespace sb
