// libFuzzer target for the save file reader: any bytes must either be rejected with a message or
// decode to a record whose encoding reads back to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "game/data/SaveCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    Data data;
    std::string error;
    if (!DecodeSave(std::span(bytes, size), data, error)) {
        if (error.empty()) {
            std::abort();  // a rejection must always say why
        }
        return 0;
    }
    // Compared as bytes, so a NaN soul count still counts as the same record.
    const std::vector<uint8_t> encoded = EncodeSave(data);
    Data again;
    if (!DecodeSave(encoded, again, error) || EncodeSave(again) != encoded) {
        std::abort();
    }
    return 0;
}
