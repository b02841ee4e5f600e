#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace sb {

// A label drawn with the game's font (Cyrillic and Latin).
// Authored fields: the Widget's, plus "text", "fontSize", "color", "align" ("left",
// "center", "right"), "bold", "fit", "outline", "outlineColor".
// The label is centred vertically in the widget's rectangle and wraps at spaces to its width;
// the object's scale grows the letters with the rectangle. A label that `fit`s is drawn at the
// largest size up to `fontSize` at which all of it stays inside the rectangle, so a longer
// Russian line shrinks a little rather than running out of its button or panel. An `outline`
// of N logical pixels rings the letters in `outlineColor`, so a number stays readable over a
// sprite of its own colour (a red critical hit on an enemy flashing red).
class Text : public Widget {
public:
    const char* TypeName() const override { return "Text"; }
    void Read(Fields& fields) override;

    std::string text;
    int fontSize = 32;
    Color color;
    std::string align = "center";
    bool bold = false;
    bool fit = false;
    float outline = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace sb
