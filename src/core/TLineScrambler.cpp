#include "TLineScrambler.h"

void TLineScrambler::scrambleAppend(QByteArrayView plain, QByteArray &out)
{
    const qsizetype start = out.size();
    // At most two bytes per character.
    out.resize(start + 2 * plain.size());
    auto *dst = reinterpret_cast<unsigned char *>(out.data() + start);
    const auto *src = reinterpret_cast<const unsigned char *>(plain.data());
    quint16 key = StartKey;
    unsigned char *p = dst;
    for (qsizetype i = 0, n = plain.size(); i < n; ++i)
        p = scrambleByte(p, src[i], key);
    out.resize(start + (p - dst));
}

unsigned char *TLineScrambler::scrambleLines(const unsigned char *plain, const qsizetype *ends, qsizetype count,
                                             unsigned char *out)
{
    unsigned char *p = out;
    qsizetype from = 0;
    for (qsizetype l = 0; l < count; ++l) {
        quint16 key = StartKey;
        for (qsizetype i = from, end = ends[l]; i < end; ++i)
            p = scrambleByte(p, plain[i], key);
        p[0] = '\r';
        p[1] = '\n';
        p += 2;
        from = ends[l];
    }
    return p;
}

QByteArray TLineScrambler::scramble(QByteArrayView plain)
{
    QByteArray out;
    scrambleAppend(plain, out);
    return out;
}

QByteArray TLineScrambler::unscramble(QByteArrayView line)
{
    QByteArray out(line.size(), Qt::Uninitialized);
    const auto *src = reinterpret_cast<const unsigned char *>(line.data());
    auto *dst = reinterpret_cast<unsigned char *>(out.data());
    qsizetype written = 0;
    quint16 key = StartKey;
    for (qsizetype i = 0, n = line.size(); i < n; ++i) {
        unsigned char b = src[i];
        if (b == ' ') {
            if (++i == n)
                break;
            b = src[i];
            dst[written++] = b;
        } else {
            dst[written++] = b ^ (key >> 8);
        }
        key = nextKey(key, b);
    }
    out.resize(written);
    return out;
}
