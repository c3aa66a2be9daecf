// tomary-cli: the command-line companion of Tomary, for scripting over the
// same library files. It links the widget-free core only.
#include "TCliCommands.h"

#include <QCoreApplication>

#ifdef TOMARY_TEST_HOOKS
#include "core/TNativeFileWriter.h"

#include <cstdio>
#include <thread>
#endif

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tomary-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOMARY_VERSION_TEXT));
#ifdef TOMARY_TEST_HOOKS
    // Builds with the tests only: TOMARY_TEST_WRITE_PAUSE=N stops the writing
    // of a native file for good once N bytes are written, after saying so on
    // the error output, so that a test can kill the process mid-write.
    const qint64 pauseAt = qEnvironmentVariableIntValue("TOMARY_TEST_WRITE_PAUSE");
    if (pauseAt > 0) {
        TNativeFileWriter::setPauseForTests(pauseAt, [] {
            std::fputs("PAUSE\n", stderr);
            std::fflush(stderr);
            for (;;)
                std::this_thread::sleep_for(std::chrono::seconds(1));
        });
    }
#endif
    return TCliCommands::run(QCoreApplication::arguments().mid(1));
}
