/*
 * Replaces a group of files all together or not at all. stage() names a file beside each target,
 * and the caller writes the new content there. place() then walks the entries in order. For each
 * written one it keeps the current content under a second name, calls makeOldCopy, and renames the
 * staged file over the target. If any step fails, undo() puts back every entry placed so far.
 * After a successful place(), the caller ends with keep() or undo(); the destructor undoes
 * whatever is still marked placed.
 */
#include "TStagedFiles.h"

#include "core/TOldCopy.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// A second name for the content of `from` (a hard link, else a copy).
bool keepPrevious(const QString &from, const QString &to)
{
    // link() fails when the target name already exists, so a leftover from an earlier run is
    // removed first.
    QFile::remove(to);
    // A hard link keeps the old content reachable after the rename replaces the directory entry of
    // `from`. Where linking fails, a full copy does the same job.
    if (::link(native(from).constData(), native(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

} // namespace

TStagedFiles::TStagedFiles(const TConfiguration &config)
    : m_config(config)
{
}

TStagedFiles::~TStagedFiles()
{
    // Only entries still marked placed are put back; after keep() or a failed place() none are.
    bool anyPlaced = false;
    for (const Entry &e : m_entries)
        anyPlaced |= e.placed;
    if (anyPlaced)
        undo();
    dropStaged();
}

QString TStagedFiles::stage(const QString &path)
{
    Entry e;
    e.path = path;
    e.staged = path + QStringLiteral(".transfert-nouveau");
    e.previous = path + QStringLiteral(".transfert-ancien");
    // A staged file left over from an earlier run would otherwise count as written, because
    // place() only checks that it exists.
    QFile::remove(e.staged);
    m_entries << e;
    return e.staged;
}

bool TStagedFiles::place()
{
    m_error.clear();
    m_failedPath.clear();
    for (Entry &e : m_entries) {
        if (!QFileInfo::exists(e.staged))
            continue; // never written (a file the save skipped)
        e.existed = QFileInfo::exists(e.path);
        // The previous content must be kept before the rename, since undo() renames it back over
        // the target.
        bool ok = !e.existed || keepPrevious(e.path, e.previous);
        int error = ok ? 0 : EIO;
        if (ok && writeAllowed && !writeAllowed()) {
            ok = false;
            error = EIO;
        }
        if (ok) {
            makeOldCopy(m_config, e.path);
            // rename() replaces the target in one step, so the target holds either the old or the
            // new content, never a half-written one.
            if (std::rename(native(e.staged).constData(), native(e.path).constData()) != 0) {
                ok = false;
                error = errno;
            }
        }
        if (!ok) {
            m_error = QString::fromLocal8Bit(std::strerror(error));
            m_failedPath = e.path;
            // The failing entry is not marked placed, so undo() will not touch it; its kept copy
            // is removed here. For example, with three entries and a failure on the second: the
            // first is renamed back, the second's copy is removed, and all staged files are
            // dropped.
            if (e.existed)
                QFile::remove(e.previous);
            undo();
            dropStaged();
            return false;
        }
        e.placed = true;
    }
    return true;
}

void TStagedFiles::undo()
{
    for (Entry &e : m_entries) {
        if (!e.placed)
            continue;
        // Renaming the kept copy back restores the old content and removes the second name too; a
        // target that did not exist before is simply deleted.
        if (e.existed)
            std::rename(native(e.previous).constData(), native(e.path).constData());
        else
            QFile::remove(e.path);
        e.placed = false;
    }
}

void TStagedFiles::keep()
{
    for (Entry &e : m_entries) {
        if (e.placed && e.existed)
            QFile::remove(e.previous);
        e.placed = false;
    }
    dropStaged();
}

void TStagedFiles::dropStaged()
{
    for (const Entry &e : m_entries)
        QFile::remove(e.staged);
}
