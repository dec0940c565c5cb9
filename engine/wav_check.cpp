/*
 * Walks a RIFF file's chunk list from the front, reading the chunk headers and the first 16 bytes
 * of a format chunk but no samples. A format chunk must pass formatIsPlayable before the data
 * chunk is met, and the first data chunk decides the result. A short read, a failed seek or a
 * chunk reaching past the file's end gives false.
 */
#include "engine/wav_check.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace engine {

namespace {

// Bounds the walk on a file made of many tiny chunks: a data chunk after the 32nd chunk is not
// reached.
constexpr int kMaxChunks = 32;

bool readExactly(QFile& file, char* out, qint64 size)
{
    return file.read(out, size) == size;
}

bool formatIsPlayable(const char* fmt)
{
    const quint16 format = qFromLittleEndian<quint16>(fmt);
    const quint16 channels = qFromLittleEndian<quint16>(fmt + 2);
    const quint32 rate = qFromLittleEndian<quint32>(fmt + 4);
    const quint16 bits = qFromLittleEndian<quint16>(fmt + 14);
    const bool knownFormat = format == 1 || format == 3 || format == 0xFFFE; // PCM, float, extensible
    return knownFormat && channels >= 1 && channels <= 8 && rate >= 1000 && rate <= 384000 &&
           (bits == 8 || bits == 16 || bits == 24 || bits == 32);
}

} // namespace

bool isCompleteWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 fileSize = file.size();
    char riff[12];
    if (!readExactly(file, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    for (int i = 0; i < kMaxChunks; ++i) {
        char head[8];
        if (!readExactly(file, head, 8))
            return false;
        // Widened to 64 bits, so start + size cannot wrap even when the stored size is 0xFFFFFFFF.
        const qint64 size = qFromLittleEndian<quint32>(head + 4);
        const qint64 start = file.pos();
        if (std::memcmp(head, "data", 4) == 0)
            return haveFormat && size > 0 && start + size <= fileSize;
        if (std::memcmp(head, "fmt ", 4) == 0) {
            char fmt[16];
            if (size < 16 || !readExactly(file, fmt, 16) || !formatIsPlayable(fmt))
                return false;
            haveFormat = true;
        }
        // A chunk of 5 bytes starting at 20 ends at 25, so the next header is read at 26.
        const qint64 next = start + size + (size & 1); // chunks are padded to even sizes
        if (next > fileSize || !file.seek(next))
            return false;
    }
    return false;
}

} // namespace engine
