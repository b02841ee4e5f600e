#pragma once

#include <string>
#include <string_view>

#include "platform/services/BackgroundWriter.h"

namespace sb {

class World;

// What the game asks of the device: its language, the game's own application id, opening a
// web or store page, quitting, and where the player's data lives.
class SystemServices {
public:
    explicit SystemServices(World& world);

    // The device's first preferred language as a lower-case code ("ru", "en", "uk", "be"), or
    // the override given on the command line; "" when the device names none.
    std::string SystemLanguage() const;
    void SetLanguageOverride(std::string language) { languageOverride_ = std::move(language); }

    const std::string& ApplicationId() const { return applicationId_; }
    void SetApplicationId(std::string id) { applicationId_ = std::move(id); }

    // With a window the address goes to the system browser or store; a headless run only logs
    // "open url <address>".
    void SetWindowed(bool windowed) { windowed_ = windowed; }
    bool OpenURL(std::string_view url);

    // Asks the main loop to end after this frame.
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // The application's name and organization (the content's app.json), which name the
    // system's per-user directory for it.
    void SetAppName(std::string name, std::string organization);

    // The per-user directory for the save file, without a trailing separator; created when
    // missing. The command line's --data-dir replaces the system's choice.
    void SetDataDirectory(std::string dir);
    const std::string& DataDirectory();

    // The one thread that writes the player's files. The world waits for it at every scene
    // load and when it ends; the app waits at going to the background and at quit.
    BackgroundWriter& Writer() { return BackgroundWriter::Shared(); }

    // Percent-encodes everything but the unreserved characters, for query values.
    static std::string PercentEncode(std::string_view text);

private:
    std::string languageOverride_;
    std::string applicationId_;
    std::string appName_;
    std::string appOrganization_;
    std::string dataDirectory_;
    bool dataDirectoryReady_ = false;
    bool windowed_ = false;
    bool quitRequested_ = false;
};

}  // namespace sb
