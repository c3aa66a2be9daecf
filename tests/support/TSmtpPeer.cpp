/*
 * Runs smtp_peer.py under /usr/bin/python3 as a child process, turning the Options into
 * command-line flags. It learns the port from the first line the child prints. The child writes
 * each accepted message as message-*.json, and one line per connection into connections.txt.
 * messages() and connections() read those files back from disk. stop(), which the destructor also
 * calls, closes the child's input and waits ten seconds before killing it.
 */
#include "support/TSmtpPeer.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTcpServer>

TSmtpPeer::~TSmtpPeer()
{
    stop();
}

// Flags go only with options that are set: TLS needs a certificate, login needs a user, and the
// limits need positive counts.
bool TSmtpPeer::start(const QString &folder, const Options &options)
{
    m_folder = folder;
    QStringList arguments{QStringLiteral(TOMARY_SOURCE_DIR "/tests/support/smtp_peer.py"), QStringLiteral("--folder"),
                          folder};
    if (!options.certificate.isEmpty())
        arguments << (options.implicitTls ? QStringLiteral("--implicit-tls") : QStringLiteral("--tls"))
                  << options.certificate << options.key;
    if (!options.user.isEmpty())
        arguments << QStringLiteral("--auth") << options.user << options.password;
    for (const QString &address : options.refused)
        arguments << QStringLiteral("--refuse") << address;
    if (options.exitAfter > 0)
        arguments << QStringLiteral("--exit-after") << QString::number(options.exitAfter);
    if (options.slowAfter > 0)
        arguments << QStringLiteral("--slow-after") << QString::number(options.slowAfter);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!m_process.waitForStarted()) {
        m_error = m_process.errorString();
        return false;
    }
    // The first line tells the port; anything else is a failure to start.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(30000)) {
            m_error = QString::fromUtf8(m_process.readAllStandardError());
            return false;
        }
    }
    // A line "PORT 2525" gives 2525. A number that does not parse gives 0, which start() reports
    // as a failure.
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        m_error = QString::fromUtf8(line + m_process.readAllStandardError());
        return false;
    }
    m_port = quint16(line.mid(5).toUInt());
    return m_port != 0;
}

void TSmtpPeer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The child's input is closed first, and it has ten seconds to end by itself before it is
    // killed.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

QList<QJsonObject> TSmtpPeer::messages() const
{
    QList<QJsonObject> found;
    // Files are sorted by name. A file that cannot be opened is skipped, and one that holds no
    // JSON object adds an empty object.
    const QStringList names =
        QDir(m_folder).entryList({QStringLiteral("message-*.json")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QFile file(m_folder + u'/' + name);
        if (file.open(QIODevice::ReadOnly))
            found.append(QJsonDocument::fromJson(file.readAll()).object());
    }
    return found;
}

int TSmtpPeer::connections() const
{
    QFile file(m_folder + QStringLiteral("/connections.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // Each newline counts one connection; with no file yet, the count is 0.
    return int(file.readAll().count('\n'));
}

bool TSmtpPeer::makeCertificate(const QString &folder, QString *certificate, QString *key)
{
    *certificate = folder + QStringLiteral("/cert.pem");
    *key = folder + QStringLiteral("/key.pem");
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), *key,
                   QStringLiteral("-out"), *certificate, QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("basicConstraints=critical,CA:TRUE")});
    return openssl.waitForFinished(60000) && openssl.exitStatus() == QProcess::NormalExit
           && openssl.exitCode() == 0 && QFile::exists(*certificate);
}

// Listening on port 0 lets the system pick a free port, and closing releases it. A connection to
// it is then refused, unless something else takes the port meanwhile. If listening fails, port 1
// is returned.
quint16 TSmtpPeer::closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 1;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}
