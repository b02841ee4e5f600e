/*
 * Checks how JSON animation controllers are loaded, which faults are reported and in what words,
 * and how an Animator takes its controller from scene fields. Most tests write a small machine
 * into a scratch folder, load it through AnimatorLibrary and then look at the returned controller
 * and the lines of a ContentReport. Load is given the report and reads the file on each call,
 * while Find keeps its result and sends faults to the log. The library's folders and its sheet
 * checking are process-wide, so the fixture restores them after each test. The two content tests
 * at the end use no fixture and run on the authored machines and art.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/content/ContentReport.h"
#include "platform/content/Fields.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorLibrary.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "support/TextLines.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Joins the report into one text for failure messages, so that a failed expectation shows what was
// reported instead.
std::string AllLines(const ContentReport& report) {
    std::string out;
    for (const std::string& line : report.Lines()) {
        out += line + "\n";
    }
    return out;
}

// Machines written into a scratch anim folder; sheets come from the test fixtures
// ("t/strip": 8 frames).
class AnimatorControllerTest : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes that run side by side out of each
    // other's files. Within one process the name is reused, which works because TearDown deletes
    // the folder after each test.
    void SetUp() override {
        artDir_ = SpriteLibrary::ArtDir();
        animDir_ = AnimatorLibrary::AnimDir();
        dir_ = fs::temp_directory_path() / ("sb_anim_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        SpriteLibrary::SetArtDir(SB_TEST_DIR "/fixtures/art");
        AnimatorLibrary::SetAnimDir(dir_.string());
        // Faults are expected here, so they are only collected in the report and not repeated in
        // the log.
        report.echoToLog = false;
    }
    void TearDown() override {
        fs::remove_all(dir_);
        SpriteLibrary::SetArtDir(artDir_);
        AnimatorLibrary::SetAnimDir(animDir_);
        // Restored here as well as in the test that turns it off, because a failed ASSERT leaves
        // that test early and later ones would then load without sheet checks.
        AnimatorLibrary::SetCheckSheets(true);
    }
    // The stream is a temporary that is flushed and closed at the end of the statement, so the
    // file is complete when Load opens it. The text goes out as it is, which allows broken JSON,
    // and an existing file of that name is replaced.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / (name + ".json")) << text;
    }
    // Gives the path as the report prints it for this folder, so that expected messages can be put
    // together from a bare controller name.
    std::string Shown(const std::string& name) const { return (dir_ / (name + ".json")).string(); }

    ContentReport report;
    fs::path dir_;

private:
    std::string artDir_;
    std::string animDir_;
};

// Each row pairs a small machine with the message it must produce. The rows stay as short as they
// can and keep the rest of the machine valid where the fault allows it, so that the expected line
// comes from the fault in question. A row added here should do the same, or another error may be
// reported first.
TEST_F(AnimatorControllerTest, MalformedFilesNameTheFileAndThePlace) {
    struct Case {
        const char* json;
        const char* fault;  // what follows "<file>: "
    };
    // The place is a path into the JSON, with list items counted from 0: transitions[1].when[0] is
    // the first condition of the second transition. In the first row the text is ten characters
    // long, so parsing fails at column 11. Limits are tried at their edge: frame 8 is just off a
    // sheet with frames 0 to 7, and an event at 0.5 s of a looping 0.5 s clip is refused because
    // that moment already belongs to the next pass.
    const Case cases[] = {
        {R"({"clips": )", "parse error at line 1, column 11"},
        {R"([1, 2])", "expected an object with parameters"},
        {R"({"entry": "A", "states": {"A": {"clip": "a"}}})", "missing \"clips\""},
        {R"({"clips": {"a": {"length": 1}}, "states": {"A": {"clip": "a"}}})", "missing \"entry\""},
        {R"({"clips": {"a": {"length": 1}}, "entry": "B", "states": {"A": {"clip": "a"}}})",
         "entry: unknown state \"B\""},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "b"}}})",
         "states.A.clip: unknown clip \"b\""},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"},
             "any": {"clip": "a"}}})",
         "states.any: \"any\" is reserved"},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a",
             "speed": -1}}})",
         "states.A.speed: must be >= 0"},
        {R"({"parameters": {"triggers": ["jump"], "bools": ["jump"]},
             "clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}}})",
         "parameters.bools[0]: parameter \"jump\" is declared twice"},
        {R"({"parameters": {"triggers": "jump"}, "clips": {"a": {"length": 1}},
             "entry": "A", "states": {"A": {"clip": "a"}}})",
         "parameters.triggers: expected a list of strings"},
        // clips
        {R"({"clips": {"a": {"sheet": "t/nope", "fps": 8}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.sheet: no sprite sheet \"t/nope\""},
        {R"({"clips": {"a": {"sheet": "t/strip", "fps": "8"}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.fps: expected a number"},
        {R"({"clips": {"a": {"sheet": "t/strip"}}, "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a: missing \"fps\""},
        {R"({"clips": {"a": {"sheet": "t/strip", "fps": 0}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.fps: must be > 0"},
        {R"({"clips": {"a": {"sheet": "t/strip", "fps": 8, "loop": "yes"}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.loop: expected true or false"},
        {R"({"clips": {"a": {"sheet": "t/strip", "fps": 8, "frames": [0, "1"]}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.frames: expected a list of whole numbers"},
        {R"({"clips": {"a": {"sheet": "t/strip", "fps": 8, "frames": [0, 8]}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.frames[1]: frame 8 is not on sheet \"t/strip\" (8 frames)"},
        {R"({"clips": {"a": {"sheet": "t/strip", "fps": 8, "length": 2}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.length: only for clips without a sheet"},
        {R"({"clips": {"a": {"loop": true}}, "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a: needs a \"sheet\", or a \"length\""},
        {R"({"clips": {"a": {"length": 0, "loop": true}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.length: a looping clip needs a length > 0"},
        // events
        {R"({"clips": {"a": {"sheet": "t/strip", "frames": [0, 1], "fps": 8,
             "events": [{"frame": 2, "call": "Hit"}]}}, "entry": "A",
             "states": {"A": {"clip": "a"}}})",
         "clips.a.events[0].frame: frame 2 is past the clip's end (2 frames)"},
        {R"({"clips": {"a": {"length": 0.5, "events": [{"time": 0.75, "call": "Hit"}]}},
             "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a.events[0].time: time 0.75 s is outside the clip (0.5 s)"},
        {R"({"clips": {"a": {"length": 0.5, "loop": true, "events": [{"time": 0.5, "call": "Hit"}]}},
             "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a.events[0].time: time 0.5 s is outside the clip (0.5 s, looping)"},
        {R"({"clips": {"a": {"length": 1, "events": [{"frame": 0, "call": "Hit"}]}},
             "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a.events[0].frame: a clip without a sheet has no frames"},
        {R"({"clips": {"a": {"length": 1, "events": [{"time": 0}]}},
             "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a.events[0]: missing \"call\""},
        {R"({"clips": {"a": {"length": 1, "events": [{"time": 0, "frame": 0, "call": "X"}]}},
             "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a.events[0]: needs exactly one of \"frame\" and \"time\""},
        {R"({"clips": {"a": {"length": 1, "events": {"time": 0}}},
             "entry": "A", "states": {"A": {"clip": "a"}}})",
         "clips.a.events: expected a list"},
        // transitions
        {R"({"parameters": {"triggers": ["jump"]}, "clips": {"a": {"length": 1}}, "entry": "A",
             "states": {"A": {"clip": "a"}, "B": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "B", "when": [{"trigger": "jump"}]},
                             {"from": "A", "to": "B", "when": [{"trigger": "jmp"}]}]})",
         "transitions[1].when[0]: unknown trigger \"jmp\""},
        {R"({"parameters": {"bools": ["isRun"]}, "clips": {"a": {"length": 1}}, "entry": "A",
             "states": {"A": {"clip": "a"}, "B": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "B", "when": [{"trigger": "isRun"}]}]})",
         "transitions[0].when[0]: \"isRun\" is a bool, not a trigger"},
        {R"({"parameters": {"bools": ["isRun"]}, "clips": {"a": {"length": 1}}, "entry": "A",
             "states": {"A": {"clip": "a"}, "B": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "B", "when": [{"bool": "isRun"}]}]})",
         "transitions[0].when[0]: missing \"is\""},
        {R"({"parameters": {"bools": ["isRun"]}, "clips": {"a": {"length": 1}}, "entry": "A",
             "states": {"A": {"clip": "a"}, "B": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "B", "when": [{"bool": "isRun", "is": 1}]}]})",
         "transitions[0].when[0].is: expected true or false"},
        {R"({"parameters": {"bools": ["isRun"]}, "clips": {"a": {"length": 1}}, "entry": "A",
             "states": {"A": {"clip": "a"}, "B": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "B", "when": [{"bool": "isRun", "trigger": "x"}]}]})",
         "transitions[0].when[0]: needs exactly one of \"trigger\" and \"bool\""},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "Nowhere", "onEnd": true}]})",
         "transitions[0].to: unknown state \"Nowhere\""},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}},
             "transitions": [{"from": "Anywhere", "to": "A", "onEnd": true}]})",
         "transitions[0].from: unknown state \"Anywhere\""},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}},
             "transitions": [{"to": "A", "onEnd": true}]})",
         "transitions[0]: missing \"from\""},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A",
             "states": {"A": {"clip": "a"}, "B": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "B"}]})",
         "transitions[0]: needs a condition in \"when\" or \"onEnd\": true"},
        {R"({"clips": {"a": {"length": 1, "loop": true}}, "entry": "A",
             "states": {"A": {"clip": "a"}, "B": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "B", "onEnd": true}]})",
         "transitions[0].onEnd: never happens: clip \"a\" of state A loops"},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}},
             "transitions": {"from": "A"}})",
         "transitions: expected a list"},
        {R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}},
             "transitions": [{"from": "A", "to": "A", "onEnd": "yes"}]})",
         "transitions[0].onEnd: expected true or false"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Each case gets a file of its own, bad0, bad1 and so on by its position in the table, so
        // the trace leads straight to the row.
        const std::string name = "bad" + std::to_string(index++);
        SCOPED_TRACE(name + ": " + c.json);
        Write(name, c.json);
        // A fresh report for each case, so that a line left by an earlier row cannot satisfy this
        // one.
        ContentReport caseReport;
        caseReport.echoToLog = false;
        EXPECT_EQ(AnimatorLibrary::Load(name, caseReport), nullptr);
        // The expected text holds severity, file and place in one piece, so a right message at the
        // wrong place does not match.
        const std::string expected = "error: " + Shown(name) + ": " + c.fault;
        EXPECT_TRUE(AnyLineHas(caseReport, expected)) << "expected: " << expected << "\ngot:\n"
                                                      << AllLines(caseReport);
    }
}

// The two names fail for different reasons: the first is a proper name with no file behind it,
// while the second climbs out of the anim folder and is refused because of the name itself.
TEST_F(AnimatorControllerTest, MissingOrEscapingFilesAreReported) {
    EXPECT_EQ(AnimatorLibrary::Load("absent", report), nullptr);
    EXPECT_TRUE(AnyLineHas(report, Shown("absent") + ": cannot open the file"));
    EXPECT_EQ(AnimatorLibrary::Load("../outside", report), nullptr);
    EXPECT_TRUE(AnyLineHas(report, "not a controller name below the anim folder"));
}

// A key nobody reads is probably a typing mistake but does no harm to the machine, so it gives a
// warning and a usable controller. It is found inside a clip as well as at the top level.
TEST_F(AnimatorControllerTest, UnknownKeysAreWarnedButTheMachineLoads) {
    Write("extra", R"({"clips": {"a": {"length": 1, "colour": "red"}}, "entry": "A",
                       "states": {"A": {"clip": "a"}}, "author": "me"})");
    EXPECT_NE(AnimatorLibrary::Load("extra", report), nullptr);
    EXPECT_EQ(report.Errors(), 0);
    EXPECT_TRUE(AnyLineHas(report, "warning: " + Shown("extra") + ": clips.a.colour: unknown key"));
    EXPECT_TRUE(AnyLineHas(report, "warning: " + Shown("extra") + ": author: unknown key"));
}

// A bool stays true after its transition, so a state that re-entered itself on one would start
// over in every frame and never play. The animator does not take such a transition, and the loader
// says so while still accepting the file.
TEST_F(AnimatorControllerTest, SelfTransitionWithoutTriggerIsWarned) {
    Write("self", R"({"parameters": {"bools": ["on"]}, "clips": {"a": {"length": 1}},
                      "entry": "A", "states": {"A": {"clip": "a"}},
                      "transitions": [{"from": "A", "to": "A", "when": [{"bool": "on", "is": true}]}]})");
    EXPECT_NE(AnimatorLibrary::Load("self", report), nullptr);
    EXPECT_TRUE(AnyLineHas(report, "transitions[0]: never taken"));
}

TEST_F(AnimatorControllerTest, ClipsDefaultToEveryFrameAndSortTheirEvents) {
    // The events are out of order on purpose and mix frames with times. "frames" and "loop" are
    // left out to show their defaults.
    Write("clip", R"({"clips": {"a": {"sheet": "t/strip", "fps": 8, "events": [
                          {"frame": 6, "call": "Late"}, {"time": 0.1, "call": "Early"},
                          {"frame": 6, "call": "AlsoLate"}]}},
                      "entry": "A", "states": {"A": {"clip": "a"}}})");
    auto controller = AnimatorLibrary::Load("clip", report);
    ASSERT_NE(controller, nullptr) << AllLines(report);
    const AnimationClip& clip = controller->clips[0];
    EXPECT_EQ(clip.frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Eight frames at 8 fps last 1 s.
    EXPECT_DOUBLE_EQ(clip.length, 1.0);
    EXPECT_FALSE(clip.loop);
    ASSERT_EQ(clip.events.size(), 3u);
    EXPECT_EQ(clip.events[0].call, "Early");
    // Both events on frame 6 have the same time, so sorting must keep them in the order of the
    // file.
    EXPECT_EQ(clip.events[1].call, "Late");
    EXPECT_EQ(clip.events[2].call, "AlsoLate");
    // An event given by frame is stored as a time: 6 / 8 = 0.75 s. That is what lets it be sorted
    // against the one given as 0.1 s.
    EXPECT_DOUBLE_EQ(clip.events[1].time, 0.75);
}

// With sheet checking off a machine loads even though its art is absent. The clip then has no
// sheet and no frame count to take a length from, so the length comes from the events: frame 4 has
// to fit, which needs five frames, and 5 / 10 = 0.5 s.
TEST_F(AnimatorControllerTest, WithoutArtSheetsAreNotLookedUp) {
    Write("noart", R"({"clips": {"a": {"sheet": "t/absent", "fps": 10,
                          "events": [{"frame": 4, "call": "Hit"}]}},
                       "entry": "A", "states": {"A": {"clip": "a"}}})");
    AnimatorLibrary::SetCheckSheets(false);
    auto controller = AnimatorLibrary::Load("noart", report);
    ASSERT_NE(controller, nullptr) << AllLines(report);
    EXPECT_EQ(controller->clips[0].sheet, nullptr);
    EXPECT_DOUBLE_EQ(controller->clips[0].length, 0.5);  // up to its last event frame
    // The same file now fails, because the sheet is looked up again. Load does not hand back the
    // controller it made a moment ago.
    AnimatorLibrary::SetCheckSheets(true);
    EXPECT_EQ(AnimatorLibrary::Load("noart", report), nullptr);
}

TEST_F(AnimatorControllerTest, FindLoadsOnceLogsFaultsOnceAndKeepsMachinesValid) {
    Write("ok", R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}}})");
    Write("broken", R"({"clips": {}})");
    Log::StartCapture();
    // Find takes no report, so its faults can only be seen in the log, and capture has to be
    // running before the first call.
    const AnimatorController* ok = AnimatorLibrary::Find("ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(AnimatorLibrary::Find("ok"), ok);
    EXPECT_EQ(AnimatorLibrary::Find("broken"), nullptr);
    // The failure is remembered too: the second call returns null again without another log line,
    // which the count below confirms.
    EXPECT_EQ(AnimatorLibrary::Find("broken"), nullptr);
    const std::string fault = "error: " + Shown("broken") + ": clips: expected an object";
    int faults = 0;
    for (const std::string& line : Log::Captured()) {
        // Only lines that begin with the fault count; find returns 0 just when the match is at the
        // very start.
        faults += line.find(fault) == 0 ? 1 : 0;
    }
    EXPECT_EQ(faults, 1);
    Log::StopCapture();
    // Clear makes the library forget its machines without destroying them, because animators hold
    // plain pointers to them. The old controller therefore still occupies its address, and the one
    // loaded next is bound to have a different one.
    AnimatorLibrary::Clear();
    EXPECT_EQ(ok->states[0].name, "A");  // still there for the animators that play it
    EXPECT_NE(AnimatorLibrary::Find("ok"), ok);
}

// Read is used on an object that has not been woken. The controller is in place straight away,
// with the entry state current, even though the same fields switch the animator off.
TEST_F(AnimatorControllerTest, AnimatorReadsItsFields) {
    Write("ok", R"({"clips": {"a": {"length": 1}}, "entry": "A", "states": {"A": {"clip": "a"}}})");
    World world;
    GameObject* object = world.CreateObject("door");
    Animator* animator = object->AddComponent<Animator>();
    nlohmann::json good = {{"controller", "ok"}, {"speed", 1.5}, {"enabled", false}};
    Fields fields(good, "scene.json", "door.Animator", report);
    animator->Read(fields);
    fields.Finish();
    EXPECT_EQ(report.Errors(), 0) << AllLines(report);
    ASSERT_NE(animator->Controller(), nullptr);
    EXPECT_EQ(animator->CurrentState(), "A");
    EXPECT_FLOAT_EQ(animator->speed, 1.5f);
    EXPECT_FALSE(animator->enabled());

    // The second Read names a controller that does not exist. The animator must let go of the one
    // it had, so that the scene's fault is not hidden by a machine from earlier.
    nlohmann::json bad = {{"controller", "absent"}};
    Fields badFields(bad, "scene.json", "door.Animator", report);
    animator->Read(badFields);
    // This message names the scene file and the component, so the author learns where the bad name
    // was used.
    EXPECT_TRUE(AnyLineHas(report,
                           "error: scene.json: door.Animator: animation controller "
                           "\"absent\" could not be loaded"));
    EXPECT_EQ(animator->Controller(), nullptr);
    animator->SetTrigger("open");  // no machine: logged, not a crash
    // Waking and stepping must also get through with a null controller. Nothing is checked
    // afterwards; reaching the end of the test is the result.
    world.Wake(object);
    world.Frame(0.1f);
}

// The engine playground's machine and every other authored one load cleanly against the art.
TEST(AnimationContent, AuthoredMachinesAndSheetsAreValid) {
    ContentReport machines;
    machines.echoToLog = false;
    AnimatorLibrary::ValidateAll(machines);
    // Machines must be free of warnings too, so an unknown key in an authored file fails here
    // although it would still load. For sheets only errors count.
    EXPECT_EQ(machines.Errors() + machines.Warnings(), 0) << AllLines(machines);
    ContentReport sheets;
    sheets.echoToLog = false;
    SpriteLibrary::ValidateAll(sheets);
    EXPECT_EQ(sheets.Errors(), 0) << AllLines(sheets);
}

TEST(AnimationContent, PlaygroundBlobPulsesAndBlinksOncePerLoop) {
    World world;
    GameObject* blob = world.CreateObject("blob");
    SpriteRenderer* renderer = blob->AddComponent<SpriteRenderer>();
    int blinks = 0;
    // Calls are registered on a component, so this one exists only to carry the lambda. It needs
    // nothing of its own beyond the type name.
    class BlinkCounter : public Component {
    public:
        const char* TypeName() const override { return "BlinkCounter"; }
    };
    blob->AddComponent<BlinkCounter>()->RegisterCall("Blink", [&blinks] { ++blinks; });
    Animator* animator = blob->AddComponent<Animator>();
    animator->SetController(AnimatorLibrary::Find("test_blob"));
    ASSERT_NE(animator->Controller(), nullptr);
    world.Wake(blob);
    std::vector<int> shown;
    // 59 frames of 1/60 s come to about 0.983 s. One more would reach 1 s, where the third loop
    // begins and another 0 could join the list.
    for (int i = 0; i < 59; ++i) {  // just under 1 s: two loops of 4 frames at 8 fps
        world.Frame(1.0f / 60.0f);
        // Each sheet frame stays up for 0.125 s, which is seven or eight world frames. Only
        // changes are kept, so the list shows the order of frames and not how long each one
        // lasted.
        if (shown.empty() || shown.back() != renderer->frame) {
            shown.push_back(renderer->frame);
        }
    }
    EXPECT_EQ(blinks, 2);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3}));
    EXPECT_EQ(renderer->sheet->name, "test/blob");
}

}  // namespace
}  // namespace sb
