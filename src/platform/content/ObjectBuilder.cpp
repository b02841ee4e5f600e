/*
 * Builds game objects from JSON entries of scenes and templates. `BuildEntry` sends a plain entry
 * to `BuildObject` and one with a "template" key to `BuildTemplateEntry`, which calls
 * `BuildInstance`; that loads the template's file and goes back into `BuildEntry` with a
 * `BuildUnit` of its own. A unit gathers one file's ids and the field readers whose references are
 * still open, and `Resolve` closes them after the file's objects exist. The first build of a file
 * reports its faults openly, and later copies report into `quiet_`, where they are counted but not
 * shown.
 */
#include "platform/content/ObjectBuilder.h"

#include <algorithm>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentHooks.h"
#include "platform/content/ContentJson.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

using nlohmann::json;

namespace {

// The name becomes part of a path under "templates/", so an absolute path, a backslash or ".." is
// refused. Subfolders are allowed: "enemies/bat" leads to "templates/enemies/bat.json".
bool ValidTemplateName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

void Fault(BuildUnit& unit, const std::string& place, const std::string& message) {
    unit.report->Error(unit.file, place, message);
}

}  // namespace

// Remembers how many errors the shared report already holds, so `Faults` can leave out those that
// came before this builder.
ObjectBuilder::ObjectBuilder(World& world, const ComponentRegistry& registry, ContentFiles& files,
                             ContentReport& report, const ContentNames* names)
    : world_(world),
      registry_(registry),
      files_(files),
      report_(report),
      names_(names),
      reportErrorsAtStart_(report.Errors()) {
    // Set before anything is built, so that repeated faults of later copies do not reach the log.
    quiet_.echoToLog = false;
    // A world that builds from content without loading a scene gets the layers before its
    // first object, so what it builds meets as the content says from the first step.
    EnsureContentLayers(world_, files_.Physics(report_));
}

// Counts the errors added since construction plus the silent ones of repeated copies. With 3
// errors at the start, 5 now and 4 silent ones, the result is 5 - 3 + 4 = 6.
int ObjectBuilder::Faults() const {
    return report_.Errors() - reportErrorsAtStart_ + quiet_.Errors();
}

BuildUnit ObjectBuilder::BeginUnit(std::string file, bool& alreadyBuilt) {
    BuildUnit unit;
    unit.file = std::move(file);
    // Reads the flag before setting it: the first unit made for a file gets the open report, and
    // later ones get the quiet one.
    unit.report = alreadyBuilt ? &quiet_ : &report_;
    alreadyBuilt = true;
    return unit;
}

GameObject* ObjectBuilder::BuildEntry(const json& entry, const std::string& place,
                                      GameObject* parent, BuildUnit& unit,
                                      const std::string& defaultName) {
    if (!entry.is_object()) {
        Fault(unit, place, "expected an object");
        return nullptr;
    }
    // An exception becomes a fault at this entry's place, so the caller can go on with the next
    // entry. It also lets `BuildInstance` reach the line that takes the template off its stack.
    try {
        if (entry.contains("template")) {
            return BuildTemplateEntry(entry, place, parent, unit);
        }
        return BuildObject(entry, place, parent, unit, defaultName);
    } catch (const std::exception& e) {
        Fault(unit, place, std::string("could not be built: ") + e.what());
        return nullptr;
    }
}

bool ObjectBuilder::ReadLayer(Fields& fields, const std::string& place, BuildUnit& unit,
                              GameObject& object) {
    std::string name;
    if (!fields.Get("layer", name)) {
        return false;
    }
    // A negative number means that the name is unknown; the object then keeps its layer. False
    // covers an absent, mistyped or unknown layer alike.
    int number = ContentLayerByName(world_, files_.Physics(report_), name);
    if (number < 0) {
        Fault(unit, KeyPlace(place, "layer"), "unknown layer \"" + name + "\"");
        return false;
    }
    object.SetLayer(number);
    return true;
}

void ObjectBuilder::ReadTransform(Fields& fields, GameObject& object) {
    // Starts from the object's present value and sets it only if the key was read, so an entry or
    // override may change the position alone and leave rotation and scale as they were.
    Vec2 position = object.LocalPosition();
    if (fields.Get("position", position)) {
        object.SetLocalPosition(position);
    }
    float rotation = object.LocalRotation();
    if (fields.Get("rotation", rotation)) {
        object.SetLocalRotation(rotation);
    }
    Vec2 scale = object.LocalScale();
    if (fields.Get("scale", scale)) {
        object.SetLocalScale(scale);
    }
}

GameObject* ObjectBuilder::BuildObject(const json& entry, const std::string& place,
                                       GameObject* parent, BuildUnit& unit,
                                       const std::string& defaultName) {
    Fields fields(entry, unit.file, place, *unit.report);
    std::string id;
    bool hasId = fields.Get("id", id);
    // "name" wins if present, then the caller's default, then the id, then "GameObject". A
    // template root with the id "b1" and no name is thus called after its template, not "b1".
    std::string name = !defaultName.empty() ? defaultName : (hasId ? id : "GameObject");
    fields.Get("name", name);
    GameObject* object = world_.CreateObject(name, parent);
    fields.Get("tag", object->tag);
    ReadLayer(fields, place, unit, *object);
    bool active = true;
    if (fields.Get("active", active)) {
        object->SetActive(active);
    }
    ReadTransform(fields, *object);
    // Both keys are fetched before `Finish`, which would otherwise warn about them as unknown;
    // their contents are built afterwards.
    const json* components = fields.Raw("components");
    const json* children = fields.Raw("children");
    fields.Finish();

    if (hasId) {
        // A plain object brings no inner ids, hence the null scope. Its id is registered before
        // its children's, so if a child repeats it, the child is the one reported as the
        // duplicate.
        RegisterId(unit, id, KeyPlace(place, "id"), object, nullptr);
    }
    if (components) {
        BuildComponents(*object, *components, place, unit);
        // Runs after the whole component list is built, because the check looks at the object with
        // all its components and not at a single one.
        CheckCalls(*object, KeyPlace(place, "components"), unit);
    }
    if (children) {
        if (!children->is_array()) {
            Fault(unit, KeyPlace(place, "children"), "expected a list of objects");
        } else {
            for (size_t i = 0; i < children->size(); ++i) {
                // The result is not needed: a child that fails has its fault reported at its own
                // place, and the loop goes on with the others.
                BuildEntry((*children)[i], IndexPlace(place, "children", i), object, unit);
            }
        }
    }
    return object;
}

void ObjectBuilder::BuildComponents(GameObject& object, const json& list, const std::string& place,
                                    BuildUnit& unit) {
    if (!list.is_array()) {
        Fault(unit, KeyPlace(place, "components"), "expected a list of components");
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string at = IndexPlace(place, "components", i);
        auto type = entry.is_object() ? entry.find("type") : entry.end();
        // The order of the tests matters: `type` is followed only once the entry is known to be an
        // object that has the key. A bad entry is skipped and the remaining components are still
        // built.
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            Fault(unit, at, "a component needs a \"type\"");
            continue;
        }
        const std::string typeName = type->get<std::string>();
        std::unique_ptr<Component> made = registry_.Create(typeName);
        if (!made) {
            Fault(unit, at, "unknown component type \"" + typeName + "\"");
            continue;
        }
        // The object takes over the component, and the plain pointer is used just for reading its
        // fields.
        Component* component = object.AddComponent(std::move(made));
        ReadFields(*component, entry, at, unit);
    }
}

GameObject* ObjectBuilder::BuildTemplateEntry(const json& entry, const std::string& place,
                                              GameObject* parent, BuildUnit& unit) {
    Fields fields(entry, unit.file, place, *unit.report);
    std::string templateName;
    std::string id;
    bool named = fields.Get("template", templateName);
    bool hasId = fields.Get("id", id);
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale;
    // The flags tell an absent key from a value that was read. Without them the locals' starting
    // values would overwrite the position, rotation or scale the template gives its root.
    bool hasPosition = fields.Get("position", position);
    bool hasRotation = fields.Get("rotation", rotation);
    bool hasScale = fields.Get("scale", scale);
    const json* override = fields.Raw("override");
    // Asking for these keys through `Raw` does two things: it finds those that need the special
    // warning, and it marks them as known so that `Finish` does not warn a second time.
    for (const char* key : {"name", "tag", "layer", "active", "components", "children"}) {
        if (fields.Raw(key)) {
            unit.report->Warning(unit.file, KeyPlace(place, key),
                                 "ignored: a template instance takes this under \"override\"");
        }
    }
    fields.Finish();
    // `BuildEntry` has seen the key, so failing to read it means it was no string, which the
    // getter has already reported.
    if (!named) {
        return nullptr;
    }

    std::unique_ptr<IdScope> scope;
    GameObject* root = BuildInstance(templateName, parent, &unit, place, scope);
    if (!root) {
        return nullptr;
    }
    if (hasPosition) {
        root->SetLocalPosition(position);
    }
    if (hasRotation) {
        root->SetLocalRotation(rotation);
    }
    if (hasScale) {
        root->SetLocalScale(scale);
    }
    if (override) {
        // Has to run before `scope` is handed to `RegisterId`, as it finds the children to change
        // through it. References read in an override are queued in the outer unit, so they name
        // ids of the file that holds the override, not ids of the template.
        ApplyOverride(*root, *override, KeyPlace(place, "override"), unit, *scope, true);
    }
    if (hasId) {
        RegisterId(unit, id, KeyPlace(place, "id"), root, std::move(scope));
    }
    return root;
}

// Makes one copy of a template and passes out the ids inside it through `scope`. With an `outer`
// unit, faults in the request itself are reported at `where` in that file; without one they are
// reported under the template's file.
GameObject* ObjectBuilder::BuildInstance(const std::string& templateName, GameObject* parent,
                                         BuildUnit* outer, const std::string& where,
                                         std::unique_ptr<IdScope>& scope) {
    const std::string file = "templates/" + templateName + ".json";
    auto fault = [&](const std::string& message) {
        if (outer) {
            Fault(*outer, where, message);
        } else {
            report_.Error(file, "", message);
        }
    };
    if (!ValidTemplateName(templateName)) {
        fault("bad template name \"" + templateName + "\"");
        return nullptr;
    }
    // The stack holds the templates now being built, one inside another. If it is a, b, c and c
    // asks for b, the message reads "b -> c -> b", leaving out a, which is not part of the loop.
    auto cycleStart = std::find(templateStack_.begin(), templateStack_.end(), templateName);
    if (cycleStart != templateStack_.end()) {
        std::string chain;
        for (auto it = cycleStart; it != templateStack_.end(); ++it) {
            chain += *it + " -> ";
        }
        fault("template cycle: " + chain + templateName);
        return nullptr;
    }
    // Copies made while the game runs find the template in the cache without a disk look-up.
    ContentFiles::JsonEntry* entry = files_.CachedJson(file);
    if (!entry && !files_.Exists(file)) {
        fault("unknown template \"" + templateName + "\"");
        return nullptr;
    }
    if (!entry) {
        entry = &files_.Json(file, report_);
    }
    if (!entry->ok) {
        return nullptr;
    }
    BuildUnit unit = BeginUnit(file, entry->built);
    // On the stack only while its content is being built, so two copies side by side are no cycle,
    // but a template that contains itself is.
    templateStack_.push_back(templateName);
    GameObject* root = BuildEntry(entry->doc, "", parent, unit, templateName);
    templateStack_.pop_back();
    // Closes the copy's references against its own ids, so that two copies do not point into each
    // other. It has to come before the move below, since it reads `unit.scope`.
    Resolve(unit);
    scope = std::move(unit.scope);
    return root;
}

// Changes an instance after it is built, going down through "children" by calling itself.
// `instance` holds the ids of the whole copy and stays the same at each depth.
void ObjectBuilder::ApplyOverride(GameObject& object, const json& override,
                                  const std::string& place, BuildUnit& unit,
                                  const IdScope& instance, bool isRoot) {
    if (!override.is_object()) {
        Fault(unit, place, "expected an object");
        return;
    }
    Fields fields(override, unit.file, place, *unit.report);
    fields.Get("name", object.name);
    fields.Get("tag", object.tag);
    ReadLayer(fields, place, unit, object);
    bool active = true;
    if (fields.Get("active", active)) {
        object.SetActive(active);
    }
    // For the root the transform keys are not asked for at all, so `Finish` warns about a
    // "position" there as an unknown key.
    if (!isRoot) {
        // The instance itself is placed by the instance's own position, rotation and scale.
        ReadTransform(fields, object);
    }
    const json* components = fields.Raw("components");
    const json* children = fields.Raw("children");
    fields.Finish();

    if (components) {
        const std::string at = KeyPlace(place, "components");
        if (!components->is_object()) {
            Fault(unit, at, "expected an object keyed by component type");
        } else {
            // Unlike the list in an object entry, components are keyed by type here, since they
            // exist already and are only changed. The first component of that type takes the
            // fields, and a type the object lacks is a fault.
            for (auto it = components->begin(); it != components->end(); ++it) {
                Component* target = nullptr;
                for (const auto& c : object.Components()) {
                    if (it.key() == c->TypeName()) {
                        target = c.get();
                        break;
                    }
                }
                if (!target) {
                    Fault(unit, KeyPlace(at, it.key()),
                          "no " + it.key() + " component on \"" + object.name + "\"");
                    continue;
                }
                ReadFields(*target, it.value(), KeyPlace(at, it.key()), unit);
            }
            // New Animator fields may change what the earlier check of this object looked at, so
            // the check runs again, after all component overrides have been read.
            if (components->contains("Animator")) {
                CheckCalls(object, KeyPlace(at, "Animator"), unit);
            }
        }
    }
    if (children) {
        const std::string at = KeyPlace(place, "children");
        if (!children->is_object()) {
            Fault(unit, at, "expected an object keyed by child id or name");
            return;
        }
        for (auto it = children->begin(); it != children->end(); ++it) {
            // The key is tried as an id first and as a name second, so an id wins over a child of
            // the same name. An id can lead to any object registered in the copy, while a name is
            // looked up from this object.
            GameObject* target = instance.Resolve(it.key());
            if (!target) {
                target = object.FindChild(it.key());
            }
            if (!target) {
                Fault(unit, KeyPlace(at, it.key()),
                      "no child with id or name \"" + it.key() + "\" in \"" + object.name + "\"");
                continue;
            }
            // `isRoot` is false from here down, so children, unlike the instance's root, can be
            // moved, turned and scaled by the override.
            ApplyOverride(*target, it.value(), KeyPlace(at, it.key()), unit, instance, false);
        }
    }
}

void ObjectBuilder::CheckCalls(const GameObject& object, const std::string& place,
                               BuildUnit& unit) {
    // Once per file, like the file's other faults: copies made later are not checked again.
    if (unit.report != &quiet_) {
        CheckAnimationCalls(object, unit.file, place, *unit.report);
    }
}

void ObjectBuilder::ReadFields(Component& component, const json& fields, const std::string& place,
                               BuildUnit& unit) {
    if (!fields.is_object()) {
        Fault(unit, place, "expected an object of fields");
        return;
    }
    auto reader = std::make_unique<Fields>(fields, unit.file, place, *unit.report);
    // Set before `Read`, because names are checked at the moment a getter reads them.
    reader->SetNames(names_);
    try {
        component.Read(*reader);
    } catch (const std::exception& e) {
        Fault(unit, place, std::string("fields could not be read: ") + e.what());
    }
    reader->Finish();
    // The reader is kept because it holds the queued references; destroyed here, it would lose
    // them before `Resolve` could fill the fields in. The component must still exist at that
    // point.
    unit.pending.push_back(std::move(reader));
}

// Wraps the value as an object with this one key, so that a component can read it like authored
// JSON. Returns false if no component asked for the key. If several would read it, the first in
// the object's list takes it.
bool ObjectBuilder::GiveField(GameObject& object, const std::string& key, const json& value,
                              const std::string& place, BuildUnit& unit) {
    auto holder = std::make_unique<json>(json::object());
    (*holder)[key] = value;
    // Which component reads the key shows only by reading: try each on a report nobody sees,
    // then read it for real into the one that took it.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        ContentReport probe;
        probe.echoToLog = false;
        // The trial reads into the real component, so the one that takes the key has its `Read`
        // run twice, and that method must allow being repeated. References queued in the trial
        // vanish with it, and names go unchecked because no name table is set.
        Fields trial(*holder, unit.file, place, probe);
        try {
            component.Read(trial);
        } catch (const std::exception&) {
            // The real read below reports it.
        }
        trial.Finish();
        // Depends on the exact text `Fields::Finish` writes. If that wording changed, no key would
        // look unread and the first component would take everything. A value of the wrong type
        // still counts as read, so the real read reports it.
        bool unread =
            std::any_of(probe.Lines().begin(), probe.Lines().end(),
                        [](const std::string& line) { return line.ends_with(": unknown key"); });
        if (!unread) {
            ReadFields(component, *holder, place, unit);
            // The reader now waiting in the unit refers to this JSON, so the unit has to keep it.
            unit.owned.push_back(std::move(holder));
            return true;
        }
    }
    return false;
}

// Makes an object known to references under `id`. For a template copy, `inner` carries the ids
// inside it and is filed under the same id.
void ObjectBuilder::RegisterId(BuildUnit& unit, const std::string& id, const std::string& place,
                               GameObject* object, std::unique_ptr<IdScope> inner) {
    if (id.empty() || id.find('/') != std::string::npos) {
        Fault(unit, place, "bad id \"" + id + "\": an id is not empty and has no '/'");
        return;
    }
    // `emplace` leaves an existing entry alone, so the first object keeps the id and `it->second`
    // gives its place for the message. The later object stays in the world, but references do not
    // reach it by this id.
    auto [it, added] = unit.idPlaces.emplace(id, place);
    if (!added) {
        Fault(unit, place, "duplicate id \"" + id + "\" (first at " + it->second + ")");
        return;
    }
    unit.scope->objects[id] = object;
    if (inner) {
        unit.scope->instances[id] = std::move(inner);
    }
}

void ObjectBuilder::Resolve(BuildUnit& unit) {
    const IdScope& scope = *unit.scope;
    // Covers the readers of the whole unit in one pass, so two objects can refer to each other
    // whichever was built first.
    for (auto& fields : unit.pending) {
        fields->ResolveRefs([&scope](const std::string& id) { return scope.Resolve(id); });
    }
    // The readers are dropped once their references are assigned; nothing in the unit needs them
    // any longer.
    unit.pending.clear();
}

}  // namespace sb
