#include "platform/scene/DelayedCalls.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace sb {

void DelayedCalls::Add(Component* owner, std::string_view name, double dueTime) {
    calls_.push_back(Call{owner, std::string(name), dueTime, nextOrder_++, false});
    earliest_ = std::min(earliest_, dueTime);
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
    for (Call& c : calls_) {
        if (c.owner == owner && c.name == name) {
            c.cancelled = true;
        }
    }
}

void DelayedCalls::CancelAll(const Component* owner) {
    for (Call& c : calls_) {
        if (c.owner == owner) {
            c.cancelled = true;
        }
    }
}

bool DelayedCalls::Pending(const Component* owner, std::string_view name) const {
    for (const Call& c : calls_) {
        if (!c.cancelled && c.owner == owner && c.name == name) {
            return true;
        }
    }
    return false;
}

void DelayedCalls::RunDue(double now) {
    // Due calls run in due order. Each is looked up again before it runs, because an earlier
    // call may have cancelled it or destroyed its owner, and calls may add new calls.
    // Cancelled calls wait to be swept until a call is due.
    if (now + 1e-6 < earliest_) {
        return;
    }
    std::vector<std::pair<double, long>> due;
    for (const Call& c : calls_) {
        if (!c.cancelled && now + 1e-6 >= c.due) {
            due.emplace_back(c.due, c.order);
        }
    }
    std::sort(due.begin(), due.end());
    for (const auto& [when, order] : due) {
        (void)when;
        for (size_t i = 0; i < calls_.size(); ++i) {
            if (calls_[i].order != order) {
                continue;
            }
            if (!calls_[i].cancelled) {
                calls_[i].cancelled = true;
                Component* owner = calls_[i].owner;
                std::string name = calls_[i].name;
                owner->CallByName(name);
            }
            break;
        }
    }
    calls_.erase(
        std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled; }),
        calls_.end());
    earliest_ = kNever;
    for (const Call& c : calls_) {
        earliest_ = std::min(earliest_, c.due);
    }
}

}  // namespace sb
