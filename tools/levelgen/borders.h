#pragma once

#include <string>
#include <vector>

namespace levelgen {

struct Layout;

// An enemy walks to the borders its legend line gives (`stopPointLeft`, `stopPointRight`, in
// metres from where it stands) and turns only there: a wall or a fence of earth or bricks on
// its row before a border, short of a body's half width, has it walk into the wall for good.
// Each such border is a fault "file:line: ...", the line being the glyph's legend line and the
// place given by column and row as `levelgen --show` numbers them.
void CheckBorders(const Layout& layout, std::vector<std::string>& errors);

}  // namespace levelgen
