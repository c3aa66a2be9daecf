#pragma once

#include "lookup/TLookupTransport.h"

#include <atomic>
#include <memory>
#include <thread>

// The second transport: libcurl on a worker thread of its own, one GET at a
// time, at most 90 s in all besides the common limits. Progress and the end
// come back to this object's thread as signals; cancel() is seen by the
// transfer's progress callback within a moment.
class TCurlLookupTransport final : public TLookupTransport
{
    Q_OBJECT
public:
    explicit TCurlLookupTransport(QObject *parent = nullptr);
    ~TCurlLookupTransport() override;

    static constexpr int TotalTimeoutMs = 90000;

    void setProxy(const Proxy &proxy) override { m_proxy = proxy; }
    void get(const QUrl &address) override;
    void cancel() override;

private:
    struct Job;
    void run(std::shared_ptr<Job> job);
    void joinWorker();

    Proxy m_proxy;
    std::thread m_worker;
    std::shared_ptr<Job> m_job;
};
