#include "app/App.h"
#include "app/AppOptions.h"

int main(int argc, char** argv) {
    sb::AppOptions options;
    if (std::optional<int> status = sb::ParseCommandLine(argc, argv, options)) {
        return *status;
    }
    return sb::RunApp(options);
}
