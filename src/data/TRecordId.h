#pragma once

#include <QDateTime>
#include <QString>

// Record identifiers: the moment of creation written as days since
// 30/12/1899 with the time of day as fraction, in the shortest form with up to
// 15 significant digits, the decimal separator removed ("398765432123" for
// 39876.5432123). Compared as exact texts.
class TRecordId
{
public:
    static constexpr int MaxLength = 50;

    // The identifier of a given moment.
    static QString fromMoment(const QDateTime &moment);
    // The identifier of now (appClock()), without waiting: two records made
    // within the same millisecond get the same one.
    static QString current();
    // For loops that create records: waits until the clock's millisecond tick
    // has moved on since the previous make() and the identifier differs from
    // the one it returned, then returns the identifier of now. A clock that
    // does not move (a frozen test clock) is waited for at most about 50 ms of
    // real time; the identifier may then repeat.
    static QString make();
    // For work that creates many records at once (an import): the identifier
    // of now, or, when that is not after the last one this gave, the next
    // value of the identifier's 15-digit precision. Never waits; successive
    // calls never repeat within a run.
    static QString makeSuccessive();
    // The same for a moment read once by the caller: a loop that makes many
    // records passes the moment it started at, instead of asking the clock
    // for each record.
    static QString makeSuccessive(const QDateTime &moment);
    // The same for a moment already written as its serial (dateTimeSerial).
    static QString makeSuccessiveFromSerial(double serial);
    // The wait alone, for code that builds the identifier itself.
    static void waitForNextTick();
};
