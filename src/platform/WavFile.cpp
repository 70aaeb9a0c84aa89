/*
 * Reads a small RIFF/WAVE file into a mono float buffer at the file's sample rate. It walks the
 * chunks for the format and the data, accepts only 16-bit integer PCM or 32-bit float, and
 * averages each frame's channels into one sample. Any unreadable or unsupported file gives
 * nullptr.
 */
#include "platform/AudioOutput.h"
#include "platform/system/RegularFile.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace vantrel {

namespace {

constexpr qint64 maxClipBytes = 64 << 20;

quint16 u16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

} // namespace

std::shared_ptr<PcmBuffer> readWavFile(const QString& path)
{
    // A clip is a few seconds of sound; a larger file is not one.
    QString why;
    const QByteArray bytes = RegularFile::read(path, maxClipBytes, why);
    // A non-empty `why` means the read failed; the reason is dropped and nullptr returned.
    if (!why.isEmpty())
        return nullptr;
    const char* d = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return nullptr;

    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    const char* data = nullptr;
    quint32 dataSize = 0;
    // Each chunk starts with an 8-byte header of id and little-endian size; the loop stops when
    // fewer than 8 bytes remain.
    for (qsizetype at = 12; at + 8 <= size;) {
        const quint32 chunk = u32(d + at + 4);
        const char* body = d + at + 8;
        const qsizetype room = size - (at + 8);
        if (std::memcmp(d + at, "fmt ", 4) == 0 && chunk >= 16 && room >= 16) {
            format = u16(body);
            channels = u16(body + 2);
            rate = u32(body + 4);
            bits = u16(body + 14);
            // WAVE_FORMAT_EXTENSIBLE keeps the real format in its sub-format.
            if (format == 0xFFFE && chunk >= 26 && room >= 26)
                format = u16(body + 24);
        } else if (std::memcmp(d + at, "data", 4) == 0) {
            data = body;
            // A size larger than the bytes left in the file is cut to those bytes.
            dataSize = quint32(std::min<qsizetype>(chunk, room));
            break;
        }
        // Odd-sized chunks carry a pad byte, so a 13-byte chunk advances `at` by 8 + 13 + 1 = 22.
        at += 8 + qsizetype(chunk) + (chunk & 1);
    }
    const bool pcm16 = format == 1 && bits == 16;
    const bool float32 = format == 3 && bits == 32;
    // A data chunk found before any fmt chunk leaves format at 0, so the file is rejected.
    if (!data || channels == 0 || rate == 0 || !(pcm16 || float32))
        return nullptr;

    // A stereo 16-bit file has 4-byte frames; a trailing partial frame is dropped by the division.
    const quint32 frameBytes = channels * (bits / 8);
    const quint32 frames = dataSize / frameBytes;
    auto buffer = std::make_shared<PcmBuffer>();
    buffer->sampleRate = int(rate);
    buffer->samples.resize(frames);
    for (quint32 i = 0; i < frames; ++i) {
        const char* frame = data + qsizetype(i) * frameBytes;
        float sum = 0;
        for (quint16 c = 0; c < channels; ++c) {
            if (pcm16)
                sum += float(qint16(u16(frame + c * 2))) / 32768.0f;
            else
                sum += qFromLittleEndian<float>(frame + c * 4);
        }
        // Channels are averaged, so a stereo frame of 0.5 and -0.5 gives 0.
        buffer->samples[i] = sum / float(channels);
    }
    return buffer;
}

} // namespace vantrel
