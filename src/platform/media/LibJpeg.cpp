#include "platform/media/LibJpeg.h"

#include "platform/media/JpegSegments.h"
#include "platform/render/HugePages.h"

#include <QColorSpace>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <span>

#include <jpeglib.h>
// The error codes depend on the configuration that jpeglib.h reads.
#include <jerror.h>

namespace zepta::libjpeg {
namespace {

/// The byte order of a QRgb in memory.
constexpr J_COLOR_SPACE QRGB_LAYOUT = std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
/// libjpeg's own progressive scripts have ten scans for colour and eighteen for four inks. Each scan costs a pass over
/// the whole picture, however few bytes it has: a file from a stranger gets no more than encoders write, and a person's
/// own photo, from whatever camera or program, the room it has always had.
constexpr int MAX_STRICT_SCANS = 24;
constexpr int MAX_SCANS = 64;
constexpr unsigned MAX_REDUCTION = 8;
constexpr int ICC_MARKER = JPEG_APP0 + 2;
constexpr unsigned WHOLE_MARKER = 0xFFFF;

/// libjpeg's error handler must not return, so it jumps back into `attempt`.
struct ErrorTrap : jpeg_error_mgr {
    ErrorTrap() : jpeg_error_mgr()
    {
        jpeg_std_error(this);
        output_message = [](j_common_ptr) {};
        emit_message = [](j_common_ptr codec, int level) {
            auto* trap = static_cast<ErrorTrap*>(codec->err);
            if (level >= 0)
                return; // A trace, not a warning.
            ++trap->num_warnings;
            if (trap->damageIsFatal)
                trap->error_exit(codec);
        };
        error_exit = [](j_common_ptr codec) {
            auto* trap = static_cast<ErrorTrap*>(codec->err);
            trap->format_message(codec, trap->message.data());
            std::longjmp(trap->exit, 1);
        };
    }

    /// Ends the `attempt` under way with an error of our own.
    [[noreturn]] void refuse(const char* reason)
    {
        qstrncpy(message.data(), reason, message.size());
        std::longjmp(exit, 1);
    }

    /// The jump skips destructors: `calls` may have no local that needs one.
    template <typename Calls>
    bool attempt(const Calls& calls)
    {
        if (setjmp(exit))
            return false;
        calls();
        return true;
    }

    /// Set, a warning that the data is corrupt or ends too soon stops the decoding at once.
    bool damageIsFatal = false;
    /// Set when the picture was refused for the memory that its decoding would take.
    bool neededTooMuch = false;
    int maxScans = MAX_SCANS;
    std::jmp_buf exit{};
    std::array<char, JMSG_LENGTH_MAX> message{};
};

constexpr const char* TOO_MANY_SCANS = "The picture has more scans than are allowed";

/// Catches the scans that `judge` could not count, such as those after data that is no segment.
void limitScans(j_common_ptr codec)
{
    auto* trap = static_cast<ErrorTrap*>(codec->err);
    if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > trap->maxScans)
        trap->refuse(TOO_MANY_SCANS);
}

/// Huffman coding spends at least a bit on each block of each component in the scan that brings its first value.
qint64 leastCodedBytes(const jpeg_decompress_struct& codec)
{
    qint64 blocks = 0;
    for (const jpeg_component_info& component : std::span(codec.comp_info, codec.num_components))
        blocks += qint64{component.width_in_blocks} * component.height_in_blocks;
    return blocks / CHAR_BIT;
}

/// Refuses, before any pixel memory is taken, a file with more scans than are allowed, or, in strict mode, one whose
/// data cannot fill the frame that its header claims. Arithmetic coding can pack a frame into a few bytes, so its
/// length tells nothing, and strict mode refuses it.
void judge(const jpeg_decompress_struct& codec, ErrorTrap& trap, QByteArrayView file, bool strict)
{
    const JpegScans scans = measureScans(file);
    if (scans.count > trap.maxScans)
        trap.refuse(TOO_MANY_SCANS);
    if (!strict)
        return;
    if (codec.arith_code)
        trap.refuse("Arithmetic coding is not accepted");
    if (scans.codedBytes < leastCodedBytes(codec))
        trap.refuse("The picture's data ends before its frame is full");
}

unsigned reductionFor(QSize stored, QSize atLeast)
{
    const auto ratio = std::min(stored.width() / atLeast.width(), stored.height() / atLeast.height());
    return std::bit_floor(std::clamp(static_cast<unsigned>(ratio), 1U, MAX_REDUCTION));
}

/// What libjpeg takes beside the coefficients of a file of several scans, such as the rows between its stages, at most.
qint64 workingMemory(const jpeg_decompress_struct& codec)
{
    constexpr qint64 FIXED = 1 << 20;
    constexpr qint64 ROWS = 128;
    return FIXED + ROWS * codec.image_width * codec.num_components;
}

/// A file of several scans, such as a progressive one, is gathered whole as the coefficients of its blocks, in blocks
/// of whole MCUs, before any pixel comes out.
qint64 coefficientMemory(const jpeg_decompress_struct& codec)
{
    if (!jpeg_has_multiple_scans(const_cast<j_decompress_ptr>(&codec))) // which only reads it
        return 0;
    qint64 blocks = 0;
    for (const jpeg_component_info& component : std::span(codec.comp_info, codec.num_components)) {
        const auto whole = [](JDIMENSION count, int multiple) {
            return (qint64{count} + multiple - 1) / multiple * multiple;
        };
        blocks += whole(component.width_in_blocks, component.h_samp_factor) *
                  whole(component.height_in_blocks, component.v_samp_factor);
    }
    return blocks * DCTSIZE2 * qint64{sizeof(JCOEF)};
}

qint64 pixelMemory(const jpeg_decompress_struct& codec)
{
    return qint64{codec.output_width} * codec.output_height * qint64{sizeof(QRgb)};
}

/// Needs the output's dimensions.
qint64 decodingMemory(const jpeg_decompress_struct& codec)
{
    return pixelMemory(codec) + workingMemory(codec) + coefficientMemory(codec);
}

/// Refuses a picture whose decoding would take more than `maxMemory` bytes, and has libjpeg hold itself to what is
/// left beside the pixels: it refuses coefficients that would take more, rather than keep them in a file.
void limitMemory(jpeg_decompress_struct& codec, ErrorTrap& trap, qint64 maxMemory)
{
    jpeg_calc_output_dimensions(&codec);
    if (decodingMemory(codec) > maxMemory) {
        trap.neededTooMuch = true;
        trap.refuse("The picture needs more memory than it may take");
    }
    codec.mem->max_memory_to_use = static_cast<long>(maxMemory - pixelMemory(codec));
}

/// Print files hold four inks a pixel; those with Adobe's marker store each ink inverted.
void convertInksToRgb(QImage& image, bool inverted)
{
    const int flip = inverted ? 0 : 0xFF;
    for (int y = 0; y < image.height(); ++y) {
        uchar* ink = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, ink += 4) {
            const auto light = [&](int channel) { return (ink[channel] ^ flip) * (ink[3] ^ flip) / 0xFF; };
            *reinterpret_cast<QRgb*>(ink) = qRgb(light(0), light(1), light(2));
        }
    }
}

/// A block that libjpeg allocates and leaves to its caller.
template <typename Size>
struct MallocBuffer {
    MallocBuffer() = default;
    MallocBuffer(const MallocBuffer&) = delete;
    ~MallocBuffer() { std::free(data); }

    QByteArray copy() const { return {reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)}; }

    unsigned char* data = nullptr;
    Size size = 0;
};

} // namespace

struct Reader::State {
    ErrorTrap trap;
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct codec{};
};

Reader::Reader(const QByteArray& file, bool strict) : _file(file), _strict(strict), _state(std::make_unique<State>())
{
    _state->trap.maxScans = strict ? MAX_STRICT_SCANS : MAX_SCANS;
}

Reader::~Reader()
{
    jpeg_destroy_decompress(&_state->codec);
}

std::optional<QSize> Reader::readHeader()
{
    jpeg_decompress_struct& codec = _state->codec;
    codec.err = &_state->trap;
    _state->progress.progress_monitor = limitScans;
    const bool read = _state->trap.attempt([&] {
        jpeg_create_decompress(&codec);
        codec.progress = &_state->progress;
        jpeg_mem_src(&codec, reinterpret_cast<const uchar*>(_file.constData()), _file.size());
        jpeg_save_markers(&codec, ICC_MARKER, WHOLE_MARKER);
        jpeg_read_header(&codec, TRUE);
    });
    if (!read)
        return std::nullopt;
    return QSize(static_cast<int>(codec.image_width), static_cast<int>(codec.image_height));
}

void Reader::chooseOutput(QSize atLeast)
{
    jpeg_decompress_struct& codec = _state->codec;
    if (codec.out_color_space != JCS_CMYK)
        codec.out_color_space = QRGB_LAYOUT;
    codec.scale_denom =
        reductionFor({static_cast<int>(codec.image_width), static_cast<int>(codec.image_height)}, atLeast);
}

qint64 Reader::memoryFor(QSize atLeast)
{
    jpeg_decompress_struct& codec = _state->codec;
    chooseOutput(atLeast);
    const bool judged = _state->trap.attempt([&] {
        judge(codec, _state->trap, _file, _strict);
        jpeg_calc_output_dimensions(&codec);
    });
    if (!judged)
        return 0;
    return decodingMemory(codec);
}

QImage Reader::readPixels(QSize atLeast, qint64 maxMemory)
{
    jpeg_decompress_struct& codec = _state->codec;
    ErrorTrap& trap = _state->trap;
    const bool inks = codec.out_color_space == JCS_CMYK;
    chooseOutput(atLeast);

    MallocBuffer<unsigned> profile;
    const bool started = trap.attempt([&] {
        judge(codec, trap, _file, _strict);
        if (maxMemory > 0)
            limitMemory(codec, trap, maxMemory);
        jpeg_read_icc_profile(&codec, &profile.data, &profile.size);
        trap.num_warnings = 0; // Oddities of the header do not make the picture a damaged one.
        trap.damageIsFatal = _strict;
        jpeg_start_decompress(&codec);
    });
    if (!started)
        return {};

    QImage image(static_cast<int>(codec.output_width), static_cast<int>(codec.output_height), QImage::Format_RGB32);
    preferHugePages(image);
    const bool read = trap.attempt([&] {
        if (image.isNull())
            ERREXIT1(&codec, JERR_OUT_OF_MEMORY, 0);
        while (codec.output_scanline < codec.output_height) {
            JSAMPROW row = image.scanLine(static_cast<int>(codec.output_scanline));
            jpeg_read_scanlines(&codec, &row, 1);
        }
    });
    if (!read)
        return {};

    if (inks)
        convertInksToRgb(image, codec.saw_Adobe_marker);
    else if (profile.size > 0)
        image.setColorSpace(QColorSpace::fromIccProfile(profile.copy()));
    return image;
}

bool Reader::neededTooMuchMemory() const
{
    return _state->trap.neededTooMuch;
}

bool Reader::sawDamage() const
{
    return _state->trap.num_warnings > 0;
}

QString Reader::error() const
{
    return QString::fromLatin1(_state->trap.message.data());
}

QByteArray write(const QImage& image, int quality)
{
    ErrorTrap trap;
    MallocBuffer<unsigned long> file;
    jpeg_compress_struct codec{};
    codec.err = &trap;
    const bool written = trap.attempt([&] {
        jpeg_create_compress(&codec);
        jpeg_mem_dest(&codec, &file.data, &file.size);
        codec.image_width = image.width();
        codec.image_height = image.height();
        codec.input_components = sizeof(QRgb);
        codec.in_color_space = QRGB_LAYOUT;
        jpeg_set_defaults(&codec);
        jpeg_set_quality(&codec, quality, TRUE);
        jpeg_start_compress(&codec, TRUE);
        for (int y = 0; y < image.height(); ++y) {
            auto* row = const_cast<JSAMPROW>(image.constScanLine(y));
            jpeg_write_scanlines(&codec, &row, 1);
        }
        jpeg_finish_compress(&codec);
    });
    if (!written && codec.dest)
        codec.dest->term_destination(&codec); // Hands over the block it has grown into, so that the right one is freed.
    jpeg_destroy_compress(&codec);
    return written ? file.copy() : QByteArray();
}

} // namespace zepta::libjpeg
