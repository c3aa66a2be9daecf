#pragma once

#include <QStringList>

// The reminder e-mails of tomary-cli.
namespace TCliMailCommands {
// remind [--dry-run] [--program-folder FOLDER] [--password-file FILE] [FILE.LIV]:
// the reminder e-mails of the loans due for one, with the settings of the
// program folder (the current database unless FILE.LIV is given). --dry-run
// prints each e-mail (recipients, subject, body) and sends nothing;
// otherwise they are sent, the loan file is saved with the reminder dates,
// and the summary is printed. Refused while the desktop program runs. The
// SMTP password comes from the keyring, or from the first line of FILE given
// with --password-file; never from the command line.
int remind(const QStringList &arguments);
} // namespace TCliMailCommands
