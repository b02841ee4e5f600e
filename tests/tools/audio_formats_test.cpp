// The engine-side audio helpers the sound tools rely on: the WAV codec, the loudness meter and
// the loop-seam measure; and the committed sound set as the game's mixer loads it.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>

#include "sfxgen/loop_seam.h"
#include "sfxgen/loudness_meter.h"
#include "sfxgen/wav_file.h"

namespace {

using sfxgen::LoopSeam;
using sfxgen::LoudnessMeter;
using sfxgen::PcmAudio;
using sfxgen::WavFile;

// Each frame pushes the same value once per channel, so the channels are interleaved and
// identical. The frame count is truncated: 0.01 s at 22050 Hz gives 220 frames, not 220.5. The
// phase starts at zero, so the first sample is 0.
PcmAudio sine(int rate, int channels, double hz, double seconds, float amplitude) {
    PcmAudio a;
    a.sampleRate = rate;
    a.channels = channels;
    const auto frames = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const auto v =
            static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / rate));
        for (int c = 0; c < channels; ++c) {
            a.samples.push_back(v);
        }
    }
    return a;
}

// Reads four bytes, lowest first, with no bounds check, so the vector must reach at + 3. The top
// byte is widened to unsigned before the shift because a byte of 0x80 or more would not fit a
// signed int.
std::uint32_t u32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t u16At(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// Overwrites four existing bytes, low byte first; the vector never grows here.
void putU32At(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

TEST(WavFile, HeaderDescribesTheSamplesAndReadsBack) {
    const PcmAudio original = sine(22050, 2, 440.0, 0.1, 0.5f);
    const std::vector<std::uint8_t> bytes = WavFile::encode(original);

    // 0.1 s of stereo is 2205 frames or 4410 samples, so 8820 data bytes after the 44-byte header.
    // A wrong size stops the test before the fixed offsets below are read.
    ASSERT_EQ(bytes.size(), 44 + original.samples.size() * 2);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    // The RIFF size leaves out the first eight bytes: the tag and the size field itself.
    EXPECT_EQ(u32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u32At(bytes, 16), 16u);
    EXPECT_EQ(u16At(bytes, 20), 1);       // PCM
    EXPECT_EQ(u16At(bytes, 22), 2);       // channels
    EXPECT_EQ(u32At(bytes, 24), 22050u);  // rate
    // Bytes per second: rate times channels times two bytes per sample, here 88200.
    EXPECT_EQ(u32At(bytes, 28), 22050u * 2 * 2);
    EXPECT_EQ(u16At(bytes, 32), 4);   // block align
    EXPECT_EQ(u16At(bytes, 34), 16);  // bits
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32At(bytes, 40), original.samples.size() * 2);

    PcmAudio decoded;
    std::string error;
    ASSERT_TRUE(WavFile::decode(bytes, decoded, error)) << error;
    EXPECT_EQ(decoded.sampleRate, 22050);
    EXPECT_EQ(decoded.channels, 2);
    ASSERT_EQ(decoded.samples.size(), original.samples.size());
    for (std::size_t i = 0; i < decoded.samples.size(); ++i) {
        // Storing 16 bits rounds each sample, so the round trip may be off by up to one step of
        // 1/32768.
        ASSERT_NEAR(decoded.samples[i], original.samples[i], 1.0 / 32768.0) << "sample " << i;
    }
}

TEST(WavFile, OutOfRangeSamplesClampInsteadOfWrapping) {
    PcmAudio loud;
    loud.sampleRate = 22050;
    loud.channels = 1;
    loud.samples = {1.7f, -1.7f};
    PcmAudio decoded;
    std::string error;
    // Without clamping, 1.7 would scale to about 55700, wrap past 32767 and come back as roughly
    // -0.3, so the sign and size checked below tell the two apart.
    ASSERT_TRUE(WavFile::decode(WavFile::encode(loud), decoded, error)) << error;
    EXPECT_GT(decoded.samples[0], 0.99f);
    EXPECT_LT(decoded.samples[1], -0.99f);
}

TEST(WavFile, SkipsUnknownChunksIncludingOddSizedOnes) {
    const PcmAudio original = sine(44100, 1, 1000.0, 0.01, 0.25f);
    std::vector<std::uint8_t> bytes = WavFile::encode(original);
    // A 3-byte LIST chunk plus its pad byte, between the format and the data.
    const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // Offset 36 is where the 16-byte format body ends. The chunk's size says 3 although 4 bytes
    // follow, so a decoder that steps by the size alone lands on the pad byte and misreads the
    // "data" tag.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    // The file grew by 12 bytes, and the RIFF size has to grow with it to keep the header
    // consistent.
    putU32At(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));

    PcmAudio decoded;
    std::string error;
    ASSERT_TRUE(WavFile::decode(bytes, decoded, error)) << error;
    EXPECT_EQ(decoded.samples.size(), original.samples.size());
}

TEST(WavFile, RejectsBrokenFilesWithTheFaultAndKeepsTheOutput) {
    // A valid mono file of 220 samples, so 440 data bytes. Most cases below copy it and break one
    // thing, which ties the expected message to that fault.
    const std::vector<std::uint8_t> good = WavFile::encode(sine(22050, 1, 440.0, 0.01, 0.5f));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* fault;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a RIFF/WAVE file"});
    {
        std::vector<std::uint8_t> b = good;
        std::memcpy(b.data() + 8, "AVI ", 4);
        cases.push_back({"not wave", b, "not a RIFF/WAVE file"});
    }
    {
        // Leaves 16 data bytes while the data chunk still declares 440.
        std::vector<std::uint8_t> b(good.begin(), good.begin() + 60);  // data chunk cut short
        cases.push_back({"truncated", b, "runs past the end"});
    }
    {
        std::vector<std::uint8_t> b = good;
        // The field is two bytes wide, but its high byte is already 0, so changing the low byte is
        // enough. The same holds for the format and channel fields below.
        b[34] = 8;  // 8-bit samples
        cases.push_back({"8-bit", b, "only 16-bit integer PCM"});
    }
    {
        std::vector<std::uint8_t> b = good;
        b[20] = 3;  // IEEE float
        cases.push_back({"float", b, "only 16-bit integer PCM"});
    }
    {
        std::vector<std::uint8_t> b = good;
        b[22] = 0;  // no channels
        cases.push_back({"no channels", b, "implausible format"});
    }
    {
        std::vector<std::uint8_t> b(good.begin(), good.begin() + 36);  // header only
        cases.push_back({"no data", b, "no data chunk"});
    }
    {
        std::vector<std::uint8_t> b = good;
        // The chunk keeps its size of 16, so the decoder can skip it as unknown and then meets the
        // data with no format read.
        std::memcpy(b.data() + 12, "junk", 4);  // the format chunk is now unknown
        cases.push_back({"data before format", b, "data chunk comes before the format chunk"});
    }
    {
        std::vector<std::uint8_t> b = good;
        b[22] = 2;  // stereo, but an odd number of samples
        // Block align changes along with the channel count, so the two fields still agree and only
        // the data length is at fault.
        b[32] = 4;
        std::vector<std::uint8_t> odd(b.begin(), b.begin() + 44);
        // Six bytes are three 16-bit samples, or one and a half stereo frames.
        putU32At(odd, 40, 6);
        odd.insert(odd.end(), 6, 0);
        cases.push_back({"partial frame", odd, "partial frame"});
    }
    for (const Case& c : cases) {
        PcmAudio out;
        // A marker value: if it survives the failed decode, the caller's output was left alone.
        out.sampleRate = 123;
        std::string error;
        EXPECT_FALSE(WavFile::decode(c.bytes, out, error)) << c.name;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(out.sampleRate, 123) << c.name;
    }
}

TEST(WavFile, ReadingAMissingFileSaysSo) {
    PcmAudio out;
    std::string error;
    EXPECT_FALSE(WavFile::read("/nonexistent/dir/none.wav", out, error));
    EXPECT_EQ(error, "cannot open for reading");
}

TEST(LoudnessMeter, MeasuresKnownSignals) {
    // 441 Hz at 44100 Hz is 100 samples per cycle, so sample 25 falls on the peak and the second
    // holds whole cycles. A sine's RMS is its peak divided by the square root of 2, which is -3.01
    // dB.
    const sfxgen::Loudness fullSine = LoudnessMeter::measure(sine(44100, 1, 441.0, 1.0, 1.0f));
    EXPECT_NEAR(fullSine.peakDb, 0.0, 0.01);
    EXPECT_NEAR(fullSine.rmsDb, -3.01, 0.01);

    PcmAudio square;
    square.sampleRate = 8000;
    square.channels = 2;
    for (int i = 0; i < 800; ++i) {
        // The index counts samples, not frames: each level lasts 20 samples, or 10 stereo frames,
        // so both channels always agree. Every sample has magnitude 0.5, which makes peak and RMS
        // equal at 20 * log10(0.5) = -6.02 dB.
        square.samples.push_back((i / 20) % 2 == 0 ? 0.5f : -0.5f);
    }
    const sfxgen::Loudness half = LoudnessMeter::measure(square);
    EXPECT_NEAR(half.peakDb, -6.02, 0.01);
    EXPECT_NEAR(half.rmsDb, -6.02, 0.01);

    PcmAudio silent;
    silent.sampleRate = 8000;
    silent.channels = 1;
    silent.samples.assign(100, 0.0f);
    // The logarithm of zero has no finite value, so silence must give the fixed floor; audio with
    // no samples at all must give it too.
    EXPECT_EQ(LoudnessMeter::measure(silent).rmsDb, LoudnessMeter::kSilenceDb);
    EXPECT_EQ(LoudnessMeter::measure(PcmAudio{}).peakDb, LoudnessMeter::kSilenceDb);
}

TEST(LoudnessMeter, EdgeLevelSeesAStepAtEitherEnd) {
    PcmAudio a = sine(8000, 1, 100.0, 0.1, 0.5f);  // starts at 0, ends mid-swing
    a.samples.back() = 0.0f;
    EXPECT_LT(LoudnessMeter::edgeDb(a), -100.0);
    a.samples.back() = 0.5f;
    // Only the last sample is off zero here, and only the first one below. The louder end decides,
    // by magnitude: -0.25 reads as -12.04 dB.
    EXPECT_NEAR(LoudnessMeter::edgeDb(a), -6.02, 0.01);
    a.samples.back() = 0.0f;
    a.samples.front() = -0.25f;
    EXPECT_NEAR(LoudnessMeter::edgeDb(a), -12.04, 0.01);
}

TEST(LoopSeam, AWholeNumberOfCyclesLoopsCleanlyAndACutOneClicks) {
    // 32000 Hz, 100 Hz: 320 samples per cycle; 10 cycles end right where they started.
    const PcmAudio whole = sine(32000, 2, 100.0, 0.1, 0.8f);
    EXPECT_FALSE(LoopSeam::measure(whole).clicks);

    // Cut a quarter cycle short: the loop jumps from the peak back to zero.
    PcmAudio cut = whole;
    // The samples are interleaved stereo, so 80 frames, a quarter of 320, are 160 values. The last
    // frame left sits near -0.8 and the first is 0, hence a jump above 0.7.
    cut.samples.resize(cut.samples.size() - 2 * 80);
    const LoopSeam seam = LoopSeam::measure(cut);
    EXPECT_TRUE(seam.clicks);
    EXPECT_GT(seam.jump, 0.7);

    // A loud, busy waveform may step far at the seam without it being a click.
    PcmAudio bright = sine(32000, 1, 5000.0, 0.1, 0.8f);
    // At 6.4 samples per cycle neighbours differ by up to about 0.75, so the step of about 0.67 at
    // the seam is ordinary for this signal. The jump has to be weighed against the waveform's own
    // steps.
    EXPECT_FALSE(LoopSeam::measure(bright).clicks);

    // A jump too small to hear is not a click, even in silence.
    PcmAudio quiet;
    quiet.sampleRate = 32000;
    quiet.channels = 1;
    quiet.samples.assign(1000, 0.0f);
    quiet.samples.back() = 0.002f;
    // The rest is flat, so a purely relative test would flag even this. The two checks place the
    // absolute threshold between 0.002 and 0.05.
    EXPECT_FALSE(LoopSeam::measure(quiet).clicks);
    quiet.samples.back() = 0.05f;
    EXPECT_TRUE(LoopSeam::measure(quiet).clicks);
}

// The committed sound set, loaded as the game loads it.
class CommittedAudio : public ::testing::Test {
protected:
    static constexpr int kRate = 32000;

    void SetUp() override {
        // Only files are read here; no sound card is needed.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // SDL picks its audio driver during this call, so the hint has to be set before it.
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
        int frequency = 0;
        Uint16 format = 0;
        // The return value counts how often the mixer was opened, so 1 also shows that no earlier
        // test left it open. The rate and channel count are read back because the device may
        // settle on others than requested.
        ASSERT_EQ(Mix_QuerySpec(&frequency, &format, &channels_), 1);
        ASSERT_EQ(format, AUDIO_S16SYS);
        frequency_ = frequency;
    }
    // Runs after each test, even when SetUp failed. The mixer closes first because it uses SDL's
    // audio device.
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }

    // Looks at one directory level only, in no particular order. The extension includes the dot
    // and must match exactly; a missing directory throws.
    static std::vector<std::filesystem::path> filesIn(const char* sub, const char* extension) {
        std::vector<std::filesystem::path> files;
        const std::filesystem::path dir = std::filesystem::path(SB_CONTENT_DIR) / "audio" / sub;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == extension) {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    int frequency_ = 0;
    int channels_ = 0;
};

TEST_F(CommittedAudio, EveryEffectLoadsInTheMixer) {
    const auto files = filesIn("sfx", ".wav");
    // The exact count keeps an empty directory from passing the loop unnoticed. Adding or removing
    // an effect means changing this number.
    EXPECT_EQ(files.size(), 47u);
    for (const auto& file : files) {
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        if (chunk != nullptr) {
            EXPECT_GT(chunk->alen, 0u) << file;
            Mix_FreeChunk(chunk);
        }
    }
}

TEST_F(CommittedAudio, EveryMusicLoopDecodesInTheMixerAndLoopsWithoutAClick) {
    const auto files = filesIn("music", ".ogg");
    EXPECT_EQ(files.size(), 9u);
    for (const auto& file : files) {
        // This opens the file as streamed music; the chunk load further down decodes it in full,
        // so both routes are tried.
        Mix_Music* music = Mix_LoadMUS(file.string().c_str());
        EXPECT_NE(music, nullptr) << file << ": " << Mix_GetError();
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
        // Decoded whole, in the mixer's own format, the loop's end must meet its start.
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        PcmAudio decoded;
        decoded.sampleRate = frequency_;
        decoded.channels = channels_;
        const auto* pcm = reinterpret_cast<const Sint16*>(chunk->abuf);
        // The length is in bytes and a sample takes two. Channels stay interleaved, as PcmAudio
        // expects; 30 s of 32000 Hz stereo would be 1920000 samples.
        for (Uint32 i = 0; i < chunk->alen / 2; ++i) {
            decoded.samples.push_back(static_cast<float>(pcm[i]) / 32768.0f);
        }
        // The pcm pointer looks into this chunk's buffer, so the chunk can go only after the copy.
        Mix_FreeChunk(chunk);
        EXPECT_GE(decoded.seconds(), 30.0) << file;
        EXPECT_LE(decoded.seconds(), 60.0) << file;
        const LoopSeam seam = LoopSeam::measure(decoded);
        EXPECT_FALSE(seam.clicks) << file << ": jump " << seam.jump << ", steps "
                                  << seam.typicalStep;
    }
}

}  // namespace
