/*
 * Reads, writes and deletes secrets in the desktop keyring by running one QtKeychain job per call
 * and waiting for it in a local event loop. Each method creates its job on the heap, sets the key
 * (and the text for a write), hands it to runJob, then turns the job's error into its own result
 * and deletes the job. When the wait times out, the job is switched to deleting itself whenever it
 * does finish, and the caller gets Unavailable or false.
 */
#include "TKeychainSecretStore.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// Runs a job to its end; false when it gave no answer in time.
bool runJob(QKeychain::Job *job, int timeoutMs)
{
    // The job must outlive its finished signal so that error() and textData() can still be read
    // afterwards; the caller deletes it.
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    // The timer quits the loop without setting `finished`, which is how a timeout is told apart
    // from an answer.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    // A job that finished inside start() has already called quit(); running exec() then would wait
    // out the whole timeout.
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return finished;
}

} // namespace

TKeychainSecretStore::TKeychainSecretStore(const QString &service, int timeoutMs)
    : m_service(service)
    , m_timeoutMs(timeoutMs)
{
}

TSecretStore::Status TKeychainSecretStore::read(const QString &key, QString &value)
{
    if (!QCoreApplication::instance())
        return Status::Unavailable;
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    if (!runJob(job, m_timeoutMs)) {
        job->setAutoDelete(true); // it deletes itself when it ends at last
        return Status::Unavailable;
    }
    Status status = Status::Unavailable;
    if (job->error() == QKeychain::NoError) {
        value = job->textData();
        status = Status::Found;
    } else if (job->error() == QKeychain::EntryNotFound) {
        status = Status::NotFound;
    }
    delete job;
    return status;
}

bool TKeychainSecretStore::write(const QString &key, const QString &value)
{
    if (!QCoreApplication::instance())
        return false;
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    if (!runJob(job, m_timeoutMs)) {
        job->setAutoDelete(true);
        return false;
    }
    const bool ok = job->error() == QKeychain::NoError;
    delete job;
    return ok;
}

bool TKeychainSecretStore::remove(const QString &key)
{
    if (!QCoreApplication::instance())
        return false;
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    if (!runJob(job, m_timeoutMs)) {
        job->setAutoDelete(true);
        return false;
    }
    // Deleting a key that is not there counts as success.
    const bool ok = job->error() == QKeychain::NoError || job->error() == QKeychain::EntryNotFound;
    delete job;
    return ok;
}
