#pragma once

#include <ostream>
#include <string>

namespace sfxgen {

// Renders the whole sound set — every effect and every music loop — into an audio folder:
// effects as sfx/<name>.wav, loops as music/<name>.ogg.
class AudioSetBuilder {
public:
    // Returns false after reporting to `errors` when a file cannot be written.
    static bool build(const std::string& audioDir, std::ostream& log, std::ostream& errors);
};

}  // namespace sfxgen
