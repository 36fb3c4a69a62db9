/*
 * Pulls Theora packets out of Ogg pages in memory and turns decoded frames into RGBA. Open stores
 * the bytes and Start reads the headers into a new Streams, which holds the library state of one
 * forward pass. DecodeTo then draws packets through NextVideoPacket until it reaches the wanted
 * frame. Going backwards means starting a new pass, since the stream is only read forward.
 */
#include "engine/render/VideoDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>

namespace Engine
{

namespace
{

/// Bytes handed to the page reader at a time.
constexpr std::size_t chunk = 16384;

// The colour conversion can overshoot a byte: luma 255 with neutral chroma comes to 278 and must
// end at 255.
std::uint8_t ToByte(int value)
{
    return std::uint8_t(std::clamp(value, 0, 255));
}

} // namespace

/// The library's state for one pass through the file.
struct VideoDecoder::Streams
{
    ogg_sync_state sync{};
    ogg_stream_state video{};
    // Whether video has been initialised; the destructor may clear it only then.
    bool hasVideo = false;
    // How many of the file's bytes have been handed to the page reader so far.
    std::size_t fed = 0;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    /// The first picture packet, met while the headers were read.
    ogg_packet pending{};
    bool hasPending = false;
    /// The last frame decoded, which a duplicate frame shows again.
    th_ycbcr_buffer picture{};

    Streams()
    {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Streams()
    {
        if (decoder)
            th_decode_free(decoder);
        if (setup)
            th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (hasVideo)
            ogg_stream_clear(&video);
        ogg_sync_clear(&sync);
    }

    // The library structures own raw memory that the destructor frees, so a copy would free it
    // twice.
    Streams(const Streams&) = delete;
    Streams& operator=(const Streams&) = delete;

    /// The next page, fed from `bytes` as needed; false at the end.
    bool NextPage(const std::string& bytes, ogg_page& page)
    {
        // Any result but 1 means no whole page is ready yet, so another piece is fed. A file of
        // 40000 bytes goes in as 16384, 16384 and 7232.
        while (ogg_sync_pageout(&sync, &page) != 1)
        {
            if (fed >= bytes.size())
                return false;
            const std::size_t size = std::min(chunk, bytes.size() - fed);
            char* buffer = ogg_sync_buffer(&sync, long(size));
            std::copy_n(bytes.data() + fed, size, buffer);
            // Only now does the reader count the copied bytes as its data; ogg_sync_buffer merely
            // reserved the room.
            ogg_sync_wrote(&sync, long(size));
            fed += size;
        }
        return true;
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::Open(std::string data)
{
    bytes = std::move(data);
    return Start();
}

bool VideoDecoder::Start()
{
    // Replacing the old Streams frees its decoder and buffers, which lets DecodeTo call this again
    // to rewind.
    streams = std::make_unique<Streams>();
    frame = -1;
    Streams& s = *streams;
    ogg_page page;
    ogg_packet packet;

    // The first pages of every stream come first; the video's holds its first header alone.
    while (!s.hasVideo)
    {
        // A page that does not begin a stream means the opening pages are over and no Theora
        // stream was among them.
        if (!s.NextPage(bytes, page) || !ogg_page_bos(&page))
        {
            error = "no Theora video stream";
            return false;
        }
        // Each opening page is tried in a stream of its own, as the kind of stream is known only
        // once its first packet is parsed.
        ogg_stream_state test;
        ogg_stream_init(&test, ogg_page_serialno(&page));
        ogg_stream_pagein(&test, &page);
        if (ogg_stream_packetout(&test, &packet) == 1 && th_decode_headerin(&s.info, &s.comment, &s.setup, &packet) > 0)
        {
            // The stream's buffers pass to s.video along with the struct, so test must not be
            // cleared on this path.
            std::memcpy(&s.video, &test, sizeof test);
            s.hasVideo = true;
        }
        else
            ogg_stream_clear(&test);
    }

    // The other two headers, up to the first picture packet.
    while (true)
    {
        int got = ogg_stream_packetout(&s.video, &packet);
        while (got == 0)
        {
            if (!s.NextPage(bytes, page))
            {
                error = "the video's headers are cut short";
                return false;
            }
            // Pages of other streams, such as sound, are told apart by serial number and dropped.
            if (ogg_page_serialno(&page) == s.video.serialno)
                ogg_stream_pagein(&s.video, &page);
            got = ogg_stream_packetout(&s.video, &packet);
        }
        // A negative result reports a gap in the data; the next call carries on behind it.
        if (got < 0)
            continue;
        const int header = th_decode_headerin(&s.info, &s.comment, &s.setup, &packet);
        if (header < 0)
        {
            error = "the video's headers are damaged";
            return false;
        }
        if (header == 0)
        {
            // Zero means that the headers are complete and this packet is already a picture. It is
            // kept for NextVideoPacket, or the first frame would be lost.
            s.pending = packet;
            s.hasPending = true;
            break;
        }
    }

    s.decoder = th_decode_alloc(&s.info, s.setup);
    if (!s.decoder)
    {
        error = "the video's headers are damaged";
        return false;
    }
    width = int(s.info.pic_width);
    height = int(s.info.pic_height);
    // The rate is a fraction: 30000 / 1001 gives about 29.97. A zero denominator gives 0, which is
    // refused just below.
    frameRate = s.info.fps_denominator ? double(s.info.fps_numerator) / s.info.fps_denominator : 0;
    if (width <= 0 || height <= 0 || frameRate <= 0)
    {
        error = "the video has no picture size or frame rate";
        return false;
    }
    return true;
}

// Expects a pointer to an ogg_packet; the header declares it as void and so needs no Ogg include.
// The packet points into the stream's buffer and should be used before the next call.
bool VideoDecoder::NextVideoPacket(void* out)
{
    Streams& s = *streams;
    ogg_packet& packet = *static_cast<ogg_packet*>(out);
    if (s.hasPending)
    {
        // The packet still lies in the stream's buffer, which no later read has touched.
        packet = s.pending;
        s.hasPending = false;
        return true;
    }
    ogg_page page;
    while (true)
    {
        const int got = ogg_stream_packetout(&s.video, &packet);
        if (got == 1)
            return true;
        if (got < 0)
            continue;
        if (!s.NextPage(bytes, page))
            return false;
        if (ogg_page_serialno(&page) == s.video.serialno)
            ogg_stream_pagein(&s.video, &page);
    }
}

std::int64_t VideoDecoder::CountFrames() const
{
    // A second decoder does the counting, on its own copy of the bytes, so the position of this
    // one does not move. Each video packet counts as one frame.
    VideoDecoder counter;
    if (!counter.Open(bytes))
        return 0;
    std::int64_t count = 0;
    ogg_packet packet;
    while (counter.NextVideoPacket(&packet))
        ++count;
    return count;
}

bool VideoDecoder::DecodeTo(std::int64_t wanted, std::vector<std::uint8_t>& rgba)
{
    if (!streams || wanted < 0)
        return false;
    if (wanted < frame && !Start())
        return false;
    Streams& s = *streams;
    ogg_packet packet;
    // Theora frames build on earlier ones, so those in between must be decoded too. From frame 10,
    // wanting 12 takes two packets; wanting 4 restarts and takes five, 0 to 4. Wanting the current
    // frame takes none and only writes its picture again.
    while (frame < wanted)
    {
        if (!NextVideoPacket(&packet))
            return false;
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(s.decoder, &packet, &granule);
        // Only negative results are errors; a duplicate frame is reported by a positive one.
        if (result < 0)
        {
            error = "a frame of the video is damaged";
            return false;
        }
        ++frame;
    }
    // A duplicate frame leaves the decoder's last picture in place, which is the one to show.
    if (th_decode_ycbcr_out(s.decoder, s.picture) != 0)
        return false;
    ToRgba(rgba);
    return true;
}

void VideoDecoder::ToRgba(std::vector<std::uint8_t>& rgba) const
{
    const Streams& s = *streams;
    const th_ycbcr_buffer& planes = s.picture;
    // Chroma planes are halved across for 4:2:0 and 4:2:2, and down for 4:2:0.
    const int xShift = (s.info.pixel_fmt & 1) ? 0 : 1;
    // A shift of 1 lets two picture rows share a chroma row: rows 4 and 5 both read chroma row 2.
    const int yShift = (s.info.pixel_fmt & 2) ? 0 : 1;
    // The coded frame can be larger than the picture, which begins at this offset inside it.
    const int left = int(s.info.pic_x);
    const int top = int(s.info.pic_y);
    rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    std::uint8_t* out = rgba.data();
    for (int y = 0; y < height; ++y)
    {
        const int row = top + y;
        const unsigned char* luma = planes[0].data + std::ptrdiff_t(row) * planes[0].stride;
        const unsigned char* blue = planes[1].data + std::ptrdiff_t(row >> yShift) * planes[1].stride;
        const unsigned char* red = planes[2].data + std::ptrdiff_t(row >> yShift) * planes[2].stride;
        for (int x = 0; x < width; ++x)
        {
            const int column = left + x;
            // Studio-range BT.601, in fixed point of 8 fractional bits.
            const int c = 298 * (luma[column] - 16);
            const int d = blue[column >> xShift] - 128;
            const int e = red[column >> xShift] - 128;
            *out++ = ToByte((c + 409 * e + 128) >> 8);
            *out++ = ToByte((c - 100 * d - 208 * e + 128) >> 8);
            *out++ = ToByte((c + 516 * d + 128) >> 8);
            *out++ = 255;
        }
    }
}

} // namespace Engine
