#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/content/ContentNames.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace sb {

class ContentReport;

// Reads the authored fields of one component from its JSON object. Each getter leaves `out`
// untouched when the key is absent, reports a wrong type with the file and place, and returns
// whether it read a value. Keys no getter asked for are warned about when reading ends.
// References name another object of the same scene or template by its "id"; they are
// resolved after the whole scene or template copy exists, so a copy's references point into
// the copy.
class Fields {
public:
    using Resolver = std::function<GameObject*(const std::string& id)>;

    Fields(const nlohmann::json& object, std::string file, std::string place,
           ContentReport& report);

    bool Get(const char* key, float& out);
    bool Get(const char* key, int& out);
    bool Get(const char* key, bool& out);
    bool Get(const char* key, std::string& out);
    bool Get(const char* key, Vec2& out);   // [x, y]
    bool Get(const char* key, Color& out);  // [r, g, b, a] or [r, g, b], 0..1
    bool Get(const char* key, std::vector<float>& out);
    bool Get(const char* key, std::vector<int>& out);
    bool Get(const char* key, std::vector<std::string>& out);

    // A string that names a piece of content (a sprite, a sound file, a template, a scene, an
    // animation machine). Read like any string; when the loader knows the content, a name it
    // lacks is a fault at this place ("no sprite \"x\"") and the value is still taken, so the
    // game shows what it can. An empty name names nothing and is not checked.
    bool GetName(const char* key, NameKind kind, std::string& out);
    bool GetNames(const char* key, NameKind kind, std::vector<std::string>& out);
    // The same check for a name read from a field of a shape of its own; `place` is the full
    // place, as Place(key) gives it plus the way into the value ("...pools[2].template").
    bool CheckName(const std::string& place, NameKind kind, const std::string& name);
    void SetNames(const ContentNames* names) { names_ = names; }

    // An object reference ("id" of an object in this scene or template copy).
    bool GetRef(const char* key, GameObject*& out);
    // A list of object references.
    bool GetRefs(const char* key, std::vector<GameObject*>& out);
    // A component of the referenced object.
    template <class T>
    bool GetRef(const char* key, T*& out) {
        return DeferRef(key, [&out](GameObject* o) { out = o ? o->GetComponent<T>() : nullptr; });
    }
    // The same, held by references that yield nothing once their object is gone: for objects
    // that may be destroyed before the component that refers to them.
    bool GetRef(const char* key, ObjectRef& out);
    bool GetRefs(const char* key, std::vector<ObjectRef>& out);
    template <class T>
    bool GetRef(const char* key, Ref<T>& out) {
        return DeferRef(key, [&out](GameObject* o) { out = o ? o->GetComponent<T>() : nullptr; });
    }

    // The raw value, for fields with a shape of their own; nullptr when absent.
    const nlohmann::json* Raw(const char* key);
    void Error(const std::string& message);
    // A fault at a place of its own (Place(key) and the way into the value).
    void ErrorAt(const std::string& place, const std::string& message);
    void Warning(const std::string& message);
    const std::string& File() const { return file_; }
    std::string Place(const char* key) const;

    // Called by the loader: the deferred references and the unknown-key check.
    bool DeferRef(const char* key, std::function<void(GameObject*)> assign);
    // A list of ids: `size` is told the count, then `assign` each resolved element.
    bool DeferRefs(const char* key, const std::function<void(size_t)>& size,
                   std::function<void(size_t, GameObject*)> assign);
    void Finish();
    void ResolveRefs(const Resolver& resolve);

private:
    struct PendingRef {
        std::string key;
        std::string id;
        std::function<void(GameObject*)> assign;
    };

    const nlohmann::json& object_;
    std::string file_;
    std::string place_;
    ContentReport& report_;
    const ContentNames* names_ = nullptr;
    std::vector<std::string> used_;
    std::vector<PendingRef> refs_;
};

}  // namespace sb
