#pragma once

#include <string>

#include "platform/ui/Widget.h"

namespace sb {

// A picture on the screen, optionally filled only in part (health bars, reload rings).
// An image with `blocksTouches` keeps touches from reaching the buttons drawn under it (popup
// backgrounds, the ad card).
// Authored fields: the Widget's, plus "sprite", "color", "fill" (0..1), "fillMethod"
// ("horizontal", "vertical", "radial"), "blocksTouches", "cornerRadius".
// Horizontal fill keeps the left part, vertical the bottom part, radial a pie clockwise from
// the top. Without a sprite the image is a plain shape of its colour, its corners rounded by
// `cornerRadius` logical pixels.
class Image : public Widget {
public:
    const char* TypeName() const override { return "Image"; }
    void Read(Fields& fields) override;

    std::string sprite;
    Color color;
    float fill = 1.0f;
    std::string fillMethod = "horizontal";
    bool blocksTouches = false;
    float cornerRadius = 0.0f;
};

}  // namespace sb
