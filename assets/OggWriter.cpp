/*
 * Turns a StereoSound into an Ogg Vorbis file. write_ogg opens the file and drives a VorbisStream:
 * start writes the headers, feed takes the samples chunk by chunk, and an empty feed marks the
 * end. Inside, samples become analysis blocks, blocks become packets, and packets gather into
 * pages that go to the file. start has to succeed before feed is called, since it sets up the
 * state feed works on.
 */
#include "OggWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace {

// The encoder's state for one file, released however the writing ends.
class VorbisStream {
public:
    explicit VorbisStream(std::FILE* out) : file(out)
    {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisStream()
    {
        // These three exist only once start has got past choosing the encoder settings; clearing
        // them before that would work on uninitialised memory.
        if (started) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        // Goes last because the analysis state refers to it.
        vorbis_info_clear(&info);
    }
    // A copy would release the same encoder memory twice.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    bool start(float quality)
    {
        if (vorbis_encode_init_vbr(&info, 2, StereoSound::rate, quality) != 0)
            return false;
        vorbis_comment_add_tag(&comment, "TITLE", "Jingle Bells");
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // A fixed serial number keeps the file the same on every build.
        ogg_stream_init(&stream, 1857);
        started = true;
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
        ogg_stream_packetin(&stream, &header);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // Flushing here, rather than waiting for a full page, makes the audio begin on a fresh
        // page, as Vorbis in Ogg requires.
        return write_pages(ogg_stream_flush);
    }

    // Hands samples to the encoder; none at all ends the stream.
    bool feed(const StereoSound& sound, std::size_t first, std::size_t count)
    {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            std::memcpy(buffer[0], sound.left.data() + first, count * sizeof(float));
            std::memcpy(buffer[1], sound.right.data() + first, count * sizeof(float));
        }
        // A count of 0 tells the encoder the sound is over, so drain then gets the last blocks,
        // and the end mark makes ogg_stream_pageout release the final page even when it is not
        // full.
        vorbis_analysis_wrote(&dsp, int(count));
        return drain();
    }

private:
    // Writes the pages the stream has ready: all of them when `take` is
    // ogg_stream_flush, only the full ones when it is ogg_stream_pageout.
    bool write_pages(int (*take)(ogg_stream_state*, ogg_page*))
    {
        ogg_page page;
        while (take(&stream, &page) != 0)
            if (std::fwrite(page.header, 1, size_t(page.header_len), file) != size_t(page.header_len) ||
                std::fwrite(page.body, 1, size_t(page.body_len), file) != size_t(page.body_len))
                return false;
        return true;
    }

    bool drain()
    {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                if (!write_pages(ogg_stream_pageout))
                    return false;
            }
        }
        return true;
    }

    std::FILE* file;
    bool started = false;
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
};

} // namespace

std::string write_ogg(const StereoSound& sound, const std::string& path, float quality)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return std::strerror(errno);
    bool written;
    {
        VorbisStream stream(file);
        written = stream.start(quality);
        const std::size_t chunk = 4096;
        // 10000 frames go in as 4096, 4096 and 1808; the first failure stops the loop.
        for (std::size_t first = 0; written && first < sound.frames(); first += chunk)
            written = stream.feed(sound, first, std::min(chunk, sound.frames() - first));
        written = written && stream.feed(sound, 0, 0);
    }
    // Closing writes out what is still buffered, so its failure counts too.
    bool closed = std::fclose(file) == 0;
    return written && closed ? std::string() : std::string("the Ogg Vorbis encoder or the file failed");
}
