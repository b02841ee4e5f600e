/*
 * Turns the text of a layout into a checked Layout with one rectangular grid. ReadLayout loads the
 * file and hands it to ParseLayout, which walks the lines once: header and legend lines go to a
 * Reader, while grid rows collect in a chunk that is joined to the right of the earlier ones.
 * Finish runs last, since only then are the legend and the whole grid known. Faults are gathered
 * rather than thrown, so one pass can report several of them.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "levelgen/layout.h"
#include "levelgen/terrain.h"

namespace levelgen {

// Returns a pointer into the legend, so adding an entry afterwards can leave it dangling. A null
// result means that the glyph has no legend entry.
const LegendEntry* Layout::Find(char glyph) const {
    for (const LegendEntry& e : legend) {
        if (e.glyph == glyph) {
            return &e;
        }
    }
    return nullptr;
}

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// The text after the first word, trimmed: "title The Bone Clearing" gives "The Bone Clearing".
std::string Rest(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    const size_t gap = line.find_first_of(" \t", start);
    if (gap == std::string::npos) {
        return "";
    }
    const size_t from = line.find_first_not_of(" \t", gap);
    if (from == std::string::npos) {
        return "";
    }
    const size_t to = line.find_last_not_of(" \t\r");
    return line.substr(from, to - from + 1);
}

bool IsHeaderKey(const std::string& w) {
    for (const char* key :
         {"level", "map", "world", "title", "fall", "backdrop", "object", "area"}) {
        if (w == key) {
            return true;
        }
    }
    return false;
}

// Fills the caller's Layout and error list through references, so it must not outlive either. A
// fault does not stop the reading; success is judged by ParseLayout from the length of the error
// list.
class Reader {
public:
    Reader(const std::string& file, Layout& out, std::vector<std::string>& errors)
        : file_(file), out_(out), errors_(errors) {}

    void Fault(int line, const std::string& what) {
        errors_.push_back(file_ + ":" + std::to_string(line) + ": " + what);
    }

    void HeaderLine(const std::string& line, int number) {
        const std::vector<std::string> w = Words(line);
        const std::string& key = w[0];
        if (key == "level") {
            out_.level = Rest(line);
        } else if (key == "map") {
            out_.map = Rest(line);
        } else if (key == "title") {
            out_.title = Rest(line);
        } else if (key == "world") {
            // Read into a local first, so a rejected value leaves the world that the layout
            // already had.
            float world = 0.0f;
            if (w.size() != 2 || !ToFloat(w[1], world) || world < 1 || world > 6) {
                Fault(number, "world must be a number from 1 to 6");
            } else {
                out_.world = static_cast<int>(world);
            }
        } else if (key == "fall") {
            if (w.size() != 2 || !ToFloat(w[1], out_.fallDepth) || out_.fallDepth <= 0.0f) {
                Fault(number, "fall must be a height in metres above 0");
            }
        } else if (key == "backdrop") {
            out_.backdrop = true;
        } else if (key == "object" || key == "area" || key == "scene") {
            LegendLine(w, key == "area", key == "scene", number);
        } else {
            Fault(number, "unknown line \"" + key + "\" (level, map, world, title, fall, " +
                              "backdrop, object, area, grid)");
        }
    }

    // The template name is a single word, and so is each key=value pair, because the line was
    // split at whitespace. An entry refused for its glyph is dropped whole; one with a bad pair is
    // still kept.
    void LegendLine(const std::vector<std::string>& w, bool area, bool scene, int number) {
        if (w.size() < 3 || w[1].size() != 1) {
            Fault(number, w[0] + " needs a one-character glyph and a template name");
            return;
        }
        LegendEntry e;
        e.glyph = w[1][0];
        e.templateName = w[2];
        e.area = area;
        e.scene = scene;
        e.line = number;
        // ParseLayout strips a '|' from both ends of a row, so an object with this glyph in the
        // last cell could vanish.
        if (e.glyph == '|') {
            Fault(number, "'|' frames the grid's rows and cannot be a glyph");
            return;
        }
        if (IsTerrain(e.glyph)) {
            Fault(number, std::string("'") + e.glyph + "' is a terrain character");
            return;
        }
        if (out_.Find(e.glyph)) {
            Fault(number, std::string("'") + e.glyph + "' is already in the legend");
            return;
        }
        // A bad pair is reported and skipped but the entry still joins the legend; otherwise every
        // cell with its glyph would raise a second fault in Finish.
        for (size_t i = 3; i < w.size(); ++i) {
            const size_t eq = w[i].find('=');
            // The split is at the first '=', so "a=b=c" gives the key "a" and the value "b=c",
            // while "=5" and "dx=" are refused.
            if (eq == std::string::npos || eq == 0 || eq + 1 == w[i].size()) {
                Fault(number, "\"" + w[i] + "\" is not key=value");
                continue;
            }
            const std::string k = w[i].substr(0, eq);
            const std::string v = w[i].substr(eq + 1);
            // The shifts belong to the entry itself and never reach the properties. "height" is
            // taken this way for areas alone; on an ordinary object it is a property like any
            // other.
            float* shift = k == "dx" ? &e.dx : k == "dy" ? &e.dy : nullptr;
            if (shift || (area && k == "height")) {
                float* target = shift ? shift : &e.height;
                if (!ToFloat(v, *target)) {
                    Fault(number, k + " must be a number");
                }
            } else if (k == "name") {
                e.name = v;
            } else if (scene && k.find('.') == std::string::npos) {
                Fault(number, "a scene object's \"" + k +
                                  "\" must name its component: " + "Component." + k);
            } else {
                e.properties.push_back({k, v});
            }
        }
        out_.legend.push_back(std::move(e));
    }

    // Has to run after the last chunk is joined, because it pads the rows and checks every cell
    // against the finished legend. An entry may therefore stand below the grid that uses it.
    void Finish(int lastLine) {
        if (out_.level.empty()) {
            Fault(lastLine, "no \"level\" line naming the scene");
        }
        if (out_.map.empty()) {
            Fault(lastLine, "no \"map\" line naming the map file");
        }
        if (out_.grid.empty()) {
            Fault(lastLine, "no grid");
            return;
        }
        size_t width = 0;
        for (const std::string& row : out_.grid) {
            width = std::max(width, row.size());
        }
        int heroes = 0;
        for (size_t r = 0; r < out_.grid.size(); ++r) {
            std::string& row = out_.grid[r];
            // Width() looks at the first row only, and later code indexes every row up to that
            // width, so all the rows must be equally long.
            row.resize(width, ' ');
            for (size_t c = 0; c < row.size(); ++c) {
                const char g = row[c];
                heroes += g == kHero ? 1 : 0;
                if (!IsTerrain(g) && !out_.Find(g)) {
                    Fault(out_.gridLine, "grid row " + std::to_string(r + 1) + ", column " +
                                             std::to_string(c + 1) + ": '" + std::string(1, g) +
                                             "' is neither terrain nor in the legend");
                }
            }
        }
        if (heroes != 1) {
            Fault(out_.gridLine, "the grid must hold exactly one hero start '@', it holds " +
                                     std::to_string(heroes));
        }
    }

private:
    std::string file_;
    Layout& out_;
    std::vector<std::string>& errors_;
};

}  // namespace

// Overwrites `out` even when it returns false. The whole text must be used up: "2.5" passes and
// "3m" fails at the 'm'. Empty text needs its own test, since there the end pointer already stands
// on the terminator.
bool ToFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && end && *end == '\0';
}

bool ParseLayout(const std::string& text, const std::string& file, Layout& out,
                 std::vector<std::string>& errors) {
    // The list may already hold faults from elsewhere, so the result depends on whether it grew,
    // not on whether it is empty.
    const size_t before = errors.size();
    out = Layout{};
    out.file = file;
    Reader reader(file, out, errors);
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // The grid comes in chunks set side by side, each opened by a "grid" line (the rest of that
    // line says what the stretch is); a row is a line that starts with '|'.
    std::vector<std::string> chunk;
    int chunkLine = 0;
    bool inGrid = false;
    // Joins the chunk just read to the grid; before the first "grid" line it does nothing. The
    // first chunk sets the number of rows and later ones must match it, as row r of each continues
    // row r of the grid.
    auto closeChunk = [&] {
        if (!inGrid) {
            return;
        }
        if (out.grid.empty()) {
            out.grid = chunk;
            out.gridLine = chunkLine;
        } else if (chunk.size() != out.grid.size()) {
            reader.Fault(chunkLine, "this grid chunk has " + std::to_string(chunk.size()) +
                                        " rows, the first one " + std::to_string(out.grid.size()));
        } else {
            // Short rows are padded before joining, or the new chunk would start at a different
            // column in each row. If the rows so far are 10 and 8 long, both become 10 and the
            // chunk begins at column 10.
            size_t width = 0;
            for (const std::string& row : out.grid) {
                width = std::max(width, row.size());
            }
            for (size_t r = 0; r < chunk.size(); ++r) {
                out.grid[r].resize(width, ' ');
                out.grid[r] += chunk[r];
            }
        }
        chunk.clear();
    };
    while (std::getline(in, line)) {
        ++number;
        // The file is read in binary, so CRLF endings leave a '\r' here. It would hide a row's
        // closing '|' from the test below.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        const size_t start = line.find_first_not_of(" \t");
        // A row counts only with its '|' in the first column and after a "grid" line; before that,
        // such a line reaches HeaderLine and is reported as unknown.
        if (inGrid && !line.empty() && line[0] == '|') {
            if (chunk.empty()) {
                chunkLine = number;
            }
            // A closing '|' marks where the row ends, trailing spaces and all.
            std::string row = line.substr(1);
            if (!row.empty() && row.back() == '|') {
                row.pop_back();
            }
            chunk.push_back(row);
            continue;
        }
        if (start == std::string::npos || line[start] == '#') {
            continue;  // blank lines and comments
        }
        if (Words(line)[0] == "grid") {
            closeChunk();
            inGrid = true;
            // A provisional line for faults, replaced by the line of the first row when one comes.
            chunkLine = number + 1;
            continue;
        }
        if (inGrid && !IsHeaderKey(Words(line)[0])) {
            continue;  // words between the rows of a chunk are notes
        }
        reader.HeaderLine(line, number);
    }
    // No "grid" line follows the last chunk, so it is joined here, before Finish looks at the
    // grid.
    closeChunk();
    reader.Finish(number);
    return errors.size() == before;
}

// Rows and columns are numbered from 0. The ruler's four leading spaces match the three-character
// row number and the '|'. The upper line marks each tenth column with its tens digit alone, so
// column 120 shows '2' above '0'.
std::string ShowGrid(const Layout& layout) {
    std::string tens = "    ";
    std::string ones = "    ";
    for (int c = 0; c < layout.Width(); ++c) {
        tens += c % 10 == 0 ? std::to_string(c / 10 % 10)[0] : ' ';
        ones += std::to_string(c % 10)[0];
    }
    std::string out = layout.file + " (" + layout.level + ")\n" + tens + "\n" + ones + "\n";
    for (int r = 0; r < layout.Height(); ++r) {
        std::string number = std::to_string(r);
        out += std::string(3 - number.size(), ' ') + number + "|" +
               layout.grid[static_cast<size_t>(r)] + "|\n";
    }
    return out;
}

bool ReadLayout(const std::string& path, Layout& out, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // An unreadable file has no line to point at, so this fault carries the path alone, and
        // `out` is left untouched.
        errors.push_back(path + ": cannot read the layout");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseLayout(text.str(), path, out, errors);
}

}  // namespace levelgen
