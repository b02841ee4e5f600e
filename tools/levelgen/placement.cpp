/*
 * Works out which objects a layout places and where, in metres from the bottom left corner.
 * PlaceObjects scans the grid for point objects, then merges the cells of each area glyph into
 * rectangles through AreaRuns, and last adds fall zones under the open columns. Map objects are
 * numbered in that order, while scene objects go to a list of their own. Nearest and OfTemplate
 * search the finished map objects.
 */
#include "levelgen/placement.h"

#include <cctype>
#include <map>

#include "levelgen/terrain.h"

namespace levelgen {

// The pointers lead into `objects`, so they hold only while the placement lives and that list is
// unchanged.
std::vector<const Placed*> Placement::OfTemplate(const std::string& name) const {
    std::vector<const Placed*> out;
    for (const Placed& p : objects) {
        if (p.templateName == name) {
            out.push_back(&p);
        }
    }
    return out;
}

namespace {

// "trap_switch" becomes "TrapSwitch": the name Tiled shows for an unnamed object.
std::string CamelName(const std::string& templateName) {
    std::string out;
    bool upper = true;
    for (char c : templateName) {
        if (c == '_' || c == '/') {
            upper = true;
            continue;
        }
        // The cast to unsigned char is needed because toupper is undefined for negative values.
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

// A block of cells with both ends included; rows count from the top, so row1 is the lowest.
struct Run {
    int row0, row1, c0, c1;
};

// Blocks of one glyph: runs along each row, joined with the run of the same span just above.
std::vector<Run> AreaRuns(const Layout& layout, char glyph) {
    // `open` holds the blocks that reach the row above and may still grow; `done` holds those that
    // have ended.
    std::vector<Run> done;
    std::vector<Run> open;
    for (int r = 0; r < layout.Height(); ++r) {
        const std::string& row = layout.grid[static_cast<size_t>(r)];
        std::vector<Run> next;
        for (int c = 0; c < layout.Width(); ++c) {
            if (row[static_cast<size_t>(c)] != glyph) {
                continue;
            }
            int end = c;
            while (end + 1 < layout.Width() && row[static_cast<size_t>(end + 1)] == glyph) {
                ++end;
            }
            Run run{r, r, c, end};
            // Only an identical span continues a block. Two rows of "AA." over one of "AAA" give
            // two blocks: rows 0 to 1 with columns 0 to 1, then row 2 with columns 0 to 2.
            for (auto it = open.begin(); it != open.end(); ++it) {
                if (it->c0 == c && it->c1 == end) {
                    run.row0 = it->row0;
                    open.erase(it);
                    break;
                }
            }
            next.push_back(run);
            c = end;
        }
        // Continued blocks were erased from `open`, so whatever is left there ended on the row
        // above.
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    return done;
}

}  // namespace

// Entries are kept as pointers into the layout's legend, so the layout must outlive the result.
Placement PlaceObjects(const Layout& layout) {
    Placement out;
    const int h = layout.Height();
    std::map<std::string, int> counts;
    auto add = [&](Placed p) {
        // Ids are the position in the list plus one; WriteMap derives the next free id from the
        // list's size.
        p.id = static_cast<int>(out.objects.size()) + 1;
        if (p.name.empty()) {
            // Counted per template and only for unnamed objects, so two unnamed "trap_switch"
            // become TrapSwitch1 and TrapSwitch2.
            p.name = CamelName(p.templateName) + std::to_string(++counts[p.templateName]);
        }
        out.objects.push_back(std::move(p));
    };
    // Points, from the top row down and left to right.
    for (int r = 0; r < h; ++r) {
        for (int c = 0; c < layout.Width(); ++c) {
            const char g = layout.grid[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const float x = static_cast<float>(c) + 0.5f;
            // Rows count down from the top but y counts up: with 10 rows, row 9 lies at 0 and row
            // 0 at 9.
            const float y = static_cast<float>(h - r - 1);
            if (g == kHero) {
                out.heroX = x;
                out.heroY = y;
            }
            const LegendEntry* e = layout.Find(g);
            if (!e || e->area) {
                continue;
            }
            Placed p;
            p.entry = e;
            p.templateName = e->templateName;
            p.name = e->name;
            p.x = x + e->dx;
            p.y = y + e->dy;
            if (e->scene) {
                out.sceneObjects.push_back(std::move(p));
            } else {
                add(std::move(p));
            }
        }
    }
    // Areas, in legend order.
    for (const LegendEntry& e : layout.legend) {
        if (!e.area) {
            continue;
        }
        for (const Run& run : AreaRuns(layout, e.glyph)) {
            Placed p;
            p.entry = &e;
            p.templateName = e.templateName;
            p.name = e.name;
            p.x = static_cast<float>(run.c0) + e.dx;
            // The lowest row gives the bottom edge: in 10 rows, a block over rows 3 to 5 starts at
            // 4 and is 3 high. A set height replaces the 3 and leaves the bottom where it is.
            p.y = static_cast<float>(h - run.row1 - 1) + e.dy;
            p.w = static_cast<float>(run.c1 - run.c0 + 1);
            p.h = e.height > 0.0f ? e.height : static_cast<float>(run.row1 - run.row0 + 1);
            add(std::move(p));
        }
    }
    // A fall zone at the foot of every pit: the columns whose bottom cell is open.
    const std::string& bottom = layout.grid.empty() ? std::string() : layout.grid.back();
    for (int c = 0; c < layout.Width(); ++c) {
        if (IsSolid(bottom[static_cast<size_t>(c)])) {
            continue;
        }
        int end = c;
        while (end + 1 < layout.Width() && !IsSolid(bottom[static_cast<size_t>(end + 1)])) {
            ++end;
        }
        Placed p;
        p.templateName = "fall_zone";
        p.name = "Pit" + std::to_string(++counts["pit"]);
        p.x = static_cast<float>(c);
        p.y = 0.0f;
        p.w = static_cast<float>(end - c + 1);
        p.h = layout.fallDepth;
        // Skips `add` because the name is already made, so the id has to be set here by the same
        // rule.
        out.objects.push_back(p);
        out.objects.back().id = static_cast<int>(out.objects.size());
        c = end;
    }
    return out;
}

// Squared distances are enough to compare. On a tie the earlier object wins, as only a smaller
// distance replaces it. Scene objects are not searched, and the result is null when the glyph has
// no map object.
const Placed* Nearest(const Placement& placement, char glyph, float x, float y) {
    const Placed* best = nullptr;
    float bestD = 0.0f;
    for (const Placed& p : placement.objects) {
        if (!p.entry || p.entry->glyph != glyph) {
            continue;
        }
        const float d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
        if (!best || d < bestD) {
            best = &p;
            bestD = d;
        }
    }
    return best;
}

}  // namespace levelgen
