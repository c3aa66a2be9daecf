#pragma once

#include <QString>

#include <functional>

class TConfiguration;
class TNativeFileWriter;
class TUserInteraction;
struct TLostText;

// The last steps shared by the writers of every native file, once all its
// lines are written (the new content is not in place yet): the texts whose
// characters the code page lacks are reported and the user may still cancel
// (unattended: the report goes to the log and the save goes on); then the
// ".old" copy is made and the new file put in place. A failure is reported
// to the user; on a full disk the copy just made is removed again.
enum class TSaveEnd {
    Saved,
    Cancelled, // the user chose not to lose the characters: nothing written
    Failed,    // the file could not be written; the previous file is whole
};

// recordName(i): how the user knows record i ("le livre « ... »").
TSaveEnd finishNativeSave(TNativeFileWriter &out, const TConfiguration &config, TUserInteraction &ui,
                          const QString &file, const QString &shownPath,
                          const std::function<QString(qsizetype record)> &recordName);

// The report of the lost characters: one line per text, at most `maxLines`.
QString lostCharactersReport(const QList<TLostText> &lost, const QString &shownPath,
                             const std::function<QString(qsizetype record)> &recordName, int maxLines = 12);

// The message of a native file that could not be written.
QString notSavedMessage(const QString &shownPath, const QString &reason);
