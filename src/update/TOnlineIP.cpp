/*
 * Walks every interface and returns true at the first usable address. The interface must be up,
 * running and not loopback, and the address must be neither null, loopback nor IPv6 link-local. No
 * interfaces, or none that qualify, give false.
 */
#include "TOnlineIP.h"

#include <QNetworkInterface>

bool TOnlineIP::hasNetworkAddress()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.isNull() || address.isLoopback())
                continue;
            if (address.protocol() == QAbstractSocket::IPv6Protocol && address.isLinkLocal())
                continue;
            return true;
        }
    }
    return false;
}
