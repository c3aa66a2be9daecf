/*
 * Runs the command-line program at the build-set path as a child process, optionally in another
 * folder and environment, waits for it and gathers its standard output and error into a TCliRun.
 * Failing to start, timing out or crashing calls QTest::qFail, so in those cases code keeps its -1
 * default.
 */
#include "TCliRun.h"

#include <QProcess>
#include <QTest>

TCliRun runCli(const QStringList &arguments, const QString &folder, int timeoutMs,
               const QProcessEnvironment &environment)
{
    QProcess process;
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TOMARY_CLI_PATH), arguments);
    // Used only to name the run in failure messages.
    const QString command = QStringLiteral("tomary-cli ") + arguments.join(QLatin1Char(' '));
    TCliRun run;
    if (!process.waitForStarted()) {
        QTest::qFail(qPrintable(command + QStringLiteral(": did not start: ") + process.errorString()), __FILE__,
                     __LINE__);
        return run;
    }
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        // Killing and then waiting lets the output written before the timeout still be read below.
        process.kill();
        process.waitForFinished();
    }
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    if (!finished) {
        QTest::qFail(qPrintable(command + QStringLiteral(": no end after %1 ms\n").arg(timeoutMs) + run.errText()),
                     __FILE__, __LINE__);
    } else if (process.exitStatus() == QProcess::CrashExit) {
        QTest::qFail(qPrintable(command + QStringLiteral(": crashed\n") + run.errText()), __FILE__, __LINE__);
    } else {
        run.code = process.exitCode();
    }
    return run;
}
