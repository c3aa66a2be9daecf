#pragma once

#include "lookup/TAmazonItems.h"
#include "lookup/TAmazonRequest.h"

#include <QList>
#include <QObject>
#include <QString>

// A catalogue that books can be looked up in. Every call returns at once;
// finished() follows exactly once per call, also for a call refused at once,
// and a new call made while one runs cancels that one first (its finished()
// comes first, with Cancelled).
//
// After finished(), the results of the last call are read with GetItems(),
// errorText(), totalResults() and totalPages(); they stay until the next call.
class TLookupSource : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        Found,        // at least one item
        NothingFound, // a valid answer without items (errorText() may tell why)
        Failed,       // no usable answer: errorText() says why, in French
        Cancelled,
    };
    Q_ENUM(Status)

    using QObject::QObject;

    // The item whose identifier is code (an ISBN, an EAN or the catalogue's own identifier).
    virtual void LookupByCode(const QString &code, TIdType type, int page = 1) = 0;
    // Books by author and title; either may be empty.
    virtual void SearchByAuthorTitle(const QString &author, const QString &title, int page = 1) = 0;
    // The detailed item of one catalogue identifier, as a result list gives it.
    virtual void details(const QString &asin) = 0;
    // Stops the running call; finished(Cancelled) follows. Nothing when idle.
    virtual void cancel() = 0;
    virtual bool isBusy() const = 0;

    // The items of the last answer, parsed; list is emptied first.
    virtual void GetItems(QList<TAmazonBook> &list) const = 0;
    virtual QString errorText() const = 0;
    virtual int totalResults() const = 0; // at most 100
    virtual int totalPages() const = 0;   // at most 10

Q_SIGNALS:
    // received and total in bytes; total is -1 while unknown.
    void progress(qint64 received, qint64 total);
    void finished(TLookupSource::Status status);
};
