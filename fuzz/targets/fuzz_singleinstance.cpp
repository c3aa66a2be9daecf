// The local socket of the running program (TSingleInstance): any program of
// the user may connect to it. The input is all a peer sends before it hangs
// up; the first instance, set up once, takes its whole lines as paths of
// book databases to open and hands them on from its event loop, each one
// as the window gets it (which asks whether it is a database it can open).
// A handed-on path is never empty, never blank at either end and never
// holds a line end; the peer's connection is always let go.
// Reaches: TSingleInstance
#include "support/TFuzzEnvironment.h"

#include "core/TSingleInstance.h"
#include "library/TLibrary.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

struct Instance
{
    TSingleInstance instance{QStringLiteral("fuzz")};
    int accepted = 0;
    QStringList received;

    Instance()
    {
        if (!instance.acquire())
            fail("the single instance of the run could not be taken");
        QLocalServer *server = instance.findChild<QLocalServer *>();
        if (!server)
            fail("the single instance listens on no socket");
        // After the instance's own handler, which takes the connection.
        QObject::connect(server, &QLocalServer::newConnection, &instance, [this] { ++accepted; });
        QObject::connect(&instance, &TSingleInstance::pathReceived, &instance,
                         [this](const QString &path) { received << path; });
    }

    bool peersLeft() const { return !instance.findChildren<QLocalSocket *>(Qt::FindDirectChildrenOnly).isEmpty(); }
};

void runEvents()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment::instance();
    static Instance *first = new Instance;
    first->accepted = 0;

    {
        QLocalSocket peer;
        peer.connectToServer(first->instance.socketPath());
        if (!peer.waitForConnected(2000))
            fail("the peer could not connect");
        peer.write(reinterpret_cast<const char *>(data), qint64(size));
        QElapsedTimer clock;
        clock.start();
        while (peer.bytesToWrite() > 0 && peer.state() == QLocalSocket::ConnectedState) {
            peer.flush();
            runEvents();
            if (clock.hasExpired(3000))
                fail("the instance never read the message");
        }
        peer.disconnectFromServer();
        while (first->accepted == 0 || first->peersLeft()) {
            runEvents();
            if (clock.hasExpired(3000))
                fail("the instance never let the peer go");
        }
        // The queued hand-over.
        runEvents();
    }
    // What the sockets left to delete later, so that this input frees what it
    // allocated (a leak check follows every input that does not).
    runEvents();
    // Taken out, for the same reason.
    const QStringList received = std::exchange(first->received, QStringList());
    for (const QString &path : received) {
        if (path.isEmpty() || path != path.trimmed() || path.contains(u'\n'))
            fail("a handed-on path is empty, blank at an end or holds a line end");
        TLibrary::isOpenableDatabasePath(path);
    }
    return 0;
}
