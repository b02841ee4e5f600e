#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/render/AnimatorController.h"

namespace sb {

class ContentReport;

// Reads and checks one state machine file (format in content/anim/README.md). Every fault is
// reported with the file and the place, e.g. `transitions[3].when[0]: unknown trigger "jmp"`;
// unknown keys are warned about. A file with any fault gives nullptr: a half-read machine
// would play something nobody authored.
// Without art (checkSheets false) sheets are not looked up: such clips draw nothing and a clip
// without a "frames" list is taken to be as long as its last event frame.
class AnimatorControllerReader {
public:
    static std::unique_ptr<AnimatorController> ReadFile(const std::string& path, std::string name,
                                                        ContentReport& report, bool checkSheets);

private:
    AnimatorControllerReader(std::string file, ContentReport& report, bool checkSheets);

    void Read(const nlohmann::json& root);
    void ReadParameters(const nlohmann::json& node);
    void ReadClips(const nlohmann::json& node);
    void ReadClip(const std::string& place, const nlohmann::json& node, AnimationClip& clip);
    void ReadEvents(const std::string& place, const nlohmann::json& node, AnimationClip& clip);
    void ReadStates(const nlohmann::json& node);
    void ReadTransitions(const nlohmann::json& node);
    void ReadTransition(const std::string& place, const nlohmann::json& node);
    bool ReadCondition(const std::string& place, const nlohmann::json& node,
                       AnimatorCondition& out);
    void AddParameter(std::vector<std::string>& list, const std::string& place,
                      const std::string& parameter);
    void Error(const std::string& place, const std::string& message);
    void Warning(const std::string& place, const std::string& message);

    std::string file_;
    ContentReport& report_;
    bool checkSheets_;
    AnimatorController controller_;
};

}  // namespace sb
