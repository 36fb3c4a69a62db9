/*
 * Encodes solid-colour frames with libtheora and wraps the packets in Ogg pages, collected in a
 * string. The header packets go first, then each colour is converted to one luma and two chroma
 * values that fill whole planes. Packets pass from the encoder to the Ogg stream, which hands out
 * a page when it has enough data, and a last flush brings out the rest.
 */
#include "tests/support/TestVideo.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>

namespace
{

void Append(std::string& out, const ogg_page& page)
{
    out.append(reinterpret_cast<const char*>(page.header), std::size_t(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
}

unsigned char Byte(float value)
{
    // Clamped before the cast, since a value out of range would wrap: 300 becomes 255 and not 44.
    return static_cast<unsigned char>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

std::string TestVideo(const std::vector<Engine::Color>& frames, int fps, int width, int height)
{
    th_info info;
    th_info_init(&info);
    // Theora codes frames in blocks of 16 by 16, so the size is rounded up to a multiple of 16: 20
    // becomes 32, and 32 stays. The picture size below keeps what the caller asked for.
    info.frame_width = static_cast<unsigned>((width + 15) & ~15);
    info.frame_height = static_cast<unsigned>((height + 15) & ~15);
    info.pic_width = static_cast<unsigned>(width);
    info.pic_height = static_cast<unsigned>(height);
    info.fps_numerator = static_cast<unsigned>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = 1;
    info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = 63;
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    th_info_clear(&info);

    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    th_comment comment;
    th_comment_init(&comment);
    std::string out;
    ogg_packet packet;
    ogg_page page;
    // The first header goes alone on the first page, as readers expect.
    bool first = true;
    // The encoder gives one header packet at a time, and all of them have to be fetched before the
    // first frame goes in.
    while (th_encode_flushheader(encoder, &comment, &packet) > 0)
    {
        ogg_stream_packetin(&stream, &packet);
        if (first)
            while (ogg_stream_flush(&stream, &page) > 0)
                Append(out, page);
        first = false;
    }
    // Ends the header pages here, so that the first frame begins on a page of its own.
    while (ogg_stream_flush(&stream, &page) > 0)
        Append(out, page);

    const int frameWidth = (width + 15) & ~15;
    const int frameHeight = (height + 15) & ~15;
    std::vector<unsigned char> luma(std::size_t(frameWidth * frameHeight));
    // With 4:2:0 the chroma planes have half the width and half the height: a 32 by 16 frame has
    // 512 luma values and 128 in each chroma plane.
    std::vector<unsigned char> blue(std::size_t(frameWidth * frameHeight / 4));
    std::vector<unsigned char> red(blue.size());
    for (std::size_t index = 0; index < frames.size(); ++index)
    {
        const Engine::Color c = frames[index];
        // Colours in 0 to 1 map to the limited video range: black gives a luma of 16 and white 16
        // + 65.481 + 128.553 + 24.966 = 235, both with chroma at 128.
        std::fill(luma.begin(), luma.end(), Byte(16 + 65.481f * c.r + 128.553f * c.g + 24.966f * c.b));
        std::fill(blue.begin(), blue.end(), Byte(128 - 37.797f * c.r - 74.203f * c.g + 112 * c.b));
        std::fill(red.begin(), red.end(), Byte(128 + 112 * c.r - 93.786f * c.g - 18.214f * c.b));
        th_ycbcr_buffer planes = {{frameWidth, frameHeight, frameWidth, luma.data()},
                                  {frameWidth / 2, frameHeight / 2, frameWidth / 2, blue.data()},
                                  {frameWidth / 2, frameHeight / 2, frameWidth / 2, red.data()}};
        th_encode_ycbcr_in(encoder, planes);
        // Marks the final packet as the end of the stream. With no colours given the loop never
        // runs, and the result holds the headers alone.
        const int last = index + 1 == frames.size() ? 1 : 0;
        while (th_encode_packetout(encoder, last, &packet) > 0)
            ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) > 0)
            Append(out, page);
    }
    while (ogg_stream_flush(&stream, &page) > 0)
        Append(out, page);

    th_comment_clear(&comment);
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return out;
}
