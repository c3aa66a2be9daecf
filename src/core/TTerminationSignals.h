#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM and SIGHUP into a Qt signal delivered on the event loop, so
// the end of the desktop session closes the program the way Quit does.
class TTerminationSignals : public QObject
{
    Q_OBJECT
public:
    explicit TTerminationSignals(QObject *parent = nullptr);
    ~TTerminationSignals() override;

Q_SIGNALS:
    void terminationRequested();

private:
    void readSignal();
    QSocketNotifier *m_notifier = nullptr;
};
