// The tables of the example library (tab-separated UTF-8, read by
// readTabRows) through the command line's "example": the input holds the
// book table and, after lines holding only a form feed, the author, borrower
// and loan tables, which the command reads beside the book table. Each
// table is read into its rows; one input in 32 (TFuzzEnvironment::
// roundTrip) goes on through the command, which writes the book, author,
// borrower and loan files, then read back as "info" does.
// Reaches: TTabTable TCliBookCommands TCliRecordCommands
#include "support/TFuzzEnvironment.h"

#include "TCliCommands.h"
#include "core/TTabTable.h"

#include <QByteArray>
#include <QList>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QList<QByteArray> tables =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)).split('\f');
    if (!TFuzzEnvironment::roundTrip(data, size)) {
        for (qsizetype i = 0; i < tables.size() && i < 4; ++i)
            readTabRows(i > 0 && tables[i].startsWith('\n') ? tables[i].mid(1) : tables[i]);
        return 0;
    }
    const QString folder = environment.freshProgramFolder();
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
