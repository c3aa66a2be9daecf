#include "TRecordId.h"

#include "core/TClock.h"
#include "core/TDates.h"

#include <QElapsedTimer>
#include <QThread>

#include <limits>

namespace {
qint64 g_lastTick = std::numeric_limits<qint64>::min();
QString g_lastId;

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
