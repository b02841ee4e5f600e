#pragma once

#include <vector>

namespace sfxgen {

// A Schroeder-Moorer room (eight damped combs into four allpasses per side, the two sides
// detuned for width): the shared space that glues music together and gives bells their hall.
class Reverb {
public:
    struct Settings {
        float roomSize = 0.8f;  // comb feedback, 0.7 (small) .. 0.95 (cathedral)
        float damping = 0.3f;   // high-frequency loss per pass
    };

    Reverb(int sampleRate, Settings settings);

    // Returns the wet signal only; the caller mixes it with the dry one.
    void process(float in, float& left, float& right);

private:
    struct Comb {
        std::vector<float> buffer;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct Allpass {
        std::vector<float> buffer;
        std::size_t pos = 0;
    };

    float runComb(Comb& c, float in);
    static float runAllpass(Allpass& a, float in);

    Settings settings_;
    std::vector<Comb> combsLeft_;
    std::vector<Comb> combsRight_;
    std::vector<Allpass> allpassLeft_;
    std::vector<Allpass> allpassRight_;
};

// Feedback delay with a darkening filter in the loop: echoes down a corridor.
class Echo {
public:
    Echo(int sampleRate, double delaySeconds, float feedback, double toneHz);
    float process(float in);

private:
    std::vector<float> buffer_;
    std::size_t pos_ = 0;
    float feedback_;
    float toneCoeff_;
    float toneState_ = 0.0f;
};

}  // namespace sfxgen
