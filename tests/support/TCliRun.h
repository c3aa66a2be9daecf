#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// One run of tomary-cli: its exit code and what it wrote.
struct TCliRun
{
    int code = -1;
    QByteArray out;
    QByteArray err;

    QString outText() const { return QString::fromUtf8(out); }
    QString errText() const { return QString::fromUtf8(err); }
};

// Runs tomary-cli with the arguments in `folder` (the current folder when
// empty) and waits for it. A run that cannot start, does not end within
// `timeoutMs` (it is then killed) or ends by a crash fails the running test,
// its error output in the message; the run then reads code -1 and whatever
// was written.
TCliRun runCli(const QStringList &arguments, const QString &folder = QString(), int timeoutMs = 120000,
               const QProcessEnvironment &environment = QProcessEnvironment());
