/*
 * Reads an image's authored fields on top of the Widget's and checks the fill method's name.
 */
#include "platform/ui/Image.h"

#include "platform/content/Fields.h"

namespace sb {

void Image::Read(Fields& fields) {
    Widget::Read(fields);
    fields.GetName("sprite", NameKind::Sprite, sprite);
    fields.Get("color", color);
    fields.Get("fill", fill);
    fields.Get("blocksTouches", blocksTouches);
    fields.Get("cornerRadius", cornerRadius);
    // An unknown name is reported and replaced, so reading still leaves one of the three.
    if (fields.Get("fillMethod", fillMethod) && fillMethod != "horizontal" &&
        fillMethod != "vertical" && fillMethod != "radial") {
        fields.Error("fillMethod must be horizontal, vertical or radial");
        fillMethod = "horizontal";
    }
}

}  // namespace sb
