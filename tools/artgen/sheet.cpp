/*
 * Packs the equal-sized frames of an animation into one grid picture, and writes and reads the
 * JSON that tells how to cut it up again. Where trimToPaint is used it has to come first, as it
 * changes both frame size and pivot. layoutSheet then chooses the columns for that size, and
 * packSheet copies each frame to the cell framePosition gives. SheetInfo carries the result
 * between these steps and is what sidecarJson and parseSidecar turn into text and back.
 */
#include "artgen/sheet.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "artgen/png_io.h"

namespace artgen {

SheetInfo layoutSheet(int frameWidth, int frameHeight, int frames, int pivotX, int pivotY,
                      int maxWidth) {
    SheetInfo info;
    info.frameWidth = frameWidth;
    info.frameHeight = frameHeight;
    info.frames = frames;
    // Every cell of the sheet is uploaded whether a frame fills it or not, so take the
    // column count that leaves the fewest empty cells (the widest such layout), within
    // `maxWidth` across and down. A frame larger than the limit still gets one column.
    int most = std::max(1, std::min(frames, maxWidth / std::max(1, frameWidth)));
    info.columns = most;
    int bestCells = ((frames + most - 1) / most) * most;
    // Five frames of 512x512 within 2048 start at 4 columns with 8 cells; 3 columns need only 6
    // and win. Two columns also need 6, but a tie keeps the wider layout, and one column would be
    // 2560 high. Fewer columns only make the sheet taller, so the search can stop there.
    for (int columns = most - 1; columns >= 1; --columns) {
        int rows = (frames + columns - 1) / columns;
        if (rows * frameHeight > maxWidth)
            break;
        if (rows * columns < bestCells) {
            bestCells = rows * columns;
            info.columns = columns;
        }
    }
    info.pivotX = pivotX;
    info.pivotY = pivotY;
    return info;
}

// Needs at least one column. With 3 columns of 512x512 frames, index 4 lies at (512, 512).
FramePosition framePosition(const SheetInfo& info, int index) {
    return {(index % info.columns) * info.frameWidth, (index / info.columns) * info.frameHeight};
}

PaintBounds paintBounds(const std::vector<Canvas>& frames, int levels) {
    PaintBounds b;
    if (frames.empty())
        return b;
    int w = frames[0].width();
    int h = frames[0].height();
    // Left and top start at the far edge, so the first painted pixel pulls them in. If none does,
    // left stays beyond right, which the last test turns into all zeros.
    b.left = w;
    b.top = h;
    for (const Canvas& f : frames) {
        for (int y = 0; y < std::min(h, f.height()); ++y) {
            for (int x = 0; x < std::min(w, f.width()); ++x) {
                if (toByte(f.at(x, y).a, levels) == 0)
                    continue;
                b.left = std::min(b.left, x);
                b.top = std::min(b.top, y);
                b.right = std::max(b.right, x + 1);
                b.bottom = std::max(b.bottom, y + 1);
            }
        }
    }
    if (b.right <= b.left)
        b = {};
    return b;
}

void trimToPaint(std::vector<Canvas>& frames, int& pivotX, int& pivotY, int levels, int margin) {
    if (frames.empty())
        return;
    int w = frames[0].width();
    int h = frames[0].height();
    PaintBounds b = paintBounds(frames, levels);
    if (b.right <= b.left)
        return;  // nothing painted: keep the frames as drawn
    // The pivot stays inside the frame (on its edge at most), as every sheet's does.
    int left = std::max(0, std::min(b.left - margin, pivotX));
    // With paint from x 20 to 90, margin 2 and pivot 64, the cut runs from 18 to 92 and the pivot
    // becomes 46.
    int top = std::max(0, std::min(b.top - margin, pivotY));
    int right = std::min(w, std::max(b.right + margin, pivotX));
    int bottom = std::min(h, std::max(b.bottom + margin, pivotY));
    if (left == 0 && top == 0 && right == w && bottom == h)
        return;
    // One rectangle cuts all the frames, so they stay equal in size, as packSheet demands, and the
    // figure does not shift between frames.
    for (Canvas& f : frames) {
        Canvas cut(right - left, bottom - top);
        for (int y = 0; y < cut.height(); ++y)
            for (int x = 0; x < cut.width(); ++x)
                cut.at(x, y) = f.at(x + left, y + top);
        f = std::move(cut);
    }
    pivotX -= left;
    pivotY -= top;
}

Canvas packSheet(const std::vector<Canvas>& frames, const SheetInfo& info, std::string& error) {
    // The column check also guards framePosition from dividing by zero.
    if (static_cast<int>(frames.size()) != info.frames || info.columns <= 0) {
        error = "sheet has " + std::to_string(frames.size()) + " frames, layout expects " +
                std::to_string(info.frames);
        return {};
    }
    Canvas sheet(info.sheetWidth(), info.sheetHeight());
    for (int i = 0; i < info.frames; ++i) {
        const Canvas& f = frames[i];
        if (f.width() != info.frameWidth || f.height() != info.frameHeight) {
            error = "frame " + std::to_string(i) + " is " + std::to_string(f.width()) + "x" +
                    std::to_string(f.height()) + ", expected " + std::to_string(info.frameWidth) +
                    "x" + std::to_string(info.frameHeight);
            return {};
        }
        FramePosition pos = framePosition(info, i);
        sheet.draw(f, pos.x, pos.y);
    }
    return sheet;
}

std::string sidecarJson(const SheetInfo& info) {
    // The ordered kind keeps the keys as inserted; the plain json type would sort them.
    nlohmann::ordered_json j;
    j["frameWidth"] = info.frameWidth;
    j["frameHeight"] = info.frameHeight;
    j["frames"] = info.frames;
    j["columns"] = info.columns;
    j["pivot"] = {info.pivotX, info.pivotY};
    j["pixelsPerUnit"] = info.pixelsPerUnit;
    return j.dump() + "\n";
}

std::optional<SheetInfo> parseSidecar(const std::string& text, std::string& error) {
    // The false makes bad text come back as a discarded value instead of an exception.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    SheetInfo info;
    auto readInt = [&](const char* key, int& out) {
        if (!j.contains(key) || !j[key].is_number_integer()) {
            error = std::string("missing or non-integer \"") + key + "\"";
            return false;
        }
        out = j[key].get<int>();
        return true;
    };
    if (!readInt("frameWidth", info.frameWidth) || !readInt("frameHeight", info.frameHeight) ||
        !readInt("frames", info.frames) || !readInt("columns", info.columns) ||
        !readInt("pixelsPerUnit", info.pixelsPerUnit))
        return std::nullopt;
    // A missing pivot becomes null and so fails the array test below.
    const auto& pivot = j.contains("pivot") ? j["pivot"] : nlohmann::json();
    if (!pivot.is_array() || pivot.size() != 2 || !pivot[0].is_number() || !pivot[1].is_number()) {
        error = "\"pivot\" must be an array of two numbers";
        return std::nullopt;
    }
    // Fractions are accepted but cut off: 12.7 becomes 12.
    info.pivotX = pivot[0].get<int>();
    info.pivotY = pivot[1].get<int>();
    if (info.frameWidth <= 0 || info.frameHeight <= 0 || info.frames <= 0 || info.columns <= 0) {
        error = "frame size, frame count and columns must be positive";
        return std::nullopt;
    }
    return info;
}

}  // namespace artgen
