#pragma once

#include <QList>
#include <QString>

#include <functional>

class TConfiguration;

// Several files replaced together or not at all. Each new content is first
// written whole beside its file (stage()); place() then puts them in place
// one after the other, each after its ".old" copy, and puts back the ones
// already placed when one cannot be; undo() puts back the previous files
// after a place() that succeeded, until keep() lets them go. Whatever is
// neither kept nor undone when the object goes is undone then.
class TStagedFiles
{
public:
    explicit TStagedFiles(const TConfiguration &config);
    ~TStagedFiles();
    TStagedFiles(const TStagedFiles &) = delete;
    TStagedFiles &operator=(const TStagedFiles &) = delete;

    // Where to write the new content of `path` (absolute): a file beside it.
    QString stage(const QString &path);
    // Puts every staged file in place (one never written is left out). False, with errorString() and the
    // path that failed, when one could not be: every file is then as before.
    bool place();
    // After a place() that succeeded: the previous files back (new ones removed).
    void undo();
    // The placed files stay; the previous contents are let go.
    void keep();

    QString errorString() const { return m_error; }
    QString failedPath() const { return m_failedPath; }

    // Asked before each file is put in place; false makes that step fail as
    // an input/output error would (tests).
    std::function<bool()> writeAllowed;

private:
    struct Entry
    {
        QString path;
        QString staged;
        QString previous; // a link to the previous content while undo is possible
        bool existed = false;
        bool placed = false;
    };
    void dropStaged();

    const TConfiguration &m_config;
    QList<Entry> m_entries;
    QString m_error;
    QString m_failedPath;
};
