#include "levelgen/scene_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "levelgen/json_text.h"

namespace levelgen {

using Json = nlohmann::ordered_json;

namespace {

// The camera rig's start sits this far from the hero's feet (its follow offsets).
constexpr float kCameraDx = 2.2f;
constexpr float kCameraDy = 1.6f;
// Half the widest screen the game is laid out for (20:9 shows 25 m).
constexpr float kHalfScreen = 12.5f;

const WorldLook kLooks[6] = {
    // the Lantern Woods: blue night
    {{0.11f, 0.12f, 0.21f}, {1, 1, 1, 1}, {0.75f, 0.8f, 0.95f, 1}, {1, 1, 1, 0.75f}},
    // the Hollow Graves: violet mist
    {{0.12f, 0.1f, 0.18f}, {1, 1, 1, 1}, {0.8f, 0.76f, 0.92f, 1}, {1, 1, 1, 0.7f}},
    // the Catacombs: near black, bone-coloured shapes
    {{0.07f, 0.065f, 0.06f}, {0.8f, 0.78f, 0.72f, 1}, {0.7f, 0.68f, 0.62f, 1}, {1, 1, 1, 0.7f}},
    // the Frozen Peaks: cold blue
    {{0.1f, 0.14f, 0.22f}, {1, 1, 1, 1}, {0.82f, 0.88f, 1, 1}, {1, 1, 1, 0.75f}},
    // the Infernal Fortress: ember red
    {{0.14f, 0.06f, 0.05f}, {1, 1, 1, 1}, {0.9f, 0.78f, 0.74f, 1}, {1, 1, 1, 0.75f}},
    // the Demon's Throne: dark violet
    {{0.09f, 0.05f, 0.12f}, {1, 1, 1, 1}, {0.85f, 0.75f, 0.9f, 1}, {1, 1, 1, 0.75f}},
};

// A number as written by hand: at most three decimals, whole numbers without a point.
Json Num(double v) {
    const double r = std::round(v * 1000.0) / 1000.0;
    if (std::fabs(r - std::round(r)) < 1e-9) {
        return static_cast<long>(std::lround(r));
    }
    return r;
}

Json Pair(double a, double b) {
    return Json::array({Num(a), Num(b)});
}

Json Rgba(const float (&c)[4]) {
    return Json::array({Num(c[0]), Num(c[1]), Num(c[2]), Num(c[3])});
}

// One background layer that drifts by `follow` of the camera's move: it must cover the screen
// from the level's start to its end, so it is as wide as the part of the level it does not
// follow plus a screen, and starts centred on what the camera first shows.
Json Parallax(const char* name, const std::string& sprite, float follow, float scale, float cameraX,
              float cameraY, float dy, float travel, int order, const float (&tint)[4]) {
    const float unfollowed = (1.0f - follow) * travel;
    const float width = std::ceil((unfollowed + 2.0f * kHalfScreen + 8.0f) / scale);
    Json sprite_{
        {"type", "TiledSprite"}, {"sprite", sprite}, {"size", Pair(width, 8)}, {"order", order}};
    if (tint[0] != 1 || tint[1] != 1 || tint[2] != 1 || tint[3] != 1) {
        sprite_["color"] = Rgba(tint);
    }
    Json o{{"name", name}, {"position", Pair(cameraX + unfollowed / 2.0f, cameraY + dy)}};
    if (scale != 1.0f) {
        o["scale"] = Pair(scale, scale);
    }
    o["components"] =
        Json::array({sprite_, Json{{"type", "ParallaxLayer"}, {"follow", Pair(follow, 1)}}});
    return o;
}

// A scene object's value: numbers and true/false typed, "a,b" or "[a]" a list of them.
Json SceneValue(const std::string& text) {
    auto one = [](const std::string& t) -> Json {
        if (t == "true" || t == "false") {
            return t == "true";
        }
        char* end = nullptr;
        const double v = std::strtod(t.c_str(), &end);
        if (!t.empty() && end && *end == '\0') {
            return Num(v);
        }
        return t;
    };
    const bool bracketed = text.size() >= 2 && text.front() == '[' && text.back() == ']';
    const std::string items = bracketed ? text.substr(1, text.size() - 2) : text;
    if (!bracketed && items.find(',') == std::string::npos) {
        return one(items);
    }
    Json list = Json::array();
    size_t from = 0;
    while (!items.empty() && from <= items.size()) {
        const size_t comma = std::min(items.find(',', from), items.size());
        list.push_back(one(items.substr(from, comma - from)));
        from = comma + 1;
    }
    return list;
}

// A template placed by the scene with its fields as component overrides.
Json SceneObject(const Placed& p) {
    Json components = Json::object();
    for (const Property& prop : p.entry->properties) {
        const size_t dot = prop.name.find('.');
        components[prop.name.substr(0, dot)][prop.name.substr(dot + 1)] = SceneValue(prop.value);
    }
    Json o{{"template", p.templateName}, {"position", Pair(p.x, p.y)}};
    Json override = Json::object();
    if (!p.entry->name.empty()) {
        override["name"] = p.entry->name;
    }
    if (!components.empty()) {
        override["components"] = components;
    }
    if (!override.empty()) {
        o["override"] = override;
    }
    return o;
}

}  // namespace

const WorldLook& LookOf(int world) {
    return kLooks[std::clamp(world, 1, 6) - 1];
}

std::string WriteScene(const Layout& layout, const Placement& placement) {
    const WorldLook& look = LookOf(layout.world);
    const std::string world = "world" + std::to_string(layout.world);
    const float cameraX = placement.heroX + kCameraDx;
    const float cameraY = placement.heroY + kCameraDy;
    const float travel = static_cast<float>(layout.Width()) - placement.heroX;

    // Checkpoints from the exit back: a revive takes the first one of the list that was reached.
    float exitX = static_cast<float>(layout.Width());
    for (const Placed& p : placement.objects) {
        if (p.templateName.rfind("exit_door", 0) == 0) {
            exitX = p.x;
        }
    }
    std::vector<const Placed*> checkpoints = placement.OfTemplate("checkpoint");
    std::stable_sort(checkpoints.begin(), checkpoints.end(),
                     [exitX](const Placed* a, const Placed* b) {
                         return std::fabs(exitX - a->x) < std::fabs(exitX - b->x);
                     });
    Json list = Json::array();
    for (const Placed* c : checkpoints) {
        list.push_back("map/" + std::to_string(c->id));
    }

    Json objects = Json::array();
    objects.push_back(
        Json{{"template", "managers"},
             {"override",
              {{"children",
                {{"Audio",
                  {{"components",
                    {{"AudioManager", {{"music", "audio/music/" + world + ".ogg"}}}}}}}}}}}});
    objects.push_back(Json{{"template", "level_pools"}});
    objects.push_back(Json{{"template", "ads"}});
    objects.push_back(Json{{"template", "camera_rig"},
                           {"id", "rig"},
                           {"override",
                            {{"children",
                              {{"camera",
                                {{"position", Pair(cameraX, cameraY)},
                                 {"components",
                                  {{"Camera",
                                    {{"background", Json::array({Num(look.sky[0]), Num(look.sky[1]),
                                                                 Num(look.sky[2]), 1})}}}}}}}}}}}});
    objects.push_back(Parallax("Sky", "bg/" + world + "_far", 0.92f, 1.5f, cameraX, cameraY, 0.0f,
                               travel, -300, look.farTint));
    objects.push_back(Parallax("Hills", "bg/" + world + "_mid", 0.6f, 1.0f, cameraX, cameraY, -0.2f,
                               travel, -250, look.midTint));
    objects.push_back(Parallax("Trees", "bg/" + world + "_near", 0.3f, 1.45f, cameraX, cameraY,
                               0.2f, travel, -200, look.nearTint));
    for (const Placed& p : placement.sceneObjects) {
        objects.push_back(SceneObject(p));
    }
    objects.push_back(Json{{"template", "hud"}, {"id", "hud"}});
    objects.push_back(
        Json{{"id", "controller"},
             {"name", "MainManager"},
             {"components", Json::array({Json{{"type", "MainManager"}, {"checkPoint", list}}})}});
    objects.push_back(Json{{"template", "hero"},
                           {"id", "hero"},
                           {"position", Pair(placement.heroX, placement.heroY)}});

    Json scene{{"map", "levels/" + layout.map + ".tmj"}, {"objects", objects}};
    return CompactJson(scene) + "\n";
}

}  // namespace levelgen
