/*
 * Carries out the fixed steps around a record file's records: finding the file, opening it,
 * reading the header's version and the count line, and reporting each damage through the user
 * interaction while setting the matching flags in m_result. The template readRecords in the header
 * calls readCount, badStart, cut, unannounced and finish in that order, so m_result is complete
 * only after finish.
 */
#include "TRecordFileFrame.h"

#include "core/TPaths.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "data/TNativeFields.h"

#include <QCoreApplication>
#include <QFileInfo>

// m_in is built from m_file, so m_file must stay declared before m_in; an empty path leaves m_file
// empty, and exists() then reports the file missing.
TRecordFileFrame::TRecordFileFrame(TUserInteraction &ui, const QString &folder, const QString &path, Texts texts)
    : m_ui(ui)
    , m_path(path)
    , m_file(path.isEmpty() ? QString() : makeAbsolutePath(folder, path))
    , m_texts(std::move(texts))
    , m_in(m_file)
{
}

bool TRecordFileFrame::exists() const
{
    if (!m_file.isEmpty() && QFileInfo(m_file).isFile())
        return true;
    if (!m_texts.missing.isEmpty())
        m_ui.error(m_texts.missing.arg(m_path));
    return false;
}

bool TRecordFileFrame::open(bool loose)
{
    if (!m_in.open()) {
        const QString reason = m_in.errorString();
        // The reader's own reason, when it gives one, goes on a second line after the translated
        // text.
        m_ui.error(m_texts.invalid.arg(m_path) + (reason.isEmpty() ? QString() : QStringLiteral("\r\n") + reason));
        return false;
    }
    m_header = m_in.readLine();
    m_result.version = fileFormatVersion(m_header, loose);
    // Written as a negated comparison so that a NaN version is rejected along with zero and
    // negative ones; the file is closed here because no later step will run.
    if (!(m_result.version > 0)) {
        m_ui.error(m_texts.invalid.arg(m_path));
        m_in.close();
        return false;
    }
    return true;
}

double TRecordFileFrame::readVersion(double newest)
{
    // A newer file is still read, but with the newest known version's rules.
    if (m_result.version <= newest)
        return m_result.version;
    m_result.newerVersion = true;
    m_ui.warning(QCoreApplication::translate("TRecordFileFrame",
                                             "Le fichier %1 provient d'une version plus récente de Tomary (format "
                                             "%2) : il est lu comme un fichier au format %3, et ce que cette "
                                             "version ne connaît pas peut y manquer.")
                     .arg(m_path, oneDecimalText(m_result.version), oneDecimalText(newest)));
    return newest;
}

int TRecordFileFrame::readCount()
{
    const int count = TNativeFields::readInt(m_in.readLine());
    // A negative count is kept for the caller (its loop then runs no times) while the report shows
    // 0 records announced.
    m_result.announced = qMax(count, 0);
    // The file ends before its count line, or inside it.
    if (m_in.endMet() || (m_in.noLineLeft() && m_in.endsInsideLine())) {
        m_result.truncated = true;
        badStart(0);
    }
    return count;
}

void TRecordFileFrame::badStart(int read)
{
    // %2 is the number of records read so far; badStart(0) means none were.
    m_ui.error(m_texts.corrupt.arg(m_path).arg(read));
    m_result.damaged = true;
}

void TRecordFileFrame::cut(int index)
{
    m_ui.error(m_texts.truncated.arg(m_path).arg(index + 1));
    m_result.damaged = true;
}

void TRecordFileFrame::unannounced(int count, int extra)
{
    m_ui.error(m_texts.unannounced.arg(m_path).arg(count).arg(extra));
    m_result.unannounced = extra;
    m_result.damaged = true;
}

void TRecordFileFrame::finish()
{
    // The error flag is taken before closing, while the reader still holds it.
    m_result.readError = m_in.failed();
    m_in.close();
}
