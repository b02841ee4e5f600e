/*
 * Turns the JSON members of one component or scene entry into C++ values, with each getter doing
 * its own type check and reporting a mismatch under a place such as "components[1].speed". A
 * getter goes through `Raw`, which notes the key as known, and `Finish` later compares the
 * object's keys with those notes. References take a second step: reading one queues its id with a
 * callback, and `ResolveRefs` runs the callbacks once the objects exist. The order is therefore
 * getters first, then `Finish`, then `ResolveRefs`.
 */
#include "platform/content/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/content/ContentReport.h"

namespace sb {

using nlohmann::json;

// Keeps `object` and `report` by reference, so both have to outlive this reader; `file` and
// `place` are its own copies.
Fields::Fields(const json& object, std::string file, std::string place, ContentReport& report)
    : object_(object), file_(std::move(file)), place_(std::move(place)), report_(report) {}

// An empty place stands for the root of a file, where the key stands alone: "layer" and not
// ".layer".
std::string Fields::Place(const char* key) const {
    return place_.empty() ? key : place_ + "." + key;
}

void Fields::Error(const std::string& message) {
    report_.Error(file_, place_, message);
}
void Fields::ErrorAt(const std::string& place, const std::string& message) {
    report_.Error(file_, place, message);
}
void Fields::Warning(const std::string& message) {
    report_.Warning(file_, place_, message);
}

// Notes the key before looking for it, so a key that is asked for counts as known even when it is
// absent or has the wrong type. The pointer leads into the caller's JSON and lives as long as that
// document does.
const json* Fields::Raw(const char* key) {
    used_.emplace_back(key);
    if (!object_.is_object()) {
        return nullptr;
    }
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

namespace {
// Returns false so that a getter can report and leave in one statement, before it touches `out`.
bool Wrong(ContentReport& report, const std::string& file, const std::string& place,
           const char* want) {
    report.Error(file, place, std::string("expected ") + want);
    return false;
}

// A number the field's type holds: JSON numbers may be far larger than a float or an int.
bool FitsFloat(const json& v) {
    // Integers pass without a check: the largest 64-bit one is about 1.8e19, far below the float
    // limit. A value such as 1e39 fits a double but not a float and is refused here.
    return !v.is_number_float() || std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}
bool FitsInt(const json& v) {
    // Unsigned values are compared before any conversion to `int64_t`. Read as signed,
    // 18446744073709551615 would become -1 and pass the range check below.
    if (v.is_number_unsigned()) {
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    }
    const int64_t i = v.get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}
constexpr const char* kFloatRange = "a number of at most 3.4e38 either way";
constexpr const char* kIntRange = "a whole number from -2147483648 to 2147483647";
}  // namespace

bool Fields::Get(const char* key, float& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    if (!v->is_number()) {
        return Wrong(report_, file_, Place(key), "a number");
    }
    if (!FitsFloat(*v)) {
        return Wrong(report_, file_, Place(key), kFloatRange);
    }
    out = v->get<float>();
    return true;
}

bool Fields::Get(const char* key, int& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    // The parser stores 3.0 as a floating-point number, so it is refused here although its value
    // is whole; only 3 is accepted.
    if (!v->is_number_integer()) {
        return Wrong(report_, file_, Place(key), "a whole number");
    }
    if (!FitsInt(*v)) {
        return Wrong(report_, file_, Place(key), kIntRange);
    }
    out = v->get<int>();
    return true;
}

bool Fields::Get(const char* key, bool& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    if (!v->is_boolean()) {
        return Wrong(report_, file_, Place(key), "true or false");
    }
    out = v->get<bool>();
    return true;
}

bool Fields::Get(const char* key, std::string& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    if (!v->is_string()) {
        return Wrong(report_, file_, Place(key), "a string");
    }
    out = v->get<std::string>();
    return true;
}

bool Fields::Get(const char* key, Vec2& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    // The size is tested before the elements are indexed, and `||` stops at the first failure, so
    // a shorter list is never read past its end.
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
        return Wrong(report_, file_, Place(key), "[x, y]");
    }
    out = {(*v)[0].get<float>(), (*v)[1].get<float>()};
    return true;
}

bool Fields::Get(const char* key, Color& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
    // `ok` is also the loop condition, so the loop does not run on a value that is no list and
    // ends at the first element that is no number.
    for (size_t i = 0; ok && i < v->size(); ++i) {
        ok = (*v)[i].is_number();
    }
    if (!ok) {
        return Wrong(report_, file_, Place(key), "[r, g, b] or [r, g, b, a]");
    }
    // Three numbers give an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
    out = {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
           v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
    return true;
}

bool Fields::Get(const char* key, std::vector<float>& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    // The whole list is checked before `out` is cleared, so one bad element leaves the caller's
    // default list complete instead of half replaced. An empty list passes and empties `out`.
    if (!v->is_array() ||
        !std::all_of(v->begin(), v->end(), [](const json& e) { return e.is_number(); })) {
        return Wrong(report_, file_, Place(key), "a list of numbers");
    }
    if (!std::all_of(v->begin(), v->end(), FitsFloat)) {
        return Wrong(report_, file_, Place(key), "a list of numbers of at most 3.4e38 either way");
    }
    out.clear();
    for (const json& e : *v) {
        out.push_back(e.get<float>());
    }
    return true;
}

bool Fields::Get(const char* key, std::vector<int>& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    if (!v->is_array() ||
        !std::all_of(v->begin(), v->end(), [](const json& e) { return e.is_number_integer(); })) {
        return Wrong(report_, file_, Place(key), "a list of whole numbers");
    }
    // Runs after the whole-number test because `FitsInt` takes its argument for an integer.
    if (!std::all_of(v->begin(), v->end(), FitsInt)) {
        return Wrong(report_, file_, Place(key),
                     "a list of whole numbers from -2147483648 to 2147483647");
    }
    out.clear();
    for (const json& e : *v) {
        out.push_back(e.get<int>());
    }
    return true;
}

bool Fields::Get(const char* key, std::vector<std::string>& out) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    if (!v->is_array() ||
        !std::all_of(v->begin(), v->end(), [](const json& e) { return e.is_string(); })) {
        return Wrong(report_, file_, Place(key), "a list of strings");
    }
    out.clear();
    for (const json& e : *v) {
        out.push_back(e.get<std::string>());
    }
    return true;
}

// True means there is nothing to report, which includes the case of no name table having been set.
// False comes only after the fault has been reported.
bool Fields::CheckName(const std::string& place, NameKind kind, const std::string& name) {
    if (!names_ || name.empty() || names_->Exists(kind, name)) {
        return true;
    }
    report_.Error(file_, place, std::string("no ") + NameKindWord(kind) + " \"" + name + "\"");
    return false;
}

bool Fields::GetName(const char* key, NameKind kind, std::string& out) {
    if (!Get(key, out)) {
        return false;
    }
    // The result is dropped on purpose: the return value tells whether a string was read, not
    // whether the content exists.
    CheckName(Place(key), kind, out);
    return true;
}

bool Fields::GetNames(const char* key, NameKind kind, std::vector<std::string>& out) {
    if (!Get(key, out)) {
        return false;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        // Each element gets a place of its own, so a bad third entry of "sprites" is reported at
        // "sprites[2]".
        CheckName(Place(key) + "[" + std::to_string(i) + "]", kind, out[i]);
    }
    return true;
}

// True means that the reference is queued, not that its object exists. A JSON null counts as no
// reference and is not reported, which leaves the field at its default.
bool Fields::DeferRef(const char* key, std::function<void(GameObject*)> assign) {
    const json* v = Raw(key);
    if (!v || v->is_null()) {
        return false;
    }
    if (!v->is_string()) {
        return Wrong(report_, file_, Place(key), "an object id");
    }
    refs_.push_back(PendingRef{key, v->get<std::string>(), std::move(assign)});
    return true;
}

bool Fields::GetRef(const char* key, GameObject*& out) {
    // The callback holds `out` by reference, so the field has to stay at the same address until
    // `ResolveRefs` has run.
    return DeferRef(key, [&out](GameObject* o) { out = o; });
}

bool Fields::GetRef(const char* key, ObjectRef& out) {
    return DeferRef(key, [&out](GameObject* o) { out = o; });
}

bool Fields::GetRefs(const char* key, std::vector<GameObject*>& out) {
    // The list gets its full length at once and its elements later, each by index. It must not be
    // shortened between reading and resolving, or a callback would write past its end.
    return DeferRefs(
        key, [&out](size_t n) { out.assign(n, nullptr); },
        [&out](size_t i, GameObject* o) { out[i] = o; });
}

bool Fields::GetRefs(const char* key, std::vector<ObjectRef>& out) {
    return DeferRefs(
        key, [&out](size_t n) { out.assign(n, ObjectRef()); },
        [&out](size_t i, GameObject* o) { out[i] = o; });
}

bool Fields::DeferRefs(const char* key, const std::function<void(size_t)>& size,
                       std::function<void(size_t, GameObject*)> assign) {
    const json* v = Raw(key);
    if (!v) {
        return false;
    }
    if (!v->is_array() ||
        !std::all_of(v->begin(), v->end(), [](const json& e) { return e.is_string(); })) {
        return Wrong(report_, file_, Place(key), "a list of object ids");
    }
    size(v->size());
    for (size_t i = 0; i < v->size(); ++i) {
        // The index is part of the key, so an id that is not found is reported at the element, as
        // in "targets[1]". Each entry carries its own copy of `assign`.
        refs_.push_back(PendingRef{std::string(key) + "[" + std::to_string(i) + "]",
                                   (*v)[i].get<std::string>(),
                                   [assign, i](GameObject* o) { assign(i, o); }});
    }
    return true;
}

// Has to follow the last getter, since a key not yet asked for would be warned about as unknown.
void Fields::Finish() {
    if (!object_.is_object()) {
        return;
    }
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& k = it.key();
        // "type" is exempt because `ObjectBuilder::BuildComponents` takes it straight from the
        // entry, without going through a getter.
        if (k == "type" || std::find(used_.begin(), used_.end(), k) != used_.end()) {
            continue;
        }
        report_.Warning(file_, Place(k.c_str()), "unknown key");
    }
}

void Fields::ResolveRefs(const Resolver& resolve) {
    for (PendingRef& r : refs_) {
        GameObject* o = resolve(r.id);
        if (!o) {
            report_.Error(file_, Place(r.key.c_str()), "no object with id \"" + r.id + "\"");
        }
        // Runs for a missing object too, with null, so the field ends up empty rather than keeping
        // an earlier value.
        r.assign(o);
    }
    // Emptied so that a second call does not assign the same references again.
    refs_.clear();
}

}  // namespace sb
