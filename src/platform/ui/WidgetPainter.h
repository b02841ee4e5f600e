#pragma once

#include <string>
#include <vector>

#include "platform/render/Canvas.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/Widget.h"

namespace sb {

class Image;
class Text;
class Button;

// Draws the screen widgets onto the canvas in logical screen pixels.
class WidgetPainter {
public:
    WidgetPainter(Canvas& canvas, TextureCache& textures, TextCache& texts)
        : canvas_(canvas), textures_(textures), texts_(texts) {}

    void Draw(const Image& image);
    void Draw(const Text& text);
    void Draw(const Button& button);

private:
    struct Area {  // a rectangle in drawable pixels
        Vec2 min;
        Vec2 max;
        Vec2 At(Vec2 f) const {
            return {min.x + (max.x - min.x) * f.x, min.y + (max.y - min.y) * f.y};
        }
    };

    Area ToDrawable(const ScreenRect& r) const;
    // The picture of a "group/name#frame" reference with its uv rectangle; false when the
    // reference names no sprite (reported once, for `owner`).
    bool FindPicture(const std::string& ref, const Widget& owner, SDL_Texture*& texture, Vec2& uv0,
                     Vec2& uv1);
    void Fill(const Area& area, SDL_Texture* texture, Vec2 uv0, Vec2 uv1, Color color,
              const std::string& method, float fill, float cornerRadius);
    void Shape(const Area& area, Color color, float cornerRadius);
    void Pie(const Area& area, SDL_Texture* texture, Vec2 uv0, Vec2 uv1, Color color, float fill);

    Canvas& canvas_;
    TextureCache& textures_;
    TextCache& texts_;
    std::vector<Vec2> ring_;
};

}  // namespace sb
