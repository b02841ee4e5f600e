/*
 * Feeds key, touch, mouse, gamepad and window events into a world's input, runs frames and checks
 * what key queries, pointers and on-screen buttons report. Events wait in a queue until the next
 * frame, so tests inject first, then run a frame, then look. Press and release edges last for that
 * one frame, while held state carries on. The last tests drive the same path from a text script,
 * and replay a recorded session in a second world to compare the two event streams.
 */
#include "platform/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <fstream>

#include "TempDir.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"
#include "platform/services/SystemServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace sb {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Counts what a button was told.
struct Counts {
    int presses = 0;
    int releases = 0;
    int clicks = 0;
};

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Once-only messages are forgotten and capturing starts before each test, so a count of 1
        // means the message was given once within that test.
        Log::ResetOnce();
        Log::StartCapture();
    }
    void TearDown() override { Log::StopCapture(); }

    // A button with its drawn rectangle at (x, y, w, h) in logical pixels.
    Button* AddButton(const std::string& name, float x, float y, float w, float h,
                      Counts* counts = nullptr, const std::string& label = "") {
        GameObject* o = world.CreateObject(name);
        Button* b = o->AddComponent<Button>();
        // With anchor and pivot both at zero, offset is the button's top-left corner, so the
        // rectangles in the tests read directly as screen coordinates.
        b->anchor = {0.0f, 0.0f};
        b->pivot = {0.0f, 0.0f};
        b->offset = {x, y};
        b->size = {w, h};
        // Without counts the callbacks stay unset. That matters for how the button behaves: one
        // with just an onClick does not take a finger that was already down.
        if (counts) {
            b->onPress = [counts] { ++counts->presses; };
            b->onRelease = [counts] { ++counts->releases; };
            b->onClick = [counts] { ++counts->clicks; };
        }
        if (!label.empty()) {
            // The label sits on a child object, added before Wake so that button and label wake
            // together.
            world.CreateObject(name + "Label", o)->AddComponent<Text>()->text = label;
        }
        world.Wake(o);
        return b;
    }

    void Frame() { world.Frame(kDt); }
    Input& input() { return world.input(); }
    // Counters outlive the world: buttons still held at the end are released as it goes.
    Counts& Counter() { return counters_.emplace_back(); }

    // Must stay declared above world: members are destroyed in reverse order, so the counters are
    // still there when the world lets go of its buttons.
    std::deque<Counts> counters_;
    World world;
};

TEST_F(InputTest, PressAndReleaseInOneFrameAreBothSeen) {
    // Down and up both arrive before the frame, so both edges are reported although the key is no
    // longer held at its end. The differing spellings show that key names ignore case.
    input().InjectKey("Space", true);
    input().InjectKey("space", false);
    Frame();
    EXPECT_TRUE(input().GetKeyDown("Space"));
    EXPECT_TRUE(input().GetKeyUp("SPACE"));
    EXPECT_FALSE(input().GetKey("Space"));

    input().InjectKey("Left", true);
    Frame();
    EXPECT_FALSE(input().GetKeyDown("Space"));
    EXPECT_FALSE(input().GetKeyUp("Space"));
    EXPECT_TRUE(input().GetKeyDown("Left"));
    Frame();
    EXPECT_FALSE(input().GetKeyDown("Left"));
    EXPECT_TRUE(input().GetKey("Left"));

    EXPECT_FALSE(input().GetKeyDown("NoSuchKey"));
    EXPECT_FALSE(input().GetKey("NoSuchKey"));
    // Two queries used the bad name, yet it is logged once. A query made in every frame would
    // otherwise flood the log.
    EXPECT_EQ(Log::Count("unknown key name NoSuchKey"), 1);
}

TEST_F(InputTest, OneFingerHoldsRunWhileAnotherTapsJump) {
    Counts& run = Counter();
    Counts& jump = Counter();
    AddButton("Run", 0, 600, 100, 100, &run);
    AddButton("Jump", 1100, 600, 100, 100, &jump);

    input().InjectTouch(0, true, {50, 650});
    Frame();
    // The second finger goes down and up inside one frame while finger 0 stays down. Each pointer
    // keeps its own button, so Jump gets a full click and Run sees neither a release nor a second
    // press.
    input().InjectTouch(1, true, {1150, 650});
    input().InjectTouch(1, false, {1150, 650});
    Frame();
    EXPECT_EQ(run.presses, 1);
    EXPECT_EQ(run.releases, 0);
    EXPECT_EQ(jump.presses, 1);
    EXPECT_EQ(jump.clicks, 1);
    EXPECT_TRUE(input().PointerHeld(0));
    EXPECT_FALSE(input().PointerHeld(1));

    // The run finger slides off its button before lifting: a release, not a click.
    input().InjectTouch(0, false, {400, 300});
    Frame();
    EXPECT_EQ(run.releases, 1);
    EXPECT_EQ(run.clicks, 0);
    EXPECT_EQ(jump.presses, 1);
}

TEST_F(InputTest, TouchTargetReachesPastTheDrawnButton) {
    Counts& left = Counter();
    Counts& right = Counter();
    AddButton("Left", 0, 600, 100, 100, &left);
    AddButton("Right", 110, 600, 100, 100, &right);  // later: on top; margins overlap

    struct Case {
        Vec2 at;
        int left;
        int right;
    };
    // Left is drawn over x 0 to 100 and Right over 110 to 210, both from y 600. A touch at y 590
    // is 10 pixels above Left and counts, one at 580 is 20 above and does not. At x 105 the touch
    // is 5 pixels from either button.
    const Case cases[] = {
        {{50, 590}, 1, 0},   // above the drawn button, inside its margin
        {{50, 580}, 0, 0},   // beyond the margin
        {{95, 650}, 1, 0},   // drawn Left wins over Right's margin
        {{105, 650}, 0, 1},  // both margins: the one on top
    };
    for (const Case& c : cases) {
        // Both the counters and finger 3 are reused, so each case starts from zero and lifts the
        // finger again before the next.
        left = right = Counts{};
        input().InjectTouch(3, true, c.at);
        input().InjectTouch(3, false, c.at);
        Frame();
        EXPECT_EQ(left.presses, c.left) << c.at.x << "," << c.at.y;
        EXPECT_EQ(right.presses, c.right) << c.at.x << "," << c.at.y;
    }
}

TEST_F(InputTest, NonInteractableButtonIgnoresPressesButGetsTheReleaseOfAnEarlierOne) {
    Counts& counts = Counter();
    Button* button = AddButton("Attack", 0, 0, 100, 100, &counts);
    input().InjectTouch(0, true, {50, 50});
    Frame();
    ASSERT_EQ(counts.presses, 1);

    // Switched off while finger 0 still holds it. The new finger's press is dropped, but the old
    // one's release must arrive, or the button would stay pressed. It does not count as a click.
    button->interactable = false;
    input().InjectTouch(1, true, {50, 50});
    input().InjectTouch(0, false, {50, 50});
    Frame();
    EXPECT_EQ(counts.presses, 1);
    EXPECT_EQ(counts.releases, 1);
    EXPECT_EQ(counts.clicks, 0);
    EXPECT_FALSE(button->pressed);
}

TEST_F(InputTest, ImageThatBlocksTouchesShieldsTheButtonsUnderIt) {
    Counts& counts = Counter();
    AddButton("Jump", 0, 0, 100, 100, &counts);
    GameObject* popup = world.CreateObject("Popup");
    Image* backdrop = popup->AddComponent<Image>();
    backdrop->anchor = backdrop->pivot = {0.0f, 0.0f};
    // Covers the whole 1280 by 720 logical screen, and being created after the button it lies on
    // top of it.
    backdrop->size = {1280, 720};
    backdrop->blocksTouches = true;
    world.Wake(popup);

    input().InjectTouch(0, true, {50, 50});
    Frame();
    EXPECT_EQ(counts.presses, 0);
    input().InjectTouch(0, false, {50, 50});
    // The popup is switched off before the frame that handles the second touch, so nothing shields
    // the button from finger 1.
    popup->SetActive(false);
    input().InjectTouch(1, true, {50, 50});
    Frame();
    EXPECT_EQ(counts.presses, 1);
}

// A thumb that lands on the fade over a starting level (or before the level has loaded) holds
// run as soon as nothing covers the button any more; a button that acts on a click does not
// take a finger that went down elsewhere.
TEST_F(InputTest, AFingerAlreadyDownPressesAHoldButtonOnceNothingCoversIt) {
    Counts& run = Counter();
    Counts& menu = Counter();
    GameObject* runObject = AddButton("Run", 0, 600, 100, 100, &run)->gameObject();
    // No counters are passed, so this button has no onPress or onRelease, just the onClick set on
    // the next line. This is what sets it apart from Run below.
    Button* clickOnly = AddButton("Menu", 200, 600, 100, 100);
    clickOnly->onClick = [&menu] { ++menu.clicks; };
    GameObject* fade = world.CreateObject("Fade");
    Image* panel = fade->AddComponent<Image>();
    panel->anchor = panel->pivot = {0.0f, 0.0f};
    panel->size = {1280, 720};
    panel->blocksTouches = true;
    world.Wake(fade);

    input().InjectTouch(0, true, {50, 650});
    input().InjectTouch(1, true, {250, 650});
    Frame();
    EXPECT_EQ(run.presses, 0);
    // Neither finger moves or sends a new event from here on. Run is pressed purely because the
    // finger resting on it is no longer covered.
    fade->SetActive(false);
    Frame();
    EXPECT_EQ(run.presses, 1);
    EXPECT_FALSE(clickOnly->pressed);
    Frame();
    EXPECT_EQ(run.presses, 1);  // held, not pressed again every frame

    // The button goes away under the finger and comes back: the finger takes it again.
    runObject->SetActive(false);
    Frame();
    // Switching the object off counts as letting go, so the press it had gets its release although
    // the finger is still down.
    EXPECT_EQ(run.releases, 1);
    runObject->SetActive(true);
    Frame();
    EXPECT_EQ(run.presses, 2);

    input().InjectTouch(0, false, {50, 650});
    input().InjectTouch(1, false, {250, 650});
    Frame();
    // One release came from switching the object off and one from lifting the finger, matching the
    // two presses. Menu gets no click even though finger 1 lifts right over it.
    EXPECT_EQ(run.releases, 2);
    EXPECT_EQ(menu.clicks, 0);
}

// SDL gives finger positions as fractions of the window, from 0 to 1, while mouse events use whole
// pixels. That is why the two builders take different coordinate types.
SDL_Event FingerEvent(Uint32 type, SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The which field names the mouse the event came from. SDL_TOUCH_MOUSEID there marks a click that
// SDL made out of a touch.
SDL_Event MouseEvent(Uint32 type, Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST_F(InputTest, TouchesAreNeverCountedTwiceAsMouseClicks) {
    Counts& counts = Counter();
    AddButton("Jump", 600, 300, 100, 100, &counts);

    // A finger, the mouse click SDL makes from it, and a touch SDL makes from the mouse.
    input().HandleSdlEvent(FingerEvent(SDL_FINGERDOWN, 7, 1234, 0.5f, 0.5f));
    input().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 640, 360));
    input().HandleSdlEvent(FingerEvent(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 0, 0.5f, 0.5f));
    Frame();
    // Of the three events for the same tap just the real finger is kept. Its SDL id 1234 becomes
    // pointer 0, and 0.5 of 1280 by 720 is (640, 360), inside the button that spans 600 to 700 and
    // 300 to 400.
    ASSERT_EQ(input().FrameEvents().size(), 1u);
    EXPECT_EQ(input().FrameEvents()[0].pointer, 0);
    EXPECT_EQ(input().FrameEvents()[0].position, Vec2(640, 360));
    EXPECT_EQ(counts.presses, 1);

    input().HandleSdlEvent(FingerEvent(SDL_FINGERUP, 7, 1234, 0.5f, 0.5f));
    input().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 640, 360));
    Frame();
    EXPECT_EQ(counts.clicks, 1);

    // A real mouse is pointer -1.
    input().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONDOWN, 0, 650, 350));
    input().HandleSdlEvent(MouseEvent(SDL_MOUSEBUTTONUP, 0, 650, 350));
    Frame();
    ASSERT_EQ(input().FrameEvents().size(), 2u);
    EXPECT_EQ(input().FrameEvents()[0].pointer, -1);
    // One click from the finger and one from the mouse. If the made-up events were let through,
    // the total would be higher.
    EXPECT_EQ(counts.clicks, 2);
}

SDL_Event PadButton(Uint32 type, SDL_JoystickID pad, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = pad;
    e.cbutton.button = button;
    return e;
}

// Axis values run from -32768 to 32767, and a negative value on the horizontal axis means left.
SDL_Event PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST_F(InputTest, DpadAndStickShareOnePadControl) {
    // Gives each event a frame of its own, since an edge can be seen only in the frame that
    // handled it.
    auto step = [&](const SDL_Event& e) {
        input().HandleSdlEvent(e);
        Frame();
    };
    step(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, -20000));
    EXPECT_TRUE(input().GetKeyDown("PadLeft"));
    // The stick already holds PadLeft, so the D-pad joining in is not a new press.
    step(PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    EXPECT_FALSE(input().GetKeyDown("PadLeft"));
    step(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, -12000));  // eased off, still past the release
    step(PadButton(SDL_CONTROLLERBUTTONUP, 3, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    // The D-pad has been let go, but the stick at -12000 still holds the control. It is released
    // when both sources are off, which comes at -5000.
    EXPECT_TRUE(input().GetKey("PadLeft"));
    step(PadAxis(3, SDL_CONTROLLER_AXIS_LEFTX, -5000));
    EXPECT_TRUE(input().GetKeyUp("PadLeft"));
    EXPECT_FALSE(input().GetKey("PadLeft"));

    step(PadButton(SDL_CONTROLLERBUTTONDOWN, 3, SDL_CONTROLLER_BUTTON_A));
    EXPECT_TRUE(input().GetKeyDown("PadA"));
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingHeld) {
    Counts& run = Counter();
    AddButton("Run", 0, 600, 100, 100, &run);
    int lost = 0, gained = 0;
    input().onFocusLost = [&] { ++lost; };
    input().onFocusGained = [&] { ++gained; };
    input().InjectKey("Right", true);
    input().InjectTouch(0, true, {50, 650});
    Frame();

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input().HandleSdlEvent(e);
    // Leaving an app can bring several such window events at once. Two in one frame must still
    // count as a single loss, so onFocusLost runs once.
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    input().HandleSdlEvent(e);
    Frame();
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(input().FocusLostThisFrame());
    // The key and the finger were never lifted. Losing focus supplies their releases, because the
    // real ones may go to another window and never arrive here.
    EXPECT_TRUE(input().GetKeyUp("Right"));
    EXPECT_EQ(run.releases, 1);
    EXPECT_FALSE(input().PointerHeld(0));
    Frame();
    EXPECT_FALSE(input().FocusLostThisFrame()) << "told once";

    e.type = SDL_APP_DIDENTERFOREGROUND;
    input().HandleSdlEvent(e);
    Frame();
    EXPECT_EQ(gained, 1);

    e.type = SDL_QUIT;
    input().HandleSdlEvent(e);
    // Checked without running a frame: a quit request takes effect as soon as the event is
    // handled.
    EXPECT_TRUE(world.system().QuitRequested());
}

TEST_F(InputTest, ScriptedTapsFindButtonsByNameAndLabel) {
    Counts& play = Counter();
    Counts& quit = Counter();
    AddButton("PlayButton", 0, 0, 100, 100, &play, "Играть");
    Button* quitButton = AddButton("QuitButton", 0, 200, 100, 100, &quit, "Quit");
    std::string error;
    ASSERT_TRUE(
        input().Script("# a menu walk\n"
                       "2 tap PlayButton\n"
                       "\n"
                       "3 tap-text Играть\n"
                       "3 tap Ghost\n"
                       "4 tap QuitButton\n"
                       "4 tap-text Quit\n",
                       &error))
        << error;
    Frame();
    EXPECT_EQ(play.clicks, 0);  // frame 1: nothing due yet
    Frame();
    // A scripted tap goes down and up within its frame, so the click is complete as soon as that
    // frame has run.
    EXPECT_EQ(play.clicks, 1);
    Frame();
    EXPECT_EQ(play.clicks, 2);
    EXPECT_EQ(Log::Count("frame 3: tap: no button named Ghost"), 1);

    // Switched off just before frame 4, so both taps on it fail. A tap by name finds the button
    // and reports its state, while a tap by text passes over it and reports that no button shows
    // the label.
    quitButton->interactable = false;
    Frame();
    EXPECT_EQ(quit.presses, 0);
    EXPECT_EQ(Log::Count("frame 4: tap: button QuitButton is not interactable"), 1);
    EXPECT_EQ(Log::Count("frame 4: tap-text: no button showing Quit"), 1);
}

TEST_F(InputTest, MalformedScriptLinesNameFileAndLine) {
    struct Case {
        const char* line;
        const char* fault;
    };
    const Case cases[] = {
        {"x press A", "frame number"},
        {"0 press A", "frame number"},
        {"3 jump A", "unknown event 'jump'"},
        {"3 press", "press needs a key name"},
        {"3 release NoSuchKey", "unknown key 'NoSuchKey'"},
        {"3 tap", "tap needs a button name"},
        {"3 touch-down 1 200", "touch-down needs ID X Y"},
        {"3 touch-up one 2 3", "touch-up needs ID X Y"},
        {"3 touch-down 1 2 3 4", "touch-down needs ID X Y"},
        {"3 dt -0.5", "dt needs a positive number"},
        {"3 focus-lost now", "focus-lost takes nothing"},
    };
    TempDir dir;
    std::string path = dir.File("walk.txt");
    for (const Case& c : cases) {
        {
            // The stream is closed at the end of this inner scope, so the text is on disk before
            // LoadScript opens the file.
            std::ofstream out(path);
            // The header, a valid event and an empty line come first, which puts the faulty line
            // at number 4. Skipped lines must be counted too for the message to be right.
            out << "# header\n1 press Left\n\n" << c.line << "\n5 release Left\n";
        }
        std::string error;
        EXPECT_FALSE(input().LoadScript(path, &error)) << c.line;
        // A result of 0 from rfind with start position 0 means that the message begins with this
        // prefix.
        EXPECT_EQ(error.rfind(path + ":4: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(input().LoadScript(dir.File("missing.txt"), &error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

TEST_F(InputTest, RecordingReplaysTheSameEvents) {
    TempDir dir;
    std::string path = dir.File("session.txt");
    using Stream = std::vector<std::pair<long, InputEvent>>;
    // Pairs each event with the number of its frame. It has to run after every frame, since
    // FrameEvents holds just the events of the latest one.
    auto collect = [](World& w, Stream& into) {
        for (const InputEvent& e : w.input().FrameEvents()) {
            into.emplace_back(w.clock.FrameCount(), e);
        }
    };

    Stream recorded;
    // The uneven steps must come back from the recording itself, as a replay at a constant step
    // would not match them.
    std::vector<float> frameTimes = {kDt, kDt, 0.05f, 0.05f, kDt, kDt, kDt};
    {
        AddButton("Jump", 1100, 600, 100, 100);
        ASSERT_TRUE(input().StartRecording(path, 77));
        ASSERT_TRUE(input().Script("3 tap Jump\n5 press Return\n"));
        for (size_t i = 0; i < frameTimes.size(); ++i) {
            // Live keys and touches are mixed with the scripted tap and key press, so the
            // recording has to take in events from both sources. Index 1 is frame 2, as frames
            // count from 1.
            if (i == 1) {
                input().InjectKey("A", true);
                input().InjectTouch(4, true, {1150.25f, 650.5f});
                input().HandleSdlEvent(FingerEvent(SDL_FINGERDOWN, 9, 1, 0.1f, 0.9f));
            }
            if (i == 3) {
                input().InjectKey("a", false);
                input().InjectTouch(4, false, {1150.25f, 650.5f});
            }
            if (i == 5) {  // a level pauses: the replay must pause at the same frame
                SDL_Event away{};
                away.type = SDL_APP_WILLENTERBACKGROUND;
                input().HandleSdlEvent(away);
            }
            world.Frame(frameTimes[i]);
            collect(world, recorded);
        }
        input().StopRecording();
    }
    // Leaving the tap aside, seven events went in: A down and up, touch 4 down and up, the SDL
    // finger, the focus loss and Return.
    ASSERT_GE(recorded.size(), 7u);
    EXPECT_TRUE(std::any_of(recorded.begin(), recorded.end(), [](const auto& r) {
        return r.second.kind == InputEvent::Kind::FocusLost;
    })) << "the focus loss was not recorded";

    World replay;
    std::string error;
    ASSERT_TRUE(replay.input().LoadScript(path, &error)) << error;
    EXPECT_EQ(replay.input().ScriptSeed(), 77u);
    GameObject* o = replay.CreateObject("Jump");
    // This button is not given the placement of the recorded one, so the tap must come back at its
    // recorded position and not be worked out again from the button.
    o->AddComponent<Button>();
    replay.Wake(o);
    Stream replayed;
    for (size_t i = 0; i < frameTimes.size(); ++i) {
        // The step has to be known before the frame runs, so it is asked for the frame about to
        // start, one past the current count.
        long frame = replay.clock.FrameCount() + 1;
        // Compared exactly, without a tolerance: the frame times must survive being written as
        // text and read back unchanged.
        EXPECT_EQ(replay.input().ScriptedFrameTime(frame), frameTimes[i]) << frame;
        replay.Frame(replay.input().ScriptedFrameTime(frame).value_or(kDt));
        collect(replay, replayed);
    }
    EXPECT_EQ(replayed, recorded);
}

}  // namespace
}  // namespace sb
