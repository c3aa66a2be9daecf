#pragma once

#include <QDate>
#include <QDateTime>

// Where "now" comes from. Due dates, reservations, record identifiers and
// use-time all read the time through this, so tests can fix it.
class TClock
{
public:
    virtual ~TClock() = default;
    virtual QDateTime now() const = 0;
    virtual QDate today() const { return now().date(); }
    // Monotonic millisecond tick, used to space record identifiers.
    virtual qint64 tickMs() const = 0;
};

class TSystemClock final : public TClock
{
public:
    QDateTime now() const override;
    // The local date, worked out again only when the second changes: asking
    // the C library for the time zone costs more than a record's load.
    QDate today() const override;
    qint64 tickMs() const override;
};

// A clock that only moves when told to; with autoAdvanceMs set, every call
// to now() or tickMs() moves it forward by that many milliseconds afterwards.
class TManualClock final : public TClock
{
public:
    explicit TManualClock(const QDateTime &start = QDateTime(QDate(2017, 10, 24), QTime(12, 0)));
    QDateTime now() const override;
    qint64 tickMs() const override;

    void setNow(const QDateTime &moment);
    void advanceMs(qint64 ms);
    void setAutoAdvanceMs(qint64 ms) { m_autoAdvance = ms; }

private:
    mutable QDateTime m_now;
    mutable qint64 m_tick = 0;
    qint64 m_autoAdvance = 0;
};

// The clock of the running program, set once at start (tests may swap it).
TClock &appClock();
void setAppClock(TClock *clock); // nullptr restores the system clock
