#pragma once

#include "lookup/TAmazonCurrency.h"
#include "lookup/TAmazonItems.h"
#include "lookup/TLookupSource.h"
#include "lookup/TLookupTransport.h"

#include <QElapsedTimer>
#include <QUrl>

class QTimer;
class TConfiguration;

// What a source's reader makes of one answer.
struct TWebAnswer
{
    enum class Kind {
        Items,  // an answer of the service: items (maybe none) and totals
        Error,  // the service's own error: errorText
        Invalid // no answer of the service (wrong shape, not the format)
    };
    Kind kind = Kind::Invalid;
    QList<TAmazonBook> items;
    int total = 0; // results in all, as the service counts them
    QString errorText;
};

// The common part of the book catalogues that answer plain GET requests:
// one call at a time, requests at least spacingMs apart (a timer, each
// source its own), the transport's limits, a User-Agent naming the program
// and its version, the proxy of the settings. An answer with HTTP 429 or 503
// says when to try again (Retry-After). A source gives the address of each
// call and reads its answers.
class TWebBookSource : public TLookupSource
{
    Q_OBJECT
public:
    explicit TWebBookSource(QObject *parent = nullptr);
    ~TWebBookSource() override;

    // The proxy of the settings; a source takes its address itself.
    virtual void applySettings(const TConfiguration &config);
    // "openlibrary", "bnf", "googlebooks".
    virtual QString name() const = 0;
    // The shown name ("Open Library").
    virtual QString title() const = 0;

    void setSpacingMs(int ms) { m_spacingMs = ms; }
    // Owned; by default QNetworkAccessManager.
    void setTransport(TLookupTransport *transport);
    TLookupTransport *transport() const { return m_transport; }
    TAmazonCurrency &currency() { return m_currency; }
    void setItemSettings(const TItemSettings &settings) { m_itemSettings = settings; }
    // The address of the last request.
    QUrl lastUrl() const { return m_url; }

    static QByteArray userAgent();
    // "https://host[:port][/path]", or plain http to this machine; else empty.
    static QUrl serviceBase(const QString &address);

    void LookupByCode(const QString &code, TIdType type, int page = 1) override;
    void SearchByAuthorTitle(const QString &author, const QString &title, int page = 1) override;
    void details(const QString &id) override;
    void cancel() override;
    bool isBusy() const override { return m_state != State::Idle; }
    void GetItems(QList<TAmazonBook> &list) const override;
    QString errorText() const override { return m_error; }
    int totalResults() const override;
    int totalPages() const override;

protected:
    // The address of a call; an empty address with error set refuses it.
    virtual QUrl codeUrl(const QString &code, TIdType type, int page, QString &error) const = 0;
    virtual QUrl searchUrl(const QString &author, const QString &title, int page, QString &error) const = 0;
    virtual QUrl detailsUrl(const QString &id, QString &error) const = 0;
    // Reads a whole answer (any status: some services explain their errors).
    virtual TWebAnswer read(const QByteArray &body, int status) const = 0;
    // Results of one page of a search.
    virtual int pageSize() const { return 10; }
    // The prices found, converted into the target currency.
    void convertPrices(QList<TAmazonBook> &items) const;

private:
    enum class State { Idle, Waiting, Sending };

    void start(const QUrl &url, const QString &error);
    void send();
    void transportFinished(bool ok, int status, const QByteArray &body, const QString &error,
                           const QByteArray &retryAfter, bool cancelled);
    void finish(Status status);

    State m_state = State::Idle;
    TLookupTransport *m_transport = nullptr;
    QTimer *m_spacing = nullptr;
    QElapsedTimer m_sinceLast;
    int m_spacingMs = 1000;
    QUrl m_url;
    TWebAnswer m_answer;
    QString m_error;
    TAmazonCurrency m_currency;
    TItemSettings m_itemSettings;
};

namespace TWebBookText {
// The French text of an answer with HTTP 429 or 503: when to try again from
// its Retry-After (seconds or an HTTP date), or nothing said.
QString busyText(int status, const QByteArray &retryAfter);
// The ISBN-13 of a 10 or 13 digit ISBN (hyphens and spaces ignored), empty when none.
QString isbn13(const QString &code);
// A year of four digits found in a date text, empty when none.
QString yearOf(const QString &date);
} // namespace TWebBookText
