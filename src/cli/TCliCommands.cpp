/*
 * Dispatches the sub-commands of tomary-cli through a static table that maps each name to its
 * usage line and its function. run looks up the first argument, passes the remaining arguments to
 * the matching function, flushes both output streams and returns that function's code. An empty
 * command line, or an unknown name, prints every usage line and returns 2.
 */
#include "TCliCommands.h"

#include "TCliBackupCommands.h"
#include "TCliBookCommands.h"
#include "TCliExportCommands.h"
#include "TCliImportCommands.h"
#include "TCliLoanCommands.h"
#include "TCliMailCommands.h"
#include "TCliLookupCommands.h"
#include "TCliRecordCommands.h"
#include "TCliText.h"
#include "TCliUpdateCommands.h"

#include <QTextStream>

#include <functional>

namespace {

using TCliText::err;
using TCliText::out;

// One row per command. The usage text is used only by the listing in usage().
struct Command
{
    const char *name;
    const char *usage;
    std::function<int(const QStringList &)> run;
};

int printVersion(const QStringList &)
{
    out() << "tomary-cli " << TOMARY_VERSION_TEXT << " (" << TOMARY_VERSION_DATE << ")\n";
    return 0;
}

const QList<Command> &commands()
{
    // A function-local static, built once on first use. Its order is the order of the usage
    // listing, and names are compared exactly, case included.
    static const QList<Command> table = {
        {"--version", "--version", printVersion},
        {"info", "info FICHIER.LIV", TCliRecordCommands::info},
        {"dump", "dump [--authors|--loans|--borrowers] FICHIER.LIV", TCliRecordCommands::dump},
        {"convert", "convert ENTREE.LIV SORTIE.LIV", TCliBookCommands::convert},
        {"generate", "generate --books N [--seed S] (FICHIER.LIV | --folder DOSSIER)", TCliRecordCommands::generate},
        {"example", "example EXEMPLE.tsv SORTIE.LIV [DOSSIER_COMMUN]", TCliRecordCommands::example},
        {"loans", "loans [--overdue] [--ics AGENDA.ics] FICHIER.LIV", TCliLoanCommands::loans},
        {"remind", "remind [--dry-run] [--program-folder DOSSIER] [--password-file FICHIER] [FICHIER.LIV]",
         TCliMailCommands::remind},
        {"transfer", "transfer (--copy|--move) [--loans] [--pictures] SOURCE.LIV CIBLE.LIV ID...",
         TCliRecordCommands::transfer},
        {"import", "import [--authors|--loans|--borrowers] [--empty] (PROFIL ENTREE | ENTREE.xml) FICHIER.LIV",
         TCliImportCommands::import},
        {"export", "export [--authors|--loans|--borrowers] (PROFIL.EXC | --xml [--labels]) FICHIER.LIV SORTIE",
         TCliExportCommands::exportList},
        {"lookup", "lookup (--isbn CODE | --author A --title T [--page N]) [--source openlibrary|bnf|googlebooks|catalogue] "
         "[--config FICHIER.ini] [--keys FICHIER]",
         TCliLookupCommands::lookup},
        {"backup", "backup DOSSIER [--pictures] [--config] | backup --verify DOSSIER", TCliBackupCommands::backup},
        {"update", "update --check [--site ADRESSE] [--config FICHIER.ini]  (0 : à jour, 1 : nouvelle version, 3 : échec)",
         TCliUpdateCommands::update},
    };
    return table;
}

int usage()
{
    err() << "Usage: tomary-cli <commande> [arguments]\n";
    for (const Command &c : commands())
        err() << "  " << c.usage << '\n';
    return 2;
}

} // namespace

int TCliCommands::run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usage();
    const QString name = arguments.first();
    for (const Command &c : commands()) {
        if (name == QLatin1String(c.name)) {
            // mid(1) drops the command name, which leaves an empty list when only the name was
            // given.
            const int code = c.run(arguments.mid(1));
            // Both streams are flushed before returning, so everything the command wrote is
            // written out before the exit code goes back to the caller.
            out().flush();
            err().flush();
            return code;
        }
    }
    // An unknown name is reported, then followed by the full usage listing and code 2.
    err() << "Commande inconnue : " << name << '\n';
    return usage();
}
