#pragma once

#include <QStringList>

// The backup side of tomary-cli.
namespace TCliBackupCommands {
// backup DOSSIER [--pictures] [--config]: backs up the databases found from
// the configuration of the program folder ($TOMARY_PROGRAM_FOLDER, else the
// folder of tomary-cli) into DOSSIER, as "tomary /backup:DOSSIER" does. A
// non-empty folder that is not a previous backup is refused (exit code 1).
// backup --verify DOSSIER: checks every file of DOSSIER's manifest; prints
// each missing or altered file; exit code 1 when there is one.
int backup(const QStringList &arguments);
} // namespace TCliBackupCommands
