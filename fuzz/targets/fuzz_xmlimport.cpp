// An XML document of a list, as the import command takes it: read (as
// Windows-1252 when it declares ISO-8859-1) into the list of a kind chosen
// from the size of the input in an empty library, the records joined, then
// the list written as a document again and that document read back.
// Reaches: TXmlExchange
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "exchange/TExportList.h"
#include "exchange/TImportCommand.h"
#include "exchange/TXmlExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    const QString path = folder + QStringLiteral("/Liste.xml");
    TFuzzEnvironment::writeFile(path, data, size);
    const quint32 seed = TFuzzEnvironment::answerSeed(size);
    TFuzzInteraction ui(seed);
    TConfiguration config(folder);
    TFuzzEnvironment::prepareImport(config, folder, QStringLiteral("Liste.LIV"));
    TCollections collections(config, ui);

    const TImportKind kind = TImportKind(seed % 4);
    TImportCommand command(collections);
    if (!ImportXml(command, kind, path, TImportCommand::Existing::Keep))
        return 0;
    static constexpr TExportKind exportKinds[] = {TExportKind::Books, TExportKind::Authors, TExportKind::Loans,
                                                  TExportKind::Borrowers};
    const TExportList list = TExportList::fromCollections(exportKinds[int(kind)], collections, false);
    const QByteArray again = xmlDocument(list, config.Database, QStringLiteral("Liste"), seed & 4);
    TImportedRecords records;
    records.kind = kind;
    readXmlDocument(again, config, {}, 0, records);
    return 0;
}
