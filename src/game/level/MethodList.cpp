/*
 * Keeps handlers in the order they were added and calls them from a copy, so adding or removing
 * during a raise changes the next raise, not the one under way.
 */
#include "game/level/MethodList.h"

#include <algorithm>

void MethodList::Add(const void* owner, Method method) { handlers_.push_back(Handler{owner, std::move(method)}); }

// Drops every handler added under this key; an unknown key changes nothing.
void MethodList::Remove(const void* owner) {
    handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(),
                                   [owner](const Handler& h) { return h.owner == owner; }),
                    handlers_.end());
}

void MethodList::Raise() {
    // A handler may subscribe or unsubscribe others: call a snapshot.
    std::vector<Handler> snapshot = handlers_;
    for (const Handler& h : snapshot) {
        h.method();
    }
}
