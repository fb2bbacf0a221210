#include "picture_check.h"

#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace compiler {

namespace {

// libjpeg's default is to print warnings and go on, filling what is missing with grey;
// here every warning is as fatal as an error.
struct StrictErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void stop(j_common_ptr info)
{
    auto* errors = reinterpret_cast<StrictErrors*>(info->err);
    errors->manager.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void stopOnWarning(j_common_ptr info, int level)
{
    if (level < 0)  // a warning: corrupt or premature end of data
        stop(info);
}

}  // namespace

QString jpegDamage(const QByteArray& data)
{
    jpeg_decompress_struct info{};
    StrictErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = stop;
    errors.manager.emit_message = stopOnWarning;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return QString::fromLocal8Bit(errors.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, row, 1);
    jpeg_finish_decompress(&info);  // reads on to the end-of-image marker
    jpeg_destroy_decompress(&info);
    return {};
}

namespace {

// Walks a GIF from its header to its trailer and runs each image's LZW stream to the end,
// counting the pixels it yields.
class GifReader {
public:
    explicit GifReader(const QByteArray& d) : d_(d) {}

    QString damage()
    {
        if (d_.size() < 13 || !(d_.startsWith("GIF87a") || d_.startsWith("GIF89a")))
            return QStringLiteral("no GIF header");
        at_ = 13;
        const auto screenFlags = byte(10);
        if (screenFlags & 0x80)
            at_ += 3 * (2 << (screenFlags & 7));  // global colour table
        int images = 0;
        while (at_ < d_.size()) {
            const int introducer = byte(at_++);
            if (introducer == 0x3B)  // trailer
                return images > 0 ? QString() : QStringLiteral("the file holds no image");
            if (introducer == 0x21) {  // extension: label, then data sub-blocks
                ++at_;
                if (!skipSubBlocks())
                    return cutOff();
            } else if (introducer == 0x2C) {
                const QString problem = image();
                if (!problem.isEmpty())
                    return problem;
                ++images;
            } else {
                return QStringLiteral("unexpected byte %1 at offset %2").arg(introducer).arg(at_ - 1);
            }
        }
        return cutOff();
    }

private:
    int byte(qsizetype i) const { return i < d_.size() ? static_cast<quint8>(d_[i]) : -1; }
    static QString cutOff() { return QStringLiteral("the data ends before the GIF trailer"); }

    bool skipSubBlocks()
    {
        for (int length = byte(at_); length > 0; length = byte(at_))
            at_ += 1 + length;
        if (at_ >= d_.size())
            return false;
        ++at_;  // the terminating empty block
        return true;
    }

    QString image()
    {
        if (at_ + 10 > d_.size())
            return cutOff();
        const long pixels = long(byte(at_ + 4) | byte(at_ + 5) << 8) * long(byte(at_ + 6) | byte(at_ + 7) << 8);
        const int flags = byte(at_ + 8);
        at_ += 9;
        if (flags & 0x80)
            at_ += 3 * (2 << (flags & 7));  // local colour table
        const int minimumCodeSize = byte(at_++);
        if (minimumCodeSize < 2 || minimumCodeSize > 8)
            return QStringLiteral("an image has the invalid LZW code size %1").arg(minimumCodeSize);
        QByteArray stream;
        for (int length = byte(at_); length > 0; length = byte(at_)) {
            if (at_ + 1 + length > d_.size())
                return cutOff();
            stream += d_.mid(at_ + 1, length);
            at_ += 1 + length;
        }
        if (at_ >= d_.size())
            return cutOff();
        ++at_;
        const long decoded = lzwPixels(stream, minimumCodeSize);
        if (decoded < 0)
            return QStringLiteral("an image's LZW data is corrupt");
        if (decoded < pixels)
            return QStringLiteral("an image's LZW data yields %1 of its %2 pixels").arg(decoded).arg(pixels);
        return {};
    }

    // The number of pixels that the stream yields up to its end code or its last whole
    // code, or -1 when it refers to a code not yet defined.
    static long lzwPixels(const QByteArray& stream, int minimumCodeSize)
    {
        const int clear = 1 << minimumCodeSize;
        const int end = clear + 1;
        std::array<long, 4096> length{};
        for (int c = 0; c < clear; ++c)
            length[std::size_t(c)] = 1;
        int codeSize = minimumCodeSize + 1;
        int next = clear + 2;
        int previous = -1;
        long pixels = 0;
        quint32 bits = 0;
        int bitCount = 0;
        for (qsizetype i = 0;;) {
            while (bitCount < codeSize && i < stream.size()) {
                bits |= quint32(static_cast<quint8>(stream[i++])) << bitCount;
                bitCount += 8;
            }
            if (bitCount < codeSize)
                return pixels;
            const int code = int(bits & ((1u << codeSize) - 1));
            bits >>= codeSize;
            bitCount -= codeSize;
            if (code == clear) {
                codeSize = minimumCodeSize + 1;
                next = clear + 2;
                previous = -1;
                continue;
            }
            if (code == end)
                return pixels;
            if (code > next || (code == next && previous < 0))
                return -1;
            if (previous >= 0 && next < 4096) {
                length[std::size_t(next)] = length[std::size_t(previous)] + 1;
                ++next;
                if (next == (1 << codeSize) && codeSize < 12)
                    ++codeSize;
            }
            pixels += length[std::size_t(code)];
            previous = code;
        }
    }

    const QByteArray& d_;
    qsizetype at_ = 0;
};

}  // namespace

QString gifDamage(const QByteArray& data)
{
    return GifReader(data).damage();
}

}  // namespace compiler
