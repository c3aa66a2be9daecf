#include "TRecordId.h"

#include "core/TClock.h"
#include "core/TDates.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
qint64 g_lastTick = std::numeric_limits<qint64>::min();
QString g_lastId;

qint64 g_lastScaled = std::numeric_limits<qint64>::min();
int g_lastDecimals = -1;

// Gives up after this much real time when the application clock stands still.
constexpr qint64 MaxWaitMs = 50;
} // namespace

QString TRecordId::fromMoment(const QDateTime &moment)
{
    QString text = QString::number(dateTimeSerial(moment), 'g', 15);
    text.remove(u'.');
    text.truncate(MaxLength);
    return text;
}

QString TRecordId::current()
{
    return fromMoment(appClock().now());
}

void TRecordId::waitForNextTick()
{
    QElapsedTimer guard;
    guard.start();
    qint64 tick = appClock().tickMs();
    while (tick <= g_lastTick && guard.elapsed() < MaxWaitMs) {
        QThread::yieldCurrentThread();
        tick = appClock().tickMs();
    }
    g_lastTick = tick;
}

QString TRecordId::make()
{
    QElapsedTimer guard;
    guard.start();
    waitForNextTick();
    QString id = current();
    // The tick and the wall clock do not turn over at the same instant: wait
    // until the identifier itself has changed.
    while (id == g_lastId && guard.elapsed() < MaxWaitMs) {
        QThread::yieldCurrentThread();
        id = current();
    }
    g_lastId = id;
    return id;
}

QString TRecordId::makeSuccessive()
{
    return makeSuccessive(appClock().now());
}

QString TRecordId::makeSuccessive(const QDateTime &moment)
{
    return makeSuccessiveFromSerial(dateTimeSerial(moment));
}

QString TRecordId::makeSuccessiveFromSerial(double serial)
{
    constexpr int Digits = 15;
    // A bulk add asks again and again for the same moment: its scaling is
    // worked out once.
    static double lastSerial = std::numeric_limits<double>::quiet_NaN();
    static int lastSerialDecimals = 0;
    static qint64 lastSerialScale = 1;
    static qint64 lastSerialScaled = 0;
    if (serial != lastSerial) {
        const int intDigits = serial >= 1 ? int(std::floor(std::log10(serial))) + 1 : 1;
        lastSerialDecimals = std::clamp(Digits - intDigits, 0, 17);
        lastSerialScale = 1;
        for (int i = 0; i < lastSerialDecimals; ++i)
            lastSerialScale *= 10;
        lastSerialScaled = std::llround(serial * double(lastSerialScale));
        lastSerial = serial;
    }
    const int decimals = lastSerialDecimals;
    const qint64 scale = lastSerialScale;
    qint64 scaled = lastSerialScaled;
    if (decimals == g_lastDecimals && scaled <= g_lastScaled)
        scaled = g_lastScaled + 1;
    g_lastScaled = scaled;
    g_lastDecimals = decimals;
    if (scaled < 0) {
        // Before 30/12/1899: the signed form.
        QString text = QString::number(scaled / scale);
        if (decimals > 0) {
            QString fraction = QString::number(scaled % scale).rightJustified(decimals, u'0');
            while (fraction.endsWith(u'0'))
                fraction.chop(1);
            text += fraction;
        }
        text.truncate(MaxLength);
        g_lastId = text;
        return text;
    }
    // The whole part, then the fraction on `decimals` digits without its
    // trailing zeros, written in one go.
    char digits[48];
    int length = 0;
    auto writeNumber = [&](qint64 value, int width) {
        char reversed[24];
        int count = 0;
        do {
            reversed[count++] = char('0' + value % 10);
            value /= 10;
        } while (value > 0);
        while (count < width)
            reversed[count++] = '0';
        while (count > 0)
            digits[length++] = reversed[--count];
    };
    writeNumber(scaled / scale, 0);
    if (decimals > 0) {
        const int whole = length;
        writeNumber(scaled % scale, decimals);
        while (length > whole && digits[length - 1] == '0')
            --length;
    }
    QString text = QString::fromLatin1(digits, std::min(length, int(MaxLength)));
    g_lastId = text;
    return text;
}
