/*
 * Exercises Audio through a World in two modes: with no device open, where an accepted play is
 * added to a list the tests read back, and with an SDL device, where that list stays empty. The
 * fixture writes two generated tones into a temporary content directory before each test and
 * captures the log, so that missing clips and music starting or stopping can be counted. The last
 * test hands samples straight to ResampleForPitch and needs neither the fixture nor a device.
 */
#include "platform/audio/Audio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "TempDir.h"
#include "platform/audio/PitchShift.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace sb {
namespace {

using Source = Audio::Source;

// A mono 16-bit WAV of a sine tone.
void WriteTone(const std::string& path, float seconds) {
    const int rate = 22050;
    // Two seconds give 44100 frames, so 88200 bytes of samples and a RIFF size of 88236: the 36
    // header bytes that follow the size field, plus the data. Fields are copied straight from
    // memory, so the header comes out right only on a little-endian machine.
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i) {
        // Converting a negative floating value directly to an unsigned type is undefined, so it
        // goes through int16_t first; the second cast only keeps the bit pattern.
        u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
    }
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared before each test because the missing-clip checks expect exactly one line,
        // whatever an earlier test has already logged.
        Log::ResetOnce();
        Log::StartCapture();
        std::filesystem::create_directories(content.path() / "audio");
        WriteTone(content.File("audio/hit.wav"), 2.0f);
        WriteTone(content.File("audio/theme.wav"), 2.0f);
        audio().SetContentDirectory(content.path());
    }
    void TearDown() override { Log::StopCapture(); }
    Audio& audio() { return world.audio(); }

    // Declared before the world so that it is destroyed after it: the directory outlives the Audio
    // that points into it.
    TempDir content;
    World world;
};

TEST_F(AudioTest, SilentBackendRecordsClipVolumePitchAndSource) {
    audio().PlayOneShot("audio/hit.wav", 0.5f, 1.1f);
    audio().SetPitch(Source::Effects, 0.9f);
    audio().PlayOneShot("audio/hit.wav");  // at the pitch the source was left with
    audio().SetVolume(Source::Music, 0.7f);
    audio().PlayMusic("audio/theme.wav");

    const auto& played = audio().Played();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0].clip, "audio/hit.wav");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(played[0].pitch, 1.1f);
    EXPECT_EQ(played[0].source, Source::Effects);
    // The second play names neither value: volume falls back to 1.0, while pitch is the 0.9 given
    // to SetPitch and not the 1.1 of the play before.
    EXPECT_FLOAT_EQ(played[1].volume, 1.0f);
    EXPECT_FLOAT_EQ(played[1].pitch, 0.9f);
    EXPECT_EQ(played[2].clip, "audio/theme.wav");
    EXPECT_EQ(played[2].source, Source::Music);
    EXPECT_FLOAT_EQ(played[2].volume, 0.7f);
    EXPECT_TRUE(played[2].loop);
    EXPECT_FALSE(audio().DeviceOpen());
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    audio().PlayOneShot("audio/nothing.wav");
    audio().PlayOneShot("audio/nothing.wav", 0.3f, 1.2f);
    audio().PlayMusic("audio/nothing.wav");
    EXPECT_TRUE(audio().Played().empty());
    EXPECT_FALSE(audio().IsPlaying(Source::Music));
    // Two effects and one music request share a single line, so the once-only rule goes by file,
    // not by call or source.
    EXPECT_EQ(Log::Count("missing sound file " + content.File("audio/nothing.wav")), 1);
}

TEST_F(AudioTest, MusicPausesResumesAndStops) {
    audio().PlayMusic("audio/theme.wav");
    EXPECT_TRUE(audio().IsPlaying(Source::Music));
    audio().Pause(Source::Music);
    EXPECT_FALSE(audio().IsPlaying(Source::Music));
    audio().Play(Source::Music);  // resumes: no new play
    EXPECT_TRUE(audio().IsPlaying(Source::Music));
    // The list counts starts, not resumes: still 1 after Pause and Play, but 2 after Stop and Play
    // below.
    EXPECT_EQ(audio().Played().size(), 1u);
    audio().Stop(Source::Music);
    EXPECT_FALSE(audio().IsPlaying(Source::Music));
    audio().Play(Source::Music);  // a stopped source starts its clip again
    EXPECT_TRUE(audio().IsPlaying(Source::Music));
    EXPECT_EQ(audio().Played().size(), 2u);
}

// The background and an ad hold the music without touching its source: the player's pause
// outlasts them, and the loop is heard again only once nothing holds it.
TEST_F(AudioTest, HoldsSilenceTheMusicUntilTheLastOneEnds) {
    // The "music ..." lines counted below are trace output, so tracing has to be on before the
    // first play.
    Log::SetTrace(true);
    audio().PlayMusic("audio/theme.wav");
    ASSERT_TRUE(audio().MusicHeard());
    audio().SetMusicHeld(true);
    EXPECT_FALSE(audio().MusicHeard());
    EXPECT_TRUE(audio().IsPlaying(Source::Music));
    // The two holds overlap: the second begins before the first is released, so neither release
    // alone may be taken as the end of silence.
    audio().SetSuspended(true);
    audio().SetMusicHeld(false);
    EXPECT_FALSE(audio().MusicHeard()) << "heard in the background";
    audio().SetSuspended(false);
    EXPECT_TRUE(audio().MusicHeard());
    // Heard at PlayMusic, silenced by the first hold, heard again when the last one ends: two
    // starts and one stop. The second hold logs nothing, as the music was already silent.
    EXPECT_EQ(Log::Count("music stop"), 1);
    EXPECT_EQ(Log::Count("music theme"), 2);

    audio().SetMusicHeld(true);
    // Pausing under a hold must be remembered: releasing the hold leaves the music silent until
    // Play.
    audio().Pause(Source::Music);
    audio().SetMusicHeld(false);
    EXPECT_FALSE(audio().MusicHeard());
    audio().Play(Source::Music);
    EXPECT_TRUE(audio().MusicHeard());
    EXPECT_EQ(audio().Played().size(), 1u) << "a hold restarted the loop";
    Log::SetTrace(false);
}

TEST_F(AudioTest, DevicePlaysPitchedEffectsAndMusic) {
    // Must come before OpenDevice, which is when the driver is chosen. The final 0 keeps a driver
    // already set in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!audio().OpenDevice()) {
        GTEST_SKIP() << "no audio device";
    }
    // The two-second clip lasts about 1.5 seconds at pitch 1.37 and 4 seconds at 0.5, long enough
    // to be still playing at the checks.
    audio().PlayOneShot("audio/hit.wav", 0.8f, 1.37f);
    audio().PlayOneShot("audio/hit.wav", 0.8f, 0.5f);
    EXPECT_TRUE(audio().IsPlaying(Source::Effects));
    audio().Pause(Source::Effects);
    EXPECT_FALSE(audio().IsPlaying(Source::Effects));
    audio().Stop(Source::Effects);

    audio().PlayMusic("audio/theme.wav", false);
    EXPECT_TRUE(audio().IsPlaying(Source::Music));
    audio().SetSuspended(true);
    audio().Pause(Source::Music);
    audio().SetSuspended(false);  // the game's pause outlasts the background
    EXPECT_FALSE(audio().IsPlaying(Source::Music));
    audio().SetMusicHeld(true);
    // Play lifts the pause but not the hold, so the music is heard only once the hold is released.
    audio().Play(Source::Music);
    EXPECT_FALSE(audio().MusicHeard());
    audio().SetMusicHeld(false);
    EXPECT_TRUE(audio().MusicHeard());

    audio().PlayOneShot("audio/nothing.wav");
    EXPECT_EQ(Log::Count("missing sound file " + content.File("audio/nothing.wav")), 1);
    EXPECT_TRUE(audio().Played().empty());  // heard, not listed
    audio().CloseDevice();
}

TEST(PitchShift, ResamplesInterleavedFramesByThePitch) {
    // Stereo ramp: left = 100 * frame, right = -100 * frame.
    std::vector<int16_t> in;
    for (int i = 0; i < 8; ++i) {
        in.push_back(static_cast<int16_t>(100 * i));
        in.push_back(static_cast<int16_t>(-100 * i));
    }
    auto run = [&](float pitch) {
        // The length is passed in bytes: 16 samples of two bytes make 32.
        std::vector<uint8_t> out = ResampleForPitch(reinterpret_cast<const uint8_t*>(in.data()),
                                                    in.size() * 2, AUDIO_S16SYS, 2, pitch);
        std::vector<int16_t> samples(out.size() / 2);
        std::memcpy(samples.data(), out.data(), out.size());
        return samples;
    };
    // Output frame n is read at input position n * pitch, so pitch 2.0 keeps frames 0, 2, 4 and 6.
    EXPECT_EQ(run(2.0f), (std::vector<int16_t>{0, 0, 200, -200, 400, -400, 600, -600}));
    std::vector<int16_t> slow = run(0.5f);
    // Eight frames at pitch 0.5 become 16, or 32 samples. Frame 1 is read at position 0.5; frame
    // 15 falls at 7.5, past the last input frame, 7, so there is nothing to blend with.
    ASSERT_EQ(slow.size(), 32u);
    EXPECT_EQ(slow[2], 50);  // halfway between frames 0 and 1
    EXPECT_EQ(slow[3], -50);
    EXPECT_EQ(slow[30], 700);  // the last frame holds
    // Picks whichever 16-bit byte order is not the machine's own; such samples are refused with an
    // empty result.
    EXPECT_TRUE(ResampleForPitch(reinterpret_cast<const uint8_t*>(in.data()), in.size() * 2,
                                 AUDIO_S16MSB == AUDIO_S16SYS ? AUDIO_S16LSB : AUDIO_S16MSB, 2,
                                 1.5f)
                    .empty());
}

}  // namespace
}  // namespace sb
