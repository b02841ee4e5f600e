/*
 * Keeps the content root in one static string, set from SB_CONTENT_DIR on first use and shared by
 * these functions.
 */
#include "platform/content/ContentDir.h"

namespace sb {
namespace {
std::string& Root() {
    static std::string root = SB_CONTENT_DIR;
    return root;
}
}  // namespace

const std::string& ContentDir() {
    return Root();
}
void SetContentDir(std::string dir) {
    Root() = std::move(dir);
}
std::string ContentPath(const std::string& relative) {
    return Root() + "/" + relative;
}

}  // namespace sb
