/*
 * Pushes interleaved samples through libvorbis and libogg into a file: blocks of PCM become
 * packets, packets gather into pages, and pages are written as they fill. The header packets go
 * out first, then the audio, then an empty block that marks the end of the stream. The encoder
 * state lives in one object whose destructor clears just what was set up, so an early return needs
 * no clean-up of its own.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

namespace sfxgen {
namespace {

constexpr int kBlockFrames = 1024;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libvorbis keeps its state in C structs that must be cleared in reverse order of set-up.
struct VorbisEncoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    // These record how far set-up got: the encoder can refuse the format before dsp, block and
    // stream are initialised, and clearing them then would work on garbage.
    bool infoReady = false;
    bool dspReady = false;
    bool streamReady = false;

    VorbisEncoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisEncoder() {
        if (streamReady) {
            ogg_stream_clear(&stream);
        }
        if (dspReady) {
            // The block refers to the dsp state, so it goes first.
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

bool writePage(std::FILE* file, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file) ==
               static_cast<std::size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file) ==
               static_cast<std::size_t>(page.body_len);
}

}  // namespace

bool OggWriter::write(const std::string& path, const sfxgen::PcmAudio& audio, float quality,
                      std::uint32_t serial, std::string& error) {
    VorbisEncoder enc;
    if (vorbis_encode_init_vbr(&enc.info, audio.channels, audio.sampleRate, quality) != 0) {
        error = "the Vorbis encoder refuses " + std::to_string(audio.channels) + " channels at " +
                std::to_string(audio.sampleRate) + " Hz";
        return false;
    }
    vorbis_comment_add_tag(&enc.comment, "TITLE", "Soulblink");
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    enc.dspReady = true;
    ogg_stream_init(&enc.stream, static_cast<int>(serial));
    enc.streamReady = true;

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot open for writing";
        return false;
    }

    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentHeader);
    ogg_stream_packetin(&enc.stream, &codeHeader);
    ogg_page page;
    bool ok = true;
    // The headers get pages of their own, as the Vorbis mapping requires.
    while (ok && ogg_stream_flush(&enc.stream, &page) != 0) {
        ok = writePage(file.get(), page);
    }

    const std::size_t frames = audio.frames();
    std::size_t done = 0;
    bool finished = false;
    while (ok && !finished) {
        // 2500 frames go in as 1024, 1024 and 452; the next count is 0, which signals the end.
        // Empty audio sends that signal at once.
        const std::size_t count = std::min<std::size_t>(kBlockFrames, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
            for (std::size_t i = 0; i < count; ++i) {
                for (int c = 0; c < audio.channels; ++c) {
                    // libvorbis wants one array per channel, so the frame is picked apart: in
                    // stereo, frame 3 is samples 6 and 7.
                    buffer[c][i] = audio.samples[(done + i) * audio.channels + c];
                }
            }
            vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
            done += count;
        }
        // The encoder holds input back for its overlapping windows, so one submission may yield no
        // block or several; drain them before sending more.
        while (ok && vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
            vorbis_analysis(&enc.block, nullptr);
            vorbis_bitrate_addblock(&enc.block);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&enc.dsp, &packet) != 0) {
                ogg_stream_packetin(&enc.stream, &packet);
                while (ok && ogg_stream_pageout(&enc.stream, &page) != 0) {
                    ok = writePage(file.get(), page);
                    if (ogg_page_eos(&page) != 0) {
                        finished = true;
                    }
                }
            }
        }
        if (count == 0) {
            // Nothing may be submitted after the end signal, so the loop stops even if no
            // end-of-stream page was seen; the flush below writes what the stream still holds.
            finished = true;
        }
    }
    while (ok && ogg_stream_flush(&enc.stream, &page) != 0) {
        ok = writePage(file.get(), page);
    }
    // stdio may still buffer the last pages; flushing here lets a late write error reach the
    // caller.
    if (!ok || std::fflush(file.get()) != 0) {
        error = "write failed";
        return false;
    }
    return true;
}

}  // namespace sfxgen
