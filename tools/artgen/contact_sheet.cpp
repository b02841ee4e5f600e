/*
 * Lays the frames of rendered sheets out on PNG pages. Sheets without an error go once onto a
 * shrunken page of everything and once onto pages for their group. Both kinds pass through
 * composePage, which measures rows with layoutRow before drawRow draws them; drawRow measures
 * again, so both must get the same scale or rows would overrun the canvas. Rows are pointers into
 * the caller's vector, which has to stay unchanged during the call.
 */
#include "artgen/contact_sheet.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "artgen/png_io.h"

namespace artgen {
namespace {

constexpr int kPageWidth = 1800;
constexpr int kPageHeight = 1400;
constexpr int kGap = 6;
const Rgba kGrey = {0.5f, 0.5f, 0.5f, 1.0f};
const Rgba kPaper = {0.16f, 0.16f, 0.18f, 1.0f};

// Frames of a sheet wrap onto further lines when they do not fit the page width.
struct RowLayout {
    float scale;
    int frameW, frameH, perLine, lines;
    // Each line shows its frames twice, with a gap above, between and below: for frames 50 pixels
    // high that is 2 * 50 + 3 * 6 = 118 pixels.
    int height() const { return lines * (2 * frameH + 3 * kGap); }
};

RowLayout layoutRow(const RenderedSheet& s, float preferred) {
    RowLayout r;
    // A frame too wide for the page is shrunk below the preferred scale: one of 3564 pixels gets
    // 1782 / 3564 = 0.5.
    r.scale = std::min(preferred, (kPageWidth - 3.0f * kGap) / s.info.frameWidth);
    r.frameW = static_cast<int>(s.info.frameWidth * r.scale + 0.5f);
    r.frameH = static_cast<int>(s.info.frameHeight * r.scale + 0.5f);
    r.perLine = std::max(1, (kPageWidth - kGap) / (r.frameW + kGap));
    // Rounds up so that a part-filled last line counts. Frames 100 pixels wide fit 1794 / 106 = 16
    // to a line, so 20 frames take 2 lines.
    r.lines = (s.info.frames + r.perLine - 1) / r.perLine;
    return r;
}

// A backdrop strip: the picture tiled sideways, bottom-aligned, scaled by `scale`.
void drawBackdrop(Canvas& page, const Canvas& backdrop, int x, int y, int w, int h, float scale) {
    Canvas strip(w, h);
    strip.clear(kGrey);
    float bw = backdrop.width() * scale;
    float top = h - backdrop.height() * scale;
    // Advances by the scaled picture width, so the backdrop width and the scale must be positive
    // for the loop to end.
    for (float bx = 0; bx < w; bx += bw)
        strip.drawScaled(backdrop, bx, top, scale);
    page.draw(strip, x, y);
}

int drawRow(Canvas& page, const RenderedSheet& s, const Canvas& backdrop, int y, float preferred) {
    RowLayout r = layoutRow(s, preferred);
    for (int line = 0; line < r.lines; ++line) {
        int first = line * r.perLine;
        int count = std::min(r.perLine, s.info.frames - first);
        int width = count * (r.frameW + kGap) + kGap;
        int top = y + line * (2 * r.frameH + 3 * kGap);
        Canvas grey(width, r.frameH);
        grey.clear(kGrey);
        page.draw(grey, kGap, top + kGap);
        drawBackdrop(page, backdrop, kGap, top + 2 * kGap + r.frameH, width, r.frameH,
                     r.scale * 0.75f);
        for (int i = 0; i < count; ++i) {
            float x = static_cast<float>(2 * kGap + i * (r.frameW + kGap));
            const Canvas& frame = s.frames[first + i];
            page.drawScaled(frame, x, static_cast<float>(top + kGap), r.scale);
            page.drawScaled(frame, x, static_cast<float>(top + 2 * kGap + r.frameH), r.scale);
        }
    }
    return r.height();
}

Canvas composePage(const std::vector<const RenderedSheet*>& rows, const Canvas& backdrop,
                   float preferredScale) {
    int height = kGap;
    for (const auto* s : rows)
        height += layoutRow(*s, preferredScale).height();
    Canvas page(kPageWidth, height);
    page.clear(kPaper);
    int y = 0;
    for (const auto* s : rows)
        y += drawRow(page, *s, backdrop, y, preferredScale);
    return page;
}

}  // namespace

std::vector<std::string> writeContactSheets(const std::string& path,
                                            const std::vector<RenderedSheet>& sheets,
                                            const Canvas& backdrop, float zoom,
                                            std::string& error) {
    namespace fs = std::filesystem;
    std::vector<std::string> written;
    std::vector<const RenderedSheet*> all;
    std::vector<std::string> groups;
    std::map<std::string, std::vector<const RenderedSheet*>> byGroup;
    for (const auto& s : sheets) {
        if (!s.error.empty())
            continue;
        all.push_back(&s);
        // The map sorts its keys, so this list keeps the order in which the groups first appear.
        if (!byGroup.count(s.group))
            groups.push_back(s.group);
        byGroup[s.group].push_back(&s);
    }

    // Overview: everything shrunk onto one page.
    Canvas overview = composePage(all, backdrop, 0.35f);
    if (!savePng(overview, path, error))
        return written;
    written.push_back(path);

    fs::path base(path);
    for (const auto& group : groups) {
        std::vector<const RenderedSheet*> page;
        int height = kGap, number = 1;
        auto flush = [&] {
            // An empty page writes no file and uses up no number, which matters when the first
            // sheet of a group is already too tall.
            if (page.empty())
                return true;
            fs::path file = base.parent_path() / (base.stem().string() + "_" + group + "_" +
                                                  std::to_string(number++) + ".png");
            if (!savePng(composePage(page, backdrop, zoom), file.string(), error))
                return false;
            written.push_back(file.string());
            page.clear();
            height = kGap;
            return true;
        };
        for (const auto* s : byGroup[group]) {
            int h = layoutRow(*s, zoom).height();
            // Flushes before a sheet that would overflow: with rows of 600 the height goes 6, 606,
            // 1206, and the third row starts a new page. A sheet taller than the limit still gets
            // a page to itself, because composePage sizes the canvas from its rows.
            if (height + h > kPageHeight && !flush())
                return written;
            page.push_back(s);
            height += h;
        }
        if (!flush())
            return written;
    }
    return written;
}

}  // namespace artgen
