#pragma once

#include <string>
#include <vector>

namespace levelgen {

// One `key=value` of a legend line, kept as written; its type is decided when the map is
// written (true/false, a number, a reference to another placed object, else a string).
struct Property {
    std::string name;
    std::string value;
};

// What a letter of the grid stands for: a template placed at each cell that holds it, or, for
// an area, one rectangle over each block of cells that hold it. A scene object is placed in
// the scene file instead of the map, for fields a map cannot hold (lists, pairs).
struct LegendEntry {
    char glyph = 0;
    std::string templateName;
    bool area = false;
    bool scene = false;
    std::vector<Property> properties;  // set on the placed object
    std::string name;                  // the placed objects' name; empty: from the template
    float dx = 0.0f;                   // shift from the cell's bottom centre, metres
    float dy = 0.0f;
    float height = 0.0f;  // an area's height from its bottom, metres; 0: the cells' height
    int line = 0;
};

// A level as its designer writes it: a header, a legend and a grid of characters, one per
// square metre, read from the top row down (see docs/levels.md for the format).
struct Layout {
    std::string file;
    std::string level;  // the scene name, "LVL 1-2"
    std::string map;    // the map's file name without extension, "lvl1-2"
    int world = 1;
    std::string title;
    float fallDepth = 3.5f;  // height of the fall zones at the foot of every pit
    bool backdrop = false;   // a wall behind every space under a roof (tunnels, halls)
    std::vector<LegendEntry> legend;
    std::vector<std::string> grid;  // rows from the top, padded to one width
    int gridLine = 0;               // the file line of the first grid row

    int Width() const { return grid.empty() ? 0 : static_cast<int>(grid[0].size()); }
    int Height() const { return static_cast<int>(grid.size()); }
    const LegendEntry* Find(char glyph) const;
};

// Reads a layout file. Faults are appended as "file:line: fault"; returns false on any.
bool ReadLayout(const std::string& path, Layout& out, std::vector<std::string>& errors);
// The same from text, `file` naming it in the faults.
bool ParseLayout(const std::string& text, const std::string& file, Layout& out,
                 std::vector<std::string>& errors);

// A legend value read as a number: all of it, or false.
bool ToFloat(const std::string& text, float& out);

// The whole grid with a ruler of column numbers above and row numbers (from the top) beside it,
// to find a place in a long level.
std::string ShowGrid(const Layout& layout);

}  // namespace levelgen
