/*
 * Turns the JSON description of a state machine into an AnimatorController in which names have
 * become indices. Sections are read in the order parameters, clips, states, entry, transitions,
 * because each lookup searches lists that an earlier step filled. A problem is reported with its
 * place in the file and reading mostly goes on, so one run can show many mistakes. To make that
 * possible, broken entries are often stored with harmless values; ReadFile then throws the whole
 * controller away if an error was counted.
 */
#include "platform/render/AnimatorControllerReader.h"

#include <algorithm>
#include <sstream>

#include "platform/content/ContentFile.h"
#include "platform/content/ContentReport.h"
#include "platform/content/Fields.h"
#include "platform/render/SpriteLibrary.h"

namespace sb {

using nlohmann::json;

namespace {

const char* const kAny = "any";

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string Seconds(double s) {
    std::ostringstream out;
    out << s << " s";
    return out.str();
}

std::string Indexed(const std::string& place, size_t i) {
    return place + "[" + std::to_string(i) + "]";
}

}  // namespace

// Gives nullptr when the file can't be read as JSON or when reading it adds an error; warnings
// alone still give a controller. The error count is compared with its value before reading, not
// with zero, because the caller's report may already hold errors from elsewhere.
std::unique_ptr<AnimatorController> AnimatorControllerReader::ReadFile(const std::string& path,
                                                                       std::string name,
                                                                       ContentReport& report,
                                                                       bool checkSheets) {
    json root;
    if (!ReadJsonFile(path, report, root)) {
        return nullptr;
    }
    AnimatorControllerReader reader(ShownPath(path), report, checkSheets);
    const int errorsBefore = report.Errors();
    reader.Read(root);
    if (report.Errors() != errorsBefore) {
        return nullptr;
    }
    // The reader is local and finished, so its controller can be moved out. The name comes from
    // the caller and is set here because the reader knows only the shown path.
    auto controller = std::make_unique<AnimatorController>(std::move(reader.controller_));
    controller->name = std::move(name);
    return controller;
}

AnimatorControllerReader::AnimatorControllerReader(std::string file, ContentReport& report,
                                                   bool checkSheets)
    : file_(std::move(file)), report_(report), checkSheets_(checkSheets) {
    controller_.file = file_;
}

void AnimatorControllerReader::Error(const std::string& place, const std::string& message) {
    report_.Error(file_, place, message);
}

void AnimatorControllerReader::Warning(const std::string& place, const std::string& message) {
    report_.Warning(file_, place, message);
}

void AnimatorControllerReader::Read(const json& root) {
    if (!root.is_object()) {
        Error("", "expected an object with parameters, clips, entry, states, transitions");
        return;
    }
    Fields top(root, file_, "", report_);
    if (const json* p = top.Raw("parameters")) {
        ReadParameters(*p);
    }
    // The sections are looked up before Finish and read afterwards in the order their lookups
    // need, whatever order the file has them in.
    const json* clips = top.Raw("clips");
    const json* states = top.Raw("states");
    const json* entry = top.Raw("entry");
    const json* transitions = top.Raw("transitions");
    top.Finish();

    if (!clips) {
        Error("", "missing \"clips\"");
    } else {
        ReadClips(*clips);
    }
    // Without states, the entry and the transitions could only add unknown-state errors, so
    // reading stops here. Missing clips don't stop it: the states are still checked, and each clip
    // name they use is reported as unknown.
    if (!states) {
        Error("", "missing \"states\"");
        return;
    }
    ReadStates(*states);
    if (!entry) {
        Error("", "missing \"entry\" (the state it starts in)");
    } else if (!entry->is_string()) {
        Error("entry", "expected a state name");
    } else {
        // A failed lookup leaves -1 in the controller, which does no harm because the error keeps
        // ReadFile from returning it.
        controller_.entry = controller_.FindState(entry->get<std::string>());
        if (controller_.entry < 0) {
            Error("entry", "unknown state " + Quoted(entry->get<std::string>()));
        }
    }
    if (transitions) {
        ReadTransitions(*transitions);
    }
}

// Triggers and bools share one set of names. With "hit" in both lists, the triggers are added
// first, so the error lands on the entry in "bools".
void AnimatorControllerReader::AddParameter(std::vector<std::string>& list,
                                            const std::string& place,
                                            const std::string& parameter) {
    if (parameter.empty()) {
        Error(place, "empty parameter name");
        return;
    }
    if (controller_.FindTrigger(parameter) >= 0 || controller_.FindBool(parameter) >= 0) {
        Error(place, "parameter " + Quoted(parameter) + " is declared twice");
        return;
    }
    list.push_back(parameter);
}

void AnimatorControllerReader::ReadParameters(const json& node) {
    if (!node.is_object()) {
        Error("parameters", "expected an object with \"triggers\" and \"bools\"");
        return;
    }
    Fields f(node, file_, "parameters", report_);
    std::vector<std::string> triggers;
    std::vector<std::string> bools;
    f.Get("triggers", triggers);
    f.Get("bools", bools);
    f.Finish();
    for (size_t i = 0; i < triggers.size(); ++i) {
        AddParameter(controller_.triggers, Indexed("parameters.triggers", i), triggers[i]);
    }
    for (size_t i = 0; i < bools.size(); ++i) {
        AddParameter(controller_.bools, Indexed("parameters.bools", i), bools[i]);
    }
}

void AnimatorControllerReader::ReadClips(const json& node) {
    if (!node.is_object() || node.empty()) {
        Error("clips", "expected an object of clips by name");
        return;
    }
    // This json type iterates its objects sorted by key, so clip indices follow the names and not
    // the file: "run" written before "idle" still gets the higher index. A clip is stored even
    // when ReadClip reported errors, so states that use it don't also report an unknown clip.
    for (auto it = node.begin(); it != node.end(); ++it) {
        AnimationClip clip;
        clip.name = it.key();
        ReadClip("clips." + it.key(), it.value(), clip);
        controller_.clips.push_back(std::move(clip));
    }
}

// A clip with a sheet gets its length from its frames and fps; one without must state its length.
// The steps depend on each other: the sheet limits the frames, the frames and fps give the length,
// and the events are checked against all of these.
void AnimatorControllerReader::ReadClip(const std::string& place, const json& node,
                                        AnimationClip& clip) {
    if (!node.is_object()) {
        Error(place, "expected an object with \"sheet\" and \"fps\", or \"length\"");
        return;
    }
    Fields f(node, file_, place, report_);
    const bool hasSheet = f.Get("sheet", clip.sheetName);
    const bool hasFrames = f.Raw("frames") != nullptr;
    const bool hasFps = f.Raw("fps") != nullptr;
    const bool hasLength = f.Raw("length") != nullptr;
    f.Get("loop", clip.loop);
    const json* events = f.Raw("events");

    if (hasSheet) {
        if (hasLength) {
            Error(place + ".length", "only for clips without a sheet (frames and fps set it)");
        }
        if (!hasFps) {
            Error(place, "missing \"fps\" (frames per second)");
        } else if (f.Get("fps", clip.fps) && !(clip.fps > 0.0f)) {
            // Setting a bad rate back to 0 makes the later "fps > 0" tests skip the divisions,
            // both for the clip's length here and for frame events in ReadEvents.
            Error(place + ".fps", "must be > 0");
            clip.fps = 0.0f;
        }
        // With the check off, the sheet pointer stays null and the number of frames on the sheet
        // is unknown to the code below.
        if (checkSheets_) {
            clip.sheet = SpriteLibrary::Find(clip.sheetName);
            if (!clip.sheet) {
                Error(place + ".sheet", "no sprite sheet " + Quoted(clip.sheetName) + " in " +
                                            ShownPath(SpriteLibrary::ArtDir()));
            }
        }
        if (hasFrames) {
            if (f.Get("frames", clip.frames) && clip.frames.empty()) {
                Error(place + ".frames", "an empty list: a clip shows at least one frame");
            }
            for (size_t i = 0; i < clip.frames.size(); ++i) {
                const int frame = clip.frames[i];
                // -1 means the count is unknown, and then only negative frames are refused. With a
                // loaded sheet of 8 frames, 0 to 7 pass and 8 is an error.
                const int count = clip.sheet ? clip.sheet->frames : -1;
                if (frame < 0 || (count >= 0 && frame >= count)) {
                    Error(Indexed(place + ".frames", i),
                          "frame " + std::to_string(frame) + " is not on sheet " +
                              Quoted(clip.sheetName) + " (" + std::to_string(count) + " frames)");
                }
            }
        } else if (clip.sheet) {
            // Without a "frames" list the clip plays the whole sheet in order: a sheet of 4 frames
            // gives 0, 1, 2, 3.
            for (int i = 0; i < clip.sheet->frames; ++i) {
                clip.frames.push_back(i);
            }
        } else {
            // No art to count the frames: long enough for the last event frame.
            int last = 0;
            // Events on frames 3 and 5 give frames 0 to 5, so the range check in ReadEvents
            // accepts both; with no frame events the clip gets one frame. ReadEvents has not run
            // yet, so the types are tested here and malformed entries are skipped for it to
            // report.
            if (events && events->is_array()) {
                for (const json& e : *events) {
                    if (e.is_object() && e.contains("frame") && e["frame"].is_number_integer()) {
                        last = std::max(last, e["frame"].get<int>());
                    }
                }
            }
            for (int i = 0; i <= last; ++i) {
                clip.frames.push_back(i);
            }
        }
        if (clip.fps > 0.0f && !clip.frames.empty()) {
            // Six frames at 12 fps last 0.5 s. When the rate or the frame list is unusable, the
            // length stays 0.
            clip.length = static_cast<double>(clip.frames.size()) / clip.fps;
        }
    } else {
        if (hasFrames) {
            Error(place + ".frames", "frames need a \"sheet\"");
        }
        if (hasFps) {
            Error(place + ".fps", "a frame rate needs a \"sheet\"");
        }
        float length = 0.0f;
        if (!hasLength) {
            Error(place, "needs a \"sheet\", or a \"length\" in seconds for a logic-only clip");
        } else if (f.Get("length", length)) {
            // A length of 0 is allowed for a clip that plays once and is over at once, but a loop
            // needs time to pass in each round. A negative length is reported and then stored as
            // 0, so the event checks never work with a range that ends before it starts.
            if (length < 0.0f) {
                Error(place + ".length", "must be >= 0");
            } else if (length == 0.0f && clip.loop) {
                Error(place + ".length", "a looping clip needs a length > 0");
            }
            clip.length = std::max(0.0f, length);
        }
    }
    if (events) {
        // Events come last because a frame event needs the final frame count and fps, and a time
        // event needs the final length.
        ReadEvents(place + ".events", *events, clip);
    }
    f.Finish();
}

void AnimatorControllerReader::ReadEvents(const std::string& place, const json& node,
                                          AnimationClip& clip) {
    if (!node.is_array()) {
        Error(place, "expected a list of {\"frame\" or \"time\", \"call\"}");
        return;
    }
    for (size_t i = 0; i < node.size(); ++i) {
        const std::string at = Indexed(place, i);
        const json& e = node[i];
        if (!e.is_object()) {
            Error(at, "expected {\"frame\" or \"time\", \"call\"}");
            continue;
        }
        Fields f(e, file_, at, report_);
        AnimationEvent event;
        if (!f.Raw("call")) {
            Error(at, "missing \"call\" (the name it calls)");
        } else if (f.Get("call", event.call) && event.call.empty()) {
            Error(at + ".call", "empty name");
        }
        const bool hasFrame = f.Raw("frame") != nullptr;
        const bool hasTime = f.Raw("time") != nullptr;
        // Equal flags mean that both keys are present or that neither is; both cases are errors.
        if (hasFrame == hasTime) {
            Error(at, "needs exactly one of \"frame\" and \"time\"");
        } else if (hasFrame) {
            int frame = 0;
            if (clip.sheetName.empty()) {
                Error(at + ".frame", "a clip without a sheet has no frames; use \"time\"");
            } else if (f.Get("frame", frame)) {
                if (frame < 0 || static_cast<size_t>(frame) >= clip.frames.size()) {
                    Error(at + ".frame", "frame " + std::to_string(frame) +
                                             " is past the clip's end (" +
                                             std::to_string(clip.frames.size()) + " frames)");
                } else if (clip.fps > 0.0f) {
                    // Frame 3 at 12 fps becomes 0.25 s. The frame is an index into the clip's own
                    // list, not a frame number on the sheet: with "frames" [7, 8, 9], frame 0 is
                    // the moment sheet frame 7 appears.
                    event.time = frame / static_cast<double>(clip.fps);
                }
            }
        } else {
            float time = 0.0f;
            if (f.Get("time", time)) {
                // A looping clip's end is the next pass's start: place such an event at 0.
                const bool past = clip.loop ? time + kClipTimeSlack >= clip.length
                                            : time > clip.length + kClipTimeSlack;
                // In a clip of 0.5 s, an event at 0.5 is accepted when the clip plays once and
                // refused when it loops.
                if (time < 0.0f || past) {
                    Error(at + ".time", "time " + Seconds(time) + " is outside the clip (" +
                                            Seconds(clip.length) +
                                            (clip.loop ? ", looping)" : ")"));
                }
                // The time was read as a float, so 0.6 arrives as about 0.60000002 and would lie
                // past a length of 0.6. The slack above lets it through and the clamp puts it
                // exactly on the end. The upper bound is valid because the length is never
                // negative.
                event.time = std::clamp(static_cast<double>(time), 0.0, clip.length);
            }
        }
        f.Finish();
        clip.events.push_back(std::move(event));
    }
    // Sorting waits until frames have become seconds, since one list may mix both forms. The
    // stable sort matters for events at the same time: 0.25, 0.1, 0.25 becomes 0.1 and then the
    // two at 0.25 as they were written.
    std::stable_sort(
        clip.events.begin(), clip.events.end(),
        [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Every entry is stored under its name even when it has errors, so transitions that mention it
// don't report an unknown state as well. As with clips, the indices follow the sorted names.
void AnimatorControllerReader::ReadStates(const json& node) {
    if (!node.is_object() || node.empty()) {
        Error("states", "expected an object of states by name");
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string place = "states." + it.key();
        AnimatorState state;
        state.name = it.key();
        if (state.name == kAny) {
            Error(place, "\"any\" is reserved for transitions from every state");
        }
        if (!it.value().is_object()) {
            Error(place, "expected {\"clip\", \"speed\"}");
            controller_.states.push_back(std::move(state));
            continue;
        }
        Fields f(it.value(), file_, place, report_);
        std::string clip;
        if (!f.Raw("clip")) {
            Error(place, "missing \"clip\"");
        } else if (f.Get("clip", clip)) {
            state.clip = controller_.FindClip(clip);
            if (state.clip < 0) {
                Error(place + ".clip", "unknown clip " + Quoted(clip));
                // Index 0 replaces the failed lookup's -1 because ReadTransition later converts
                // this value to an unsigned index. It may still be out of range when no clips were
                // read, which is why that code checks the bound.
                state.clip = 0;
            }
        }
        // A speed of 0 is allowed and holds the clip still.
        if (f.Get("speed", state.speed) && !(state.speed >= 0.0f)) {
            Error(place + ".speed", "must be >= 0");
        }
        f.Finish();
        controller_.states.push_back(std::move(state));
    }
}

void AnimatorControllerReader::ReadTransitions(const json& node) {
    if (!node.is_array()) {
        Error("transitions", "expected a list of {\"from\", \"to\", \"when\", \"onEnd\"}");
        return;
    }
    for (size_t i = 0; i < node.size(); ++i) {
        ReadTransition(Indexed("transitions", i), node[i]);
    }
}

// Both ends and all conditions are checked before giving up, with "ok" remembering a failure, so
// one run reports each of them. Only a transition that passed the checks is stored and linked.
void AnimatorControllerReader::ReadTransition(const std::string& place, const json& node) {
    if (!node.is_object()) {
        Error(place, "expected {\"from\", \"to\", \"when\", \"onEnd\"}");
        return;
    }
    Fields f(node, file_, place, report_);
    AnimatorTransition t;
    bool ok = true;
    std::string from;
    std::string to;
    if (!f.Raw("from")) {
        Error(place, "missing \"from\" (a state or \"any\")");
        ok = false;
    } else if (!f.Get("from", from)) {
        ok = false;
    } else if (from != kAny) {
        // The name "any" has to be sorted out before this lookup: kAnyState is -1, the same value
        // FindState gives for an unknown name. For "any", "from" simply keeps its default.
        t.from = controller_.FindState(from);
        if (t.from < 0) {
            Error(place + ".from", "unknown state " + Quoted(from));
            ok = false;
        }
    }
    if (!f.Raw("to")) {
        Error(place, "missing \"to\"");
        ok = false;
    } else if (!f.Get("to", to)) {
        ok = false;
    } else {
        t.to = controller_.FindState(to);
        if (t.to < 0) {
            Error(place + ".to", "unknown state " + Quoted(to));
            ok = false;
        }
    }
    f.Get("onEnd", t.onEnd);
    if (const json* when = f.Raw("when")) {
        if (!when->is_array()) {
            Error(place + ".when", "expected a list of conditions");
            ok = false;
        } else {
            for (size_t k = 0; k < when->size(); ++k) {
                AnimatorCondition c;
                if (ReadCondition(Indexed(place + ".when", k), (*when)[k], c)) {
                    t.when.push_back(c);
                } else {
                    ok = false;
                }
            }
        }
    }
    f.Finish();
    if (!ok) {
        return;
    }
    // With no conditions and no "onEnd", nothing would hold the transition back and it could be
    // taken at once.
    if (t.when.empty() && !t.onEnd) {
        Error(place, "needs a condition in \"when\" or \"onEnd\": true");
        return;
    }
    // A looping clip never reaches an end, so waiting for one is an error when the source state is
    // known. From "any" it is accepted, because it can still apply in states whose clips don't
    // loop.
    if (t.onEnd && t.from != AnimatorTransition::kAnyState) {
        const AnimatorState& state = controller_.states[static_cast<size_t>(t.from)];
        const size_t clipIndex = static_cast<size_t>(state.clip);
        if (clipIndex < controller_.clips.size() && controller_.clips[clipIndex].loop) {
            const AnimationClip& clip = controller_.clips[clipIndex];
            Error(place + ".onEnd",
                  "never happens: clip " + Quoted(clip.name) + " of state " + from + " loops");
            return;
        }
    }
    // This is only a warning and the transition is still stored. A transition from "any" never
    // matches here, since its "from" is -1 and "to" is a valid index by now, although it may also
    // lead into the current state.
    if (t.from == t.to && !t.HasTrigger()) {
        Warning(place, "never taken: going into the current state needs a trigger");
    }
    // The index is taken before the transition is appended, so it is the place the transition will
    // get: the third one stored gets 2. Appending in reading order keeps both the "any" list and
    // each state's own list in file order, which decides the transition that wins when several
    // hold.
    const int index = static_cast<int>(controller_.transitions.size());
    if (t.from == AnimatorTransition::kAnyState) {
        controller_.anyTransitions.push_back(index);
    } else {
        controller_.states[static_cast<size_t>(t.from)].transitions.push_back(index);
    }
    controller_.transitions.push_back(std::move(t));
}

// Returns false after reporting a problem, and the caller then leaves the condition out. The kind
// decides which list the parameter index belongs to: 0 is the first trigger for one kind and the
// first bool for the other.
bool AnimatorControllerReader::ReadCondition(const std::string& place, const json& node,
                                             AnimatorCondition& out) {
    if (!node.is_object()) {
        Error(place, "expected {\"trigger\": name} or {\"bool\": name, \"is\": true|false}");
        return false;
    }
    Fields f(node, file_, place, report_);
    const bool isTrigger = f.Raw("trigger") != nullptr;
    const bool isBool = f.Raw("bool") != nullptr;
    const json* is = f.Raw("is");
    bool ok = true;
    std::string name;
    if (isTrigger == isBool) {
        Error(place, "needs exactly one of \"trigger\" and \"bool\"");
        ok = false;
    } else if (isTrigger) {
        out.kind = AnimatorCondition::Kind::Trigger;
        ok = f.Get("trigger", name);
        if (ok) {
            out.parameter = controller_.FindTrigger(name);
            if (out.parameter < 0) {
                // The other list is searched as well, so a parameter used as the wrong kind gets a
                // message saying so instead of being called unknown.
                Error(place,
                      (controller_.FindBool(name) >= 0 ? "\"" + name + "\" is a bool, not a trigger"
                                                       : "unknown trigger " + Quoted(name)));
                ok = false;
            }
        }
        if (is) {
            Error(place + ".is", "only for bool conditions");
            ok = false;
        }
    } else {
        out.kind = AnimatorCondition::Kind::Bool;
        ok = f.Get("bool", name);
        if (ok) {
            out.parameter = controller_.FindBool(name);
            if (out.parameter < 0) {
                Error(place, (controller_.FindTrigger(name) >= 0
                                  ? "\"" + name + "\" is a trigger, not a bool"
                                  : "unknown bool " + Quoted(name)));
                ok = false;
            }
        }
        // "is" must be written out even though the condition's value defaults to true, so a bool
        // condition always states which value it waits for.
        if (!is) {
            Error(place, "missing \"is\": true or false");
            ok = false;
        } else if (!f.Get("is", out.value)) {
            ok = false;
        }
    }
    f.Finish();
    return ok;
}

}  // namespace sb
