#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

// The area of a zone placed as a rectangle in a level map (falls, spikes, heal and frost zones,
// exits). The object stands at the rectangle's bottom centre; this sizes the object's box
// collider to the rectangle, its bottom edge on the object, and stretches the zone's look (the
// child named "Look") over it: a repeating picture is widened, a single picture scaled from its
// `lookSize`. Put it first on the object so that the map hands it the rectangle's size.
// Authored fields: "size" [w, h], "lookSize" [w, h].
class ZoneArea : public sb::Component {
public:
    const char* TypeName() const override { return "ZoneArea"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;

    sb::Vec2 size{1.0f, 1.0f};
    sb::Vec2 lookSize{1.0f, 1.0f};
};
