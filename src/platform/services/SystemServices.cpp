/*
 * Answers the game's questions to the device through SDL: the preferred language, opening an
 * address, and the directory for the player's data. The setters store what the command line and
 * content supply, and the queries combine that with what the system reports. The data directory is
 * worked out on the first DataDirectory call and kept; the setters clear the ready flag when it
 * must be looked at again.
 */
#include "platform/services/SystemServices.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/services/Log.h"

namespace sb {
namespace {

// "uk_UA" -> "uk"; anything that is not a plain language code (such as "C") -> "".
std::string LanguageCode(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            break;
        }
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c < 'a' || c > 'z') {
            return "";
        }
        code += c;
    }
    // "C" gets this far as "c" and "POSIX" as "posix"; the length check turns both away.
    return code.size() >= 2 && code.size() <= 3 ? code : "";
}

std::string WithoutTrailingSlash(std::string dir) {
    // The size check keeps a bare root "/" from becoming an empty path.
    while (dir.size() > 1 && (dir.back() == '/' || dir.back() == '\\')) {
        dir.pop_back();
    }
    return dir;
}

}  // namespace

SystemServices::SystemServices(World&) {}

std::string SystemServices::SystemLanguage() const {
    // An override is reduced in the same way, so "ru_RU" gives "ru"; one that is no language code
    // gives "" without asking the device.
    if (!languageOverride_.empty()) {
        return LanguageCode(languageOverride_);
    }
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        return "";
    }
    std::string code;
    // SDL ends the list with an entry whose language is null. Unusable entries are passed over
    // until one yields a code.
    for (SDL_Locale* l = locales; l->language && code.empty(); ++l) {
        code = LanguageCode(l->language);
    }
    SDL_free(locales);
    return code;
}

bool SystemServices::OpenURL(std::string_view url) {
    if (!windowed_) {
        Log::Write("open url " + std::string(url));
        return true;
    }
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Write("cannot open url " + std::string(url) + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SystemServices::SetAppName(std::string name, std::string organization) {
    appName_ = std::move(name);
    appOrganization_ = std::move(organization);
    // The names matter only while no directory is set or found; after that a new name does not
    // move the data.
    if (dataDirectory_.empty()) {
        dataDirectoryReady_ = false;
    }
}

void SystemServices::SetDataDirectory(std::string dir) {
    dataDirectory_ = WithoutTrailingSlash(std::move(dir));
    dataDirectoryReady_ = false;
}

const std::string& SystemServices::DataDirectory() {
    if (dataDirectoryReady_) {
        return dataDirectory_;
    }
    // Set before the work, so a directory that cannot be created is logged once and its path is
    // still returned on every call.
    dataDirectoryReady_ = true;
    if (dataDirectory_.empty()) {
        char* pref = appName_.empty() ? nullptr
                                      : SDL_GetPrefPath(appOrganization_.c_str(), appName_.c_str());
        if (pref) {
            dataDirectory_ = WithoutTrailingSlash(pref);
            SDL_free(pref);
        } else {
            // No per-user directory (no home directory, or no name to ask for one by): keep
            // the data beside the game.
            std::error_code ec;
            const std::string folder =
                appOrganization_.empty() ? "data" : appOrganization_ + "-data";
            dataDirectory_ = (std::filesystem::current_path(ec) / folder).string();
            Log::Write(std::string("no per-user data directory (") +
                       (appName_.empty() ? "no application name" : SDL_GetError()) + "), using " +
                       dataDirectory_);
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory_, ec);
    if (ec) {
        Log::Write("cannot create the data directory " + dataDirectory_ + ": " + ec.message());
    }
    return dataDirectory_;
}

std::string SystemServices::PercentEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        // Through a signed char, bytes above 127 would give a negative index into kHex. A space
        // (0x20) becomes "%20", and a two-byte UTF-8 letter becomes two such groups.
        auto c = static_cast<unsigned char>(ch);
        bool unreserved =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (unreserved || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace sb
