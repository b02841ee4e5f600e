#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace sb {
class Text;
}  // namespace sb

// The tutorial signs of the first levels: text i shows tutorial line i in the current
// language.
// Authored fields: "tutorText" (ids of up to ten labels, in tutorial order).
class Tutor : public sb::Component {
public:
    static constexpr size_t kMaxTexts = 10;

    const char* TypeName() const override { return "Tutor"; }
    void Read(sb::Fields& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateTutorial();

    static Tutor* instance;

    std::vector<sb::Text*> tutorText;

private:
    std::vector<sb::GameObject*> tutorTextObjects_;
};
