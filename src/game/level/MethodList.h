#pragma once

#include <functional>
#include <vector>

// A multicast list of callbacks without arguments. Each subscriber adds its handler under a key
// (itself) and removes it when it goes, so no handler outlives its owner.
class MethodList {
public:
    using Method = std::function<void()>;

    void Add(const void* owner, Method method);
    void Remove(const void* owner);
    void Raise();
    int Count() const { return static_cast<int>(handlers_.size()); }

private:
    struct Handler {
        const void* owner;
        Method method;
    };
    std::vector<Handler> handlers_;
};
