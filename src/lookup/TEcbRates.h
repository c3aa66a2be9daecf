#pragma once

#include "lookup/TAmazonCurrency.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

class TConfiguration;
class TLookupTransport;

// The euro reference rates of the European Central Bank's daily document:
// its element "Cube" (in the ECB namespace) holds one day's "Cube", whose
// children carry a "currency" and a "rate" (units per euro, "." whatever
// the user's locale).
struct TEcbDocument
{
    // The day's rates were all read: false when the document is no daily
    // document (no day, or several days as in the history files) or is cut.
    bool complete = false;
    QDate day;
    QList<QPair<QString, double>> rates; // in the document's order, as read so far

    static TEcbDocument read(const QByteArray &bytes);
    // The rates read into currency (the franc keeps its fixed rate, the
    // currencies outside the table become its other rates); the flag and
    // the day only when the document was complete.
    void applyTo(TAmazonCurrency &currency) const;
};

// The rates of the run: the defaults until LoadRates() brings the day's.
// LoadRates() returns at once and finished() follows once, never inside the
// call. Once loaded nothing more is fetched in the run. A day's document is
// kept in the cache folder (one file a day, the newest only), so a second
// run that day needs no network, and a failed fetch falls back on the last
// day kept. A failure is silent: the rates stay as they were, the flag
// unset, and the next LoadRates() tries again.
class TEcbRates final : public QObject
{
    Q_OBJECT
public:
    explicit TEcbRates(QObject *parent = nullptr);
    ~TEcbRates() override;

    static QString defaultAddress(); // the ECB's daily document over https

    // The address (RatesAddress) and the cache folder (the user's cache
    // folder, not the one emptied at exit).
    void applySettings(const TConfiguration &config);
    void setAddress(const QString &address) { m_address = address; }
    QString address() const { return m_address; }
    void setCacheFolder(const QString &folder) { m_cacheFolder = folder; }
    QString cacheFolder() const { return m_cacheFolder; }
    // Owned; by default QNetworkAccessManager without proxy.
    void setTransport(TLookupTransport *transport);

    void LoadRates();
    bool isLoading() const { return m_loading; }
    bool ratesLoaded() const { return m_currency.ratesLoaded(); }
    const TAmazonCurrency &currency() const { return m_currency; }

    // For the information totals: an amount in a currency (code or symbol)
    // into the currency mainCurrency() returns (Monaie, read at each call).
    std::function<std::optional<double>(double, const QString &)>
    converter(std::function<QString()> mainCurrency) const;

    // The file a day's document is kept in.
    QString cacheFile(const QDate &day) const;

Q_SIGNALS:
    // loaded: the day's rates are in use (ratesLoaded()).
    void finished(bool loaded);

private:
    void transportFinished(bool ok, int status, const QByteArray &body);
    bool loadKept(bool todayOnly);
    void keep(const QByteArray &body);
    void done();

    TAmazonCurrency m_currency;
    TLookupTransport *m_transport = nullptr;
    QString m_address;
    QString m_cacheFolder;
    bool m_loading = false;
};
