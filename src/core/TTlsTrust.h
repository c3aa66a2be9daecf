#pragma once

#include <QString>
#include <QStringList>

// The authorities https connections trust. Qt reads the system's store
// itself but ignores SSL_CERT_FILE and SSL_CERT_DIR, by which OpenSSL's own
// tools (openssl, wget, Python...) let the user name other authorities (a
// company's, a private mirror's). The program follows them as OpenSSL does:
// SSL_CERT_FILE takes the place of the system's file of authorities,
// SSL_CERT_DIR (folders separated by ':') the place of its folder; a part
// left unset, or naming the system's own, keeps the system's store. When both
// name the system's store (as most desktops set them, if at all), nothing is
// read and Qt keeps looking authorities up as it needs them.
class TTlsTrust
{
public:
    struct Choice
    {
        bool change = false;    // false: Qt's own system store, untouched
        QStringList files;      // PEM files whose certificates are trusted
        QStringList folders;    // folders whose PEM files are trusted
        bool withSystem = false; // the system's store as well
    };
    // What the two variables' values ask for (empty: unset).
    static Choice choose(const QString &certFile, const QString &certDir);

    // Once per process, before the first https request: the default TLS
    // configuration trusts what SSL_CERT_FILE and SSL_CERT_DIR name. Every
    // class that opens https connections calls it first.
    static void applyEnvironment();
};
