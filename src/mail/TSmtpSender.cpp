/*
 * Sends mail messages through libcurl's easy interface. The settings become an smtp or smtps URL
 * with TLS, login and timeout options. One handle, m_curl, is kept from one SendMail to the next,
 * so later messages reuse the open connection until disconnect(). cancel() sets m_cancelled from
 * any thread; the progress callback reads it during a transfer, and SendMail checks it before
 * starting one. Each libcurl error code, together with the error buffer text, is mapped by
 * failure() to a Failure kind and a French message.
 */
#include "mail/TSmtpSender.h"

#include "core/TConfiguration.h"

#include <QCoreApplication>
#include <QUrl>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TSmtpSender", text);
}

void initialiseCurl()
{
    // Global init runs once per process, whether the constructor or tlsAvailable() comes first.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Upload {
    QByteArray bytes;
    qsizetype offset = 0;
};

size_t readUpload(char *buffer, size_t size, size_t count, void *user)
{
    auto *upload = static_cast<Upload *>(user);
    // libcurl takes up to size × count bytes per call; a return of 0 once offset reaches the end
    // marks the end of the message.
    const size_t room = size * count;
    const size_t left = size_t(upload->bytes.size() - upload->offset);
    const size_t length = qMin(room, left);
    std::memcpy(buffer, upload->bytes.constData() + upload->offset, length);
    upload->offset += qsizetype(length);
    return length;
}

int progress(void *user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A nonzero return makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK, which
    // failure() reports as Cancelled; this is how cancel() reaches a transfer that is blocked.
    return static_cast<std::atomic<bool> *>(user)->load() ? 1 : 0;
}

CURL *handle(void *curl)
{
    return static_cast<CURL *>(curl);
}

} // namespace

TSmtpSettings TSmtpSettings::fromConfiguration(const TConfiguration &config)
{
    TSmtpSettings settings;
    settings.server = config.ReminderServer.trimmed();
    settings.port = config.ReminderPort.trimmed();
    settings.user = config.ReminderUser;
    settings.password = config.ReminderPassword;
    settings.useTls = config.ReminderUseTLS;
    settings.senderName = config.ReminderName;
    settings.senderEmail = config.ReminderEmail.trimmed();
    settings.copyToSender = config.ReminderCopy;
    return settings;
}

int TSmtpSettings::portNumber() const
{
    bool ok = false;
    const int number = port.toInt(&ok);
    // Examples: "587" gives 587; "abc", "0" or "70000" give 25.
    return ok && number > 0 && number < 65536 ? number : 25;
}

TSmtpSender::TSmtpSender(TSmtpSettings settings)
    : m_settings(std::move(settings))
{
    initialiseCurl();
}

TSmtpSender::~TSmtpSender()
{
    disconnect();
}

bool TSmtpSender::tlsAvailable()
{
    initialiseCurl();
    const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
    return info && (info->features & CURL_VERSION_SSL);
}

TMailAddress TSmtpSender::sender() const
{
    TMailAddress address;
    const TMailAddressList parsed = parseMailAddresses(m_settings.senderEmail);
    // An address that does not parse leaves the address empty, which SendMail refuses as a Sender
    // failure; when several parse, only the first is used.
    if (parsed.ok())
        address = parsed.addresses.first();
    address.name = m_settings.senderName;
    return address;
}

TMailMessage TSmtpSender::compose(const QList<TMailAddress> &to, const QString &subject, const QString &body) const
{
    TMailMessage message;
    message.from = sender();
    message.to = to;
    // The copy goes only to a sender that has a valid address.
    if (m_settings.copyToSender && !message.from.address.isEmpty())
        message.cc = {message.from};
    message.subject = subject;
    message.body = body;
    return message;
}

void TSmtpSender::prepare()
{
    if (!m_curl)
        m_curl = curl_easy_init();
    CURL *curl = handle(m_curl);
    // Reset clears the options of the previous message but, per libcurl, keeps the open
    // connection, so later messages do not reconnect.
    curl_easy_reset(curl);
    const int port = m_settings.portNumber();
    const QByteArray scheme = m_settings.implicitTls() ? "smtps" : "smtp";
    const QByteArray url = scheme + "://" + QUrl::toAce(m_settings.server) + ':' + QByteArray::number(port);
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Timeouts then work without signals, which a worker thread needs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // With TLS required on a plain smtp URL, a server that offers no STARTTLS fails with
    // CURLE_USE_SSL_FAILED before any login is sent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(m_settings.tlsRequired() ? CURLUSESSL_ALL : CURLUSESSL_NONE));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_settings.caFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, m_settings.caFile.toLocal8Bit().constData());
    if (!m_settings.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, m_settings.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, m_settings.password.toUtf8().constData());
    }
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(m_settings.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(m_settings.answerTimeoutSeconds));
    // A transfer slower than 1 byte per second for answerTimeoutSeconds times out.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(m_settings.answerTimeoutSeconds));
    // The progress callback runs only when progress is enabled, and cancellation depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &m_cancelled);
}

TSmtpSender::Result TSmtpSender::SendMail(const TMailMessage &message)
{
    // The check comes before prepare(), so no connection is opened once the run is cancelled.
    if (m_cancelled.load())
        return {Failure::Cancelled, tr("Envoi des courriels annulé.")};
    if (m_settings.server.isEmpty())
        return {Failure::Unreachable, tr("Aucun serveur de messagerie n'est indiqué.")};
    if (message.from.address.isEmpty())
        return {Failure::Sender, tr("L'adresse de l'expéditeur n'est pas une adresse de courriel valide.")};
    prepare();
    CURL *curl = handle(m_curl);
    // upload lives on this stack frame; libcurl reads it only inside curl_easy_perform below.
    Upload upload{message.toBytes()};
    const QByteArray from = QByteArray('<' + message.from.address + '>');
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    // Recipients are To then Cc, each once, as recipients() returns them.
    const QList<QByteArray> recipients = message.recipients();
    curl_slist *list = nullptr;
    for (const QByteArray &recipient : recipients)
        list = curl_slist_append(list, QByteArray('<' + recipient + '>').constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, list);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.bytes.size()));
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    const CURLcode code = curl_easy_perform(curl);
    // The error buffer and the recipient list are local to this call while the handle lives on, so
    // both options are cleared before they go out of scope.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, nullptr);
    curl_slist_free_all(list);
    if (code == CURLE_OK)
        return {};
    return failure(code, QByteArray(errors), recipients);
}

TSmtpSender::Result TSmtpSender::testConnection()
{
    if (m_settings.server.isEmpty())
        return {Failure::Unreachable, tr("Aucun serveur de messagerie n'est indiqué.")};
    // Any kept connection is closed first so that the test opens and logs in afresh.
    disconnect();
    prepare();
    CURL *curl = handle(m_curl);
    // Greeting, STARTTLS and login, then nothing: the connection is kept
    // until QUIT.
    curl_easy_setopt(curl, CURLOPT_CONNECT_ONLY, 1L);
    char errors[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    Result result = code == CURLE_OK ? Result{} : failure(code, QByteArray(errors), {});
    // The test never keeps its connection, so the next SendMail connects again.
    disconnect();
    return result;
}

void TSmtpSender::disconnect()
{
    if (m_curl) {
        // Closing the handle closes its connection, with QUIT.
        curl_easy_cleanup(handle(m_curl));
        // A null m_curl makes the next prepare() create a new handle.
        m_curl = nullptr;
    }
}

TSmtpSender::Result TSmtpSender::failure(int code, const QByteArray &detail, const QList<QByteArray> &recipients) const
{
    const QString server = m_settings.server;
    const QString port = QString::number(m_settings.portNumber());
    Result result;
    switch (CURLcode(code)) {
    case CURLE_ABORTED_BY_CALLBACK:
        return {Failure::Cancelled, tr("Envoi des courriels annulé.")};
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
        return {Failure::Unreachable,
                tr("Impossible de joindre le serveur de messagerie %1 (port %2).").arg(server, port)};
    case CURLE_OPERATION_TIMEDOUT:
        return {Failure::Timeout, tr("Le serveur de messagerie %1 n'a pas répondu à temps.").arg(server)};
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
        return {Failure::Certificate,
                tr("La connexion chiffrée avec le serveur de messagerie %1 a été refusée : son certificat n'a pas "
                   "pu être vérifié.")
                    .arg(server)};
    case CURLE_USE_SSL_FAILED:
        return {Failure::NoStartTls,
                tr("Le serveur de messagerie %1 ne propose pas de connexion chiffrée (STARTTLS) : rien ne lui a "
                   "été envoyé, ni identifiant ni courriel.")
                    .arg(server)};
    case CURLE_LOGIN_DENIED:
        return {Failure::Login,
                tr("Le serveur de messagerie %1 a refusé l'identifiant \"%2\" ou son mot de passe.")
                    .arg(server, m_settings.user)};
    default:
        break;
    }
    // The error buffer does not say which recipient was refused, so the message names all of them.
    if (detail.startsWith("RCPT failed")) {
        QStringList names;
        for (const QByteArray &recipient : recipients)
            names.append(QString::fromLatin1(recipient));
        return {Failure::Recipient,
                tr("Le serveur de messagerie a refusé le destinataire %1.").arg(names.join(u", "))};
    }
    if (detail.startsWith("MAIL failed"))
        return {Failure::Sender,
                tr("Le serveur de messagerie a refusé l'adresse de l'expéditeur %1.").arg(m_settings.senderEmail)};
    // These codes are tested after the error text, so a refused recipient or sender is reported as
    // such even when the code says the connection dropped.
    if (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING)
        return {Failure::Lost, tr("La connexion avec le serveur de messagerie %1 a été interrompue.").arg(server)};
    QString text = QString::fromUtf8(detail.isEmpty() ? curl_easy_strerror(CURLcode(code)) : detail.constData());
    // libcurl's text may quote the password, so it is masked before it can reach the window.
    if (!m_settings.password.isEmpty())
        text.replace(m_settings.password, u"****"_s);
    return {Failure::Other, tr("Le courriel n'a pas pu être envoyé : %1").arg(text)};
}
