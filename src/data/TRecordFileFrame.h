#pragma once

#include "core/TNativeFileReader.h"
#include "core/TProgress.h"

#include <QString>

class TUserInteraction;

// What every reader of a record file (books, authors, loans, borrowers) does
// around its records: the functions of its kind off, the file missing, open
// the file, read the header line and its version, read the count, show the
// progress, check each record's start line, read the records the count
// leaves out, tell a whole file from a damaged one, and say all of it in the
// reader's load report. The reader of each file reads the lines of one
// record.
//
// A damaged file is never taken for a whole one and nothing it holds is left
// out without a word: a start line that is not one ends the reading (the
// records before it are kept), a record the end of the file cuts short is
// kept with its missing values empty, and records past the count are read
// too. Each is told through the user interaction and marks the file damaged.
class TRecordFileFrame
{
public:
    // The texts of one kind of file, translated. %1 is the path as given.
    struct Texts
    {
        QString invalid;     // not a file of this kind
        QString opening;     // the progress text
        QString corrupt;     // %2: records read before the bad start line
        QString truncated;   // %2: the number of the record cut short, from 1
        QString unannounced; // %2: records announced, %3: records read past them
        QString missing = {}; // no such file; empty: nothing is said
    };

    struct Result
    {
        double version = 0.0; // as the header gives it
        int announced = 0;
        bool damaged = false;
        // The file ends inside a record (or inside its header).
        bool truncated = false;
        // Records read past the count of the header.
        int unannounced = 0;
        // The header names a version newer than the newest known one.
        bool newerVersion = false;
        bool readError = false;
    };

    // path: as the settings or the caller give it, relative to folder or
    // absolute; an empty path names no file.
    TRecordFileFrame(TUserInteraction &ui, const QString &folder, const QString &path, Texts texts);

    const QString &file() const { return m_file; }

    // The steps before the records, each ending the load with its status in
    // report (a reader's LoadReport): Disabled when the functions of the
    // kind are off (enabled false), Missing when there is no such file (after
    // the message `missing`, if any), Invalid, after the message `invalid`,
    // when the file cannot be opened or names no version above 0 (loose: any
    // header holding the format marker, see fileFormatVersion). True when
    // the header was read: report.version is the header's. found() runs once
    // the file is known to be there, before it is opened.
    template <typename Report, typename Found>
    bool open(Report &report, bool enabled, bool loose, Found &&found)
    {
        using Status = decltype(report.status);
        if (!enabled) {
            if constexpr (requires { Status::Disabled; })
                report.status = Status::Disabled;
            return false;
        }
        if (!exists()) {
            report.status = Status::Missing;
            return false;
        }
        found();
        if (!open(loose)) {
            report.status = Status::Invalid;
            return false;
        }
        report.version = m_result.version;
        return true;
    }
    template <typename Report>
    bool open(Report &report, bool enabled = true, bool loose = false)
    {
        return open(report, enabled, loose, [] {});
    }
    const QString &header() const { return m_header; }
    // The version to read the records with: the header's, or the newest one
    // known when the file comes from a newer version, after a warning.
    double readVersion(double newest);

    TNativeFileReader &in() { return m_in; }
    const Result &result() const { return m_result; }
    // After readRecords: what the reading met, in a reader's LoadReport.
    template <typename Report>
    void report(Report &report) const
    {
        using Status = decltype(report.status);
        report.announced = m_result.announced;
        report.status = m_result.damaged ? Status::Damaged : Status::Loaded;
        report.truncated = m_result.truncated;
        report.unannounced = m_result.unannounced;
        report.newerVersion = m_result.newerVersion;
        report.readError = m_result.readError;
    }

    // True when the end of the file came inside the record being read (ask
    // after its last line).
    bool recordCut() { return m_in.endMet() || (m_in.noLineLeft() && m_in.endsInsideLine()); }

    // Reads the count line and the records, then closes the file.
    // reserve(n): room for n more records (never more than the file can
    // hold at minRecordBytes each). readRecord(startLine): reads the rest of
    // the record whose start line (with its 0xE8 mark) was just read, and
    // keeps it.
    template <typename Reserve, typename ReadRecord>
    void readRecords(qint64 minRecordBytes, Reserve &&reserve, ReadRecord &&readRecord)
    {
        const int count = readCount();
        TProgress progress(m_ui, m_texts.opening, 1, count);
        const qint64 plausible = qMin<qint64>(count, m_in.size() / minRecordBytes);
        if (plausible > 0)
            reserve(int(plausible));
        bool stopped = m_result.damaged;
        for (int i = 0; i < count && !stopped; ++i) {
            const QByteArrayView start = m_in.readLineBytes();
            if (!isRecordStart(start)) {
                badStart(i);
                stopped = true;
                break;
            }
            readRecord(start);
            // A record cut short before the last announced one shows as a bad
            // start line next.
            if (recordCut()) {
                m_result.truncated = true;
                if (i + 1 == count)
                    cut(i);
            }
            progress.step(i + 1);
        }
        // What follows the announced records: records the count leaves out,
        // blank lines at the end.
        const int announced = m_result.announced;
        int extra = 0;
        while (!stopped && !m_result.truncated && !m_in.atEnd()) {
            const QByteArrayView start = m_in.readLineBytes();
            if (start.isEmpty())
                continue;
            if (!isRecordStart(start)) {
                badStart(announced + extra);
                break;
            }
            readRecord(start);
            ++extra;
            if (recordCut()) {
                m_result.truncated = true;
                cut(announced + extra - 1);
                break;
            }
        }
        if (extra > 0)
            unannounced(announced, extra);
        finish();
        progress.hide();
    }

private:
    // Tells a missing file (the message `missing`) and says whether it is there.
    bool exists() const;
    bool open(bool loose);
    static bool isRecordStart(QByteArrayView line) { return !line.isEmpty() && uchar(line.front()) == 0xE8; }
    int readCount();
    void badStart(int read);
    void cut(int index);
    void unannounced(int count, int extra);
    void finish();

    TUserInteraction &m_ui;
    const QString m_path;
    const QString m_file;
    const Texts m_texts;
    TNativeFileReader m_in;
    QString m_header;
    Result m_result;
};
