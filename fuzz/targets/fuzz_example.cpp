// The tables of the example library (tab-separated UTF-8, read by
// readTabRows) through the command line's "example": the input holds the
// book table and, after lines holding only a form feed, the author, borrower
// and loan tables, which the command reads beside the book table. It writes
// the book, author, borrower and loan files, which are then read back as
// "info" does.
// Reaches: TTabTable TCliBookCommands TCliRecordCommands
#include "support/TFuzzEnvironment.h"

#include "TCliCommands.h"

#include <QByteArray>
#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    const QList<QByteArray> tables =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\f');
    const char *names[] = {"exemple.tsv", "exemple-auteurs.tsv", "exemple-emprunteurs.tsv", "exemple-prets.tsv"};
    for (qsizetype i = 0; i < tables.size() && i < 4; ++i) {
        QByteArray table = tables[i];
        // The form feed's own line.
        if (i > 0 && table.startsWith('\n'))
            table.remove(0, 1);
        TFuzzEnvironment::writeFile(folder + u'/' + QLatin1String(names[i]), table);
    }
    const QString book = folder + QStringLiteral("/Exemple.LIV");
    if (TCliCommands::run({QStringLiteral("example"), folder + QStringLiteral("/exemple.tsv"), book}) == 0)
        TCliCommands::run({QStringLiteral("info"), book});
    return 0;
}
