#pragma once

#include "lookup/TAmazonAnswer.h"
#include "lookup/TAmazonCurrency.h"
#include "lookup/TLookupSource.h"
#include "lookup/TLookupTransport.h"

#include <QElapsedTimer>
#include <QHash>

#include <functional>

class QTimer;
class TConfiguration;

// The catalogue of the Product Advertising service: signed GET requests to
// "/onca/xml" of the chosen country's host, XML answers. Requests leave at
// least spacingMs apart (a timer, never a sleep). When the primary transport
// brings back something that is no answer of the service (a proxy's page),
// the second transport takes over for the rest of the run; a second such
// answer there switches back.
class TAmazonWebService final : public TLookupSource
{
    Q_OBJECT
public:
    // Called at the first request that needs the keys; false when there are none.
    using KeyProvider = std::function<bool(QString &accessKey, QString &secretKey)>;

    explicit TAmazonWebService(QObject *parent = nullptr);
    ~TAmazonWebService() override;

    // ---- Settings -----------------------------------------------------------------------
    // Locale, hosts, tags, proxy, signing and the keys' provider from the
    // settings (the keys are read from the keyring at the first request);
    // the trace folder from the /xml switch (catalogueTraceFolder).
    void applySettings(TConfiguration &config);
    static TWebSite webSiteOfSetting(int webService); // WebService: 0 FR ... 6 ES
    static QString defaultEndpoint(TWebSite site);

    TWebSite WebSite() const { return m_site; }
    void setWebSite(TWebSite site) { m_site = site; }
    // Scheme and host (and port) of a locale, without the path.
    void setEndpoint(TWebSite site, const QString &endpoint) { m_endpoints.insert(int(site), endpoint); }
    QString endpoint(TWebSite site) const;
    // US, JP and CN share one tag: setting one sets the three.
    void setAssociateTag(TWebSite site, const QString &tag);
    QString associateTag(TWebSite site) const;
    void setKeys(const QString &accessKey, const QString &secretKey);
    void setKeyProvider(KeyProvider provider) { m_keyProvider = std::move(provider); }

    // False is honoured only before 15 August 2009 (by appClock()).
    void setSignature(bool sign) { m_signature = sign; }
    bool Signature() const;
    bool AlternativeMode() const { return m_alternative; }
    void setAlternativeMode(bool alternative) { m_alternative = alternative; }
    void setSearchGroup(TResponseGroup group) { m_searchGroup = group; }
    void setResultGroup(TResponseGroup group) { m_resultGroup = group; }
    // Requests and answers are written there (keys masked); empty: nowhere.
    void setTraceFolder(const QString &folder) { m_traceFolder = folder; }
    void setItemSettings(const TItemSettings &settings) { m_itemSettings = settings; }
    TAmazonCurrency &currency() { return m_currency; }
    void setSpacingMs(int ms) { m_spacingMs = ms; }

    // The transports; owned. By default QNetworkAccessManager, then libcurl.
    // The secondary may be none.
    void setTransports(TLookupTransport *primary, TLookupTransport *secondary);
    TLookupTransport *primaryTransport() const { return m_primary; }
    TLookupTransport *secondaryTransport() const { return m_secondary; }

    // ---- TLookupSource -----------------------------------------------------------------
    void LookupByCode(const QString &code, TIdType type, int page = 1) override;
    void SearchByAuthorTitle(const QString &author, const QString &title, int page = 1) override;
    void details(const QString &asin) override;
    void cancel() override;
    bool isBusy() const override { return m_state != State::Idle; }
    void GetItems(QList<TAmazonBook> &list) const override;
    QString errorText() const override { return m_error; }
    int totalResults() const override { return m_answer.totalResults; }
    int totalPages() const override { return m_answer.totalPages; }

    // The last answer written again with indentation; empty when none.
    QString formattedXml() const;
    // The URL of the last request, keys and signature masked.
    QString lastUrl() const { return TAmazonSigning::maskedUrl(m_url); }

private:
    enum class State { Idle, Waiting, Sending };

    void start(TAmazonRequest request);
    void send();
    void transportFinished(bool ok, int status, const QByteArray &body, const QString &error, bool cancelled);
    void finish(Status status);
    void refuse(const QString &error);
    void trace(const QString &prefix, const QByteArray &bytes) const;
    QByteArray masked(const QByteArray &body) const;

    State m_state = State::Idle;
    TWebSite m_site = TWebSite::FR;
    QHash<int, QString> m_endpoints;
    QHash<int, QString> m_tags;
    QString m_accessKey, m_secretKey;
    KeyProvider m_keyProvider;
    bool m_signature = true;
    bool m_alternative = false;
    TResponseGroup m_searchGroup = TResponseGroup::Small;
    TResponseGroup m_resultGroup = TResponseGroup::Medium;
    QString m_traceFolder;
    TItemSettings m_itemSettings;
    TAmazonCurrency m_currency;
    int m_spacingMs = 1000;

    TLookupTransport *m_primary = nullptr;
    TLookupTransport *m_secondary = nullptr;
    TLookupTransport *m_active = nullptr;
    QTimer *m_spacing = nullptr;
    QElapsedTimer m_sinceLast;

    TAmazonRequest m_request;
    QString m_url;
    QString m_group;
    TAmazonAnswer m_answer;
    QString m_error;
};
