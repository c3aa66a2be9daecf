/*
 * Supplies the real clock, a hand-driven clock for tests, and the process-wide pointer that
 * appClock() returns. TSystemClock reads Qt's local date-time and a monotonic timer. TManualClock
 * keeps a time and a tick of its own and moves both by the same milliseconds. setAppClock(nullptr)
 * falls back to the static system clock.
 */
#include "TClock.h"

#include <QElapsedTimer>

QDateTime TSystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QDate TSystemClock::today() const
{
    // Local midnight falls on a whole second in every time zone.
    thread_local qint64 second = -1;
    thread_local QDate date;
    const qint64 current = QDateTime::currentMSecsSinceEpoch() / 1000;
    if (current != second) {
        date = QDateTime::currentDateTime().date();
        // If the second changed during the read, -1 makes the next call read again, so a date read
        // just before midnight is not kept into the new second.
        second = QDateTime::currentMSecsSinceEpoch() / 1000 == current ? current : -1;
    }
    return date;
}

qint64 TSystemClock::tickMs() const
{
    // Started on the first call, so ticks count from then.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

TManualClock::TManualClock(const QDateTime &start)
    : m_now(start)
{
}

QDateTime TManualClock::now() const
{
    const QDateTime result = m_now;
    m_now = m_now.addMSecs(m_autoAdvance);
    m_tick += m_autoAdvance;
    return result;
}

qint64 TManualClock::tickMs() const
{
    const qint64 result = m_tick;
    m_now = m_now.addMSecs(m_autoAdvance);
    m_tick += m_autoAdvance;
    return result;
}

void TManualClock::setNow(const QDateTime &moment)
{
    m_now = moment;
}

void TManualClock::advanceMs(qint64 ms)
{
    m_now = m_now.addMSecs(ms);
    m_tick += ms;
}

namespace {
TSystemClock g_systemClock;
TClock *g_clock = &g_systemClock;
} // namespace

TClock &appClock()
{
    return *g_clock;
}

void setAppClock(TClock *clock)
{
    g_clock = clock ? clock : &g_systemClock;
}
