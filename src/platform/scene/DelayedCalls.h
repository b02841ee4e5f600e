#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sb {

class Component;

// Calls a component's registered method by name after a game-time delay. Stopping routines
// does not cancel them; destroying the owner does.
class DelayedCalls {
public:
    void Add(Component* owner, std::string_view name, double dueTime);
    void Cancel(const Component* owner, std::string_view name);
    void CancelAll(const Component* owner);
    bool Pending(const Component* owner, std::string_view name) const;
    void RunDue(double now);
    void Clear() {
        calls_.clear();
        earliest_ = kNever;
    }

private:
    struct Call {
        Component* owner = nullptr;
        std::string name;
        double due = 0.0;
        long order = 0;
        bool cancelled = false;
    };
    static constexpr double kNever = 1e300;
    std::vector<Call> calls_;
    long nextOrder_ = 0;
    // No call is due before this: most frames have nothing due and look at none of them.
    double earliest_ = kNever;
};

}  // namespace sb
