#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// The scrambling of every line of every native file (books, authors, loans,
// borrowers, price codes). Each line is scrambled on its own with a 16-bit
// running key that starts again from StartKey at the beginning of the line:
//
//   s = byte XOR (key >> 8)
//   s > 32  -> output s
//   s <= 32 -> output a space, then the plain byte unchanged
//   key = ((key + o) * Multiplier + Increment) mod 65536
//
// where o is the byte that carried the character (s, or the plain byte after
// the space). A scrambled line therefore holds bytes <= 32 only right after an
// escaping space, so CR and LF can only appear there, and any line can be
// read back without the others.
//
// The three constants below are the format's own: they are fixed once for
// every native file of Tomary and must never change, or no existing file
// could be read again. This is the only place that defines them.
class TLineScrambler
{
public:
    static constexpr quint16 StartKey = 0x4E27;
    static constexpr quint16 Multiplier = 0xA3C5;
    static constexpr quint16 Increment = 0x1F69;

    static constexpr quint16 nextKey(quint16 key, unsigned char carried)
    {
        return quint16((quint32(key) + carried) * Multiplier + Increment);
    }

    // Scrambles one plain byte into p (room for two bytes), which it moves
    // past the one or two bytes written. Without a branch on the escape, as
    // the scrambled value is as good as random: in masks, so that the
    // compiler does not turn the choice back into a jump. The next key is
    // key * Multiplier + Increment + carried * Multiplier, where the carried
    // byte is s or the plain byte: both products are made and one is picked,
    // which keeps the multiplication off the wait for the escape test.
    static unsigned char *scrambleByte(unsigned char *p, unsigned char plain, quint16 &key)
    {
        const unsigned high = unsigned(key >> 8);
        const unsigned s = plain ^ high;
        // All ones when s <= 32 (escaped), else zero.
        const unsigned escapeMask = unsigned((int(s) - 33) >> 31);
        const unsigned base = unsigned(key) * Multiplier + Increment;
        const unsigned fromS = s * Multiplier;
        const unsigned fromPlain = unsigned(plain) * Multiplier;
        const unsigned escaped = escapeMask & 1;
        p[0] = ' ';
        // The plain byte when escaped (s ^ high), else s.
        p[escaped] = (unsigned char)(s ^ (high & escapeMask));
        key = quint16(base + (fromS ^ ((fromS ^ fromPlain) & escapeMask)));
        return p + 1 + escaped;
    }

    // Lines to scramble as a stream of items: each plain byte as it is, and
    // LineEnd after each line.
    static constexpr quint16 LineEnd = 0x100 | '\n';

    // Scrambles `count` items into `out`, which has room for two bytes an
    // item: every line, then CR LF where the items have LineEnd. Returns the
    // end of what it wrote. The stream is cut into sixteen runs of whole
    // lines scrambled side by side, one a lane of the processor's vectors.
    static unsigned char *scrambleItems(const quint16 *items, qsizetype count, unsigned char *out);
    // Where the processor has them (AVX2), the lanes take sixteen steps at a
    // time in its widest registers; tests turn that off to cover the other way.
    static void setWideVectorsAllowed(bool allowed);

    // Appends the scrambled form of `plain` (without a line end) to `out`.
    static void scrambleAppend(QByteArrayView plain, QByteArray &out);
    static QByteArray scramble(QByteArrayView plain);

    // The plain bytes of one scrambled line (without its line end). A space
    // at the very end of a damaged line is dropped.
    static QByteArray unscramble(QByteArrayView line);
};
