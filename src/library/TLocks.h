#pragma once

#include <QString>

class TConfiguration;

// The access locks without widgets: what the lock dialog shows and keeps, and
// unlocking. The password itself is never shown: while one is set, both
// password fields hold a stand-in; left alone it keeps the password, both
// fields emptied remove it, anything else typed becomes the new password.
namespace TLocks {

struct Draft
{
    QString password;
    QString confirmation;
    bool books = false;
    bool authors = false;
    bool loans = false;
    bool borrowers = false;
    bool print = false;
    bool importExport = false;
    bool options = false;
    bool automaticLock = true;
};

// What the fields show for a password that is set (characters no keyboard
// types).
QString standIn();

// The dialog's starting values.
Draft read(const TConfiguration &configuration);

// False when the password or the confirmation is not empty and the two differ.
bool passwordsAgree(const Draft &draft);

// "Sauver" (activate false) or "Verrouiller" (activate true).
void apply(TConfiguration &configuration, const Draft &draft, bool activate);

// The lock is active and a password must be typed to lift it.
bool needsPassword(const TConfiguration &configuration);

// Lifts the lock when typed is the password (any text when there is none);
// false, lock kept, otherwise.
bool unlock(TConfiguration &configuration, const QString &typed);

} // namespace TLocks
