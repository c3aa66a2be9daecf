/*
 * Chooses which certificate authorities https trusts, from SSL_CERT_FILE and SSL_CERT_DIR.
 * choose() compares each named path with the usual system stores and decides whether anything
 * changes, what to read and whether to keep the system authorities. applyEnvironment() runs that
 * choice once per process and installs the result as Qt's default TLS configuration.
 */
#include "TTlsTrust.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <mutex>

using namespace Qt::StringLiterals;

namespace {

QString canonical(const QString &path)
{
    // canonicalFilePath() is empty for a path that does not exist. The cleaned absolute path then
    // stands in, so two spellings of one missing path still compare equal.
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : resolved;
}

bool isOneOf(const QString &path, const QStringList &system)
{
    const QString own = canonical(path);
    for (const QString &candidate : system) {
        // Both sides are resolved, so a symbolic link to a system store counts as that store.
        if (own == canonical(candidate))
            return true;
    }
    return false;
}

// The system stores of the usual distributions; Qt reads these by itself.
const QStringList &systemFiles()
{
    static const QStringList files{u"/etc/ssl/certs/ca-certificates.crt"_s, u"/etc/pki/tls/certs/ca-bundle.crt"_s,
                                   u"/etc/ssl/ca-bundle.pem"_s, u"/etc/ssl/cert.pem"_s,
                                   u"/etc/pki/ca-trust/extracted/pem/tls-ca-bundle.pem"_s};
    return files;
}

const QStringList &systemFolders()
{
    static const QStringList folders{u"/etc/ssl/certs"_s, u"/usr/lib/ssl/certs"_s, u"/usr/share/ssl"_s,
                                     u"/usr/local/ssl"_s, u"/etc/pki/tls/certs"_s, u"/etc/ssl"_s};
    return folders;
}

} // namespace

TTlsTrust::Choice TTlsTrust::choose(const QString &certFile, const QString &certDir)
{
    Choice choice;
    const bool ownFile = !certFile.isEmpty() && !isOneOf(certFile, systemFiles());
    QStringList ownFolders;
    for (const QString &folder : certDir.split(u':', Qt::SkipEmptyParts)) {
        if (!isOneOf(folder, systemFolders()))
            ownFolders.append(folder);
    }
    // A folder list that holds the system's folder besides others keeps it too.
    const bool dirKeepsSystem = certDir.isEmpty() || ownFolders.size() < certDir.split(u':', Qt::SkipEmptyParts).size();
    // Both variables empty or naming only system stores: Qt is left to its own lookup.
    if (!ownFile && ownFolders.isEmpty())
        return choice;
    choice.change = true;
    if (ownFile)
        choice.files.append(certFile);
    choice.folders = ownFolders;
    // The system store stays unless SSL_CERT_FILE names its own file and SSL_CERT_DIR does not
    // keep the system folder. Example: file "/opt/ca.pem" with dir "" gives withSystem true; with
    // dir "/opt/d" it gives false.
    choice.withSystem = !ownFile || dirKeepsSystem;
    return choice;
}

void TTlsTrust::applyEnvironment()
{
    static std::once_flag once;
    // call_once runs the body a single time even when several threads call at once.
    std::call_once(once, [] {
        const Choice choice = choose(qEnvironmentVariable("SSL_CERT_FILE"), qEnvironmentVariable("SSL_CERT_DIR"));
        if (!choice.change)
            return;
        QList<QSslCertificate> authorities;
        for (const QString &file : choice.files)
            authorities += QSslCertificate::fromPath(file, QSsl::Pem, QSslCertificate::PatternSyntax::FixedString);
        for (const QString &folder : choice.folders) {
            // Every readable file in the folder is read as PEM, in name order.
            const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name);
            for (const QFileInfo &entry : entries)
                authorities += QSslCertificate::fromPath(entry.filePath(), QSsl::Pem,
                                                         QSslCertificate::PatternSyntax::FixedString);
        }
        if (choice.withSystem)
            authorities += QSslConfiguration::systemCaCertificates();
        // A variable naming nothing readable leaves nothing trusted by it:
        // an https connection then fails rather than trusts more.
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        // The list replaces the default authorities entirely, so only what was read here, plus the
        // system's when kept, is trusted.
        configuration.setCaCertificates(authorities);
        QSslConfiguration::setDefaultConfiguration(configuration);
    });
}
