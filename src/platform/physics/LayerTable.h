#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

// Physics layers by name in the order they are numbered, with the layers each one meets: bit j
// of meets[i] is set when names[i] meets names[j]. Meeting goes both ways (the reader of the
// content file checks it).
struct LayerTable {
    std::vector<std::string> names;
    std::vector<uint32_t> meets;

    // The place of a name in the table; -1 when it has none.
    int Find(std::string_view name) const {
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
};

}  // namespace sb
