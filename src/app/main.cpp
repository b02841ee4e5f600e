#include <malloc.h>

#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    // Pictures are large blocks that come and go with the scenes. By default the C library
    // raises its threshold for giving such blocks their own pages each time one is freed, so
    // later pictures land in the heap and their memory is never handed back; a fixed threshold
    // keeps every picture-sized block returnable.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    sb::AppOptions options;
    if (std::optional<int> status = sb::ParseCommandLine(argc, argv, options)) {
        return *status;
    }
    return sb::RunApp(options);
}
