/*
 * Reads a label's authored fields on top of the Widget's and checks the alignment name.
 */
#include "platform/ui/Text.h"

#include "platform/content/Fields.h"

namespace sb {

void Text::Read(Fields& fields) {
    Widget::Read(fields);
    fields.Get("text", text);
    fields.Get("fontSize", fontSize);
    fields.Get("color", color);
    fields.Get("bold", bold);
    fields.Get("fit", fit);
    fields.Get("outline", outline);
    fields.Get("outlineColor", outlineColor);
    // An unknown alignment is reported and replaced by the default, so the label can still be
    // drawn.
    if (fields.Get("align", align) && align != "left" && align != "center" && align != "right") {
        fields.Error("align must be left, center or right");
        align = "center";
    }
}

}  // namespace sb
