#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace sb {

// A label drawn with the game's font (Cyrillic and Latin).
// Authored fields: the Widget's, plus "text", "fontSize", "color", "align" ("left",
// "center", "right"), "bold".
// The label is centred vertically in the widget's rectangle and wraps at spaces to its width;
// the object's scale grows the letters with the rectangle.
class Text : public Widget {
public:
    const char* TypeName() const override { return "Text"; }
    void Read(Fields& fields) override;

    std::string text;
    int fontSize = 32;
    Color color;
    std::string align = "center";
    bool bold = false;
};

}  // namespace sb
