/*
 * Decodes the file chunk by chunk through vorbisfile and interleaves the per-channel buffers into
 * one sample vector. The result is built in a local object and handed over at the end, so a failed
 * read leaves the caller's audio as it was and sets the error text.
 */
#include "ogg_reader.h"

#include <vorbis/vorbisfile.h>

namespace sfxgen {

bool OggReader::read(const std::string& path, sfxgen::PcmAudio& out, std::string& error) {
    OggVorbis_File vf;
    const int opened = ov_fopen(path.c_str(), &vf);
    if (opened != 0) {
        error = opened == OV_ENOTVORBIS
                    ? "not an Ogg Vorbis file"
                    : "cannot open or parse the Ogg stream (" + std::to_string(opened) + ")";
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    sfxgen::PcmAudio decoded;
    decoded.sampleRate = static_cast<int>(info->rate);
    decoded.channels = info->channels;
    int section = 0;
    bool ok = true;
    while (true) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&vf, &pcm, 4096, &section);
        if (frames == 0) {
            break;
        }
        if (frames < 0) {
            error = "corrupt audio data in the stream (" + std::to_string(frames) + ")";
            ok = false;
            break;
        }
        // A chained Ogg file holds several logical streams, each with its own rate and channel
        // count, while one PcmAudio describes a single format.
        const vorbis_info* current = ov_info(&vf, section);
        if (current->channels != decoded.channels || current->rate != decoded.sampleRate) {
            error = "the stream changes its format midway";
            ok = false;
            break;
        }
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < decoded.channels; ++c) {
                decoded.samples.push_back(pcm[c][i]);
            }
        }
    }
    // Also closes the file that ov_fopen opened, so the error cases break out of the loop instead
    // of returning.
    ov_clear(&vf);
    if (ok) {
        out = std::move(decoded);
    }
    return ok;
}

}  // namespace sfxgen
