// A text file to import, as the import command takes it: read (encoding
// found from the bytes), cut by a layout chosen from the size of the input
// (delimited by the rule of saved profiles or by RFC 4180, or fixed columns
// found in the lines), the wizard's previews and result, the records built
// and joined to the lists of an empty library, then the book file written.
// Reaches: TImportText TImportWizard TImportRecords TImportCommand
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "exchange/TImportCommand.h"
#include "exchange/TImportWizard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    const QString path = folder + QStringLiteral("/Import.csv");
    TFuzzEnvironment::writeFile(path, data, size);
    const quint32 seed = TFuzzEnvironment::answerSeed(size);
    TFuzzInteraction ui(seed);
    TConfiguration config(folder);
    TFuzzEnvironment::prepareImport(config, folder, QStringLiteral("Import.LIV"));
    TCollections collections(config, ui);

    const TImportKind kind = TImportKind(seed % 4);
    TImportCommand command(collections);
    command.runText(
        kind,
        [&](const QStringList &fields) -> std::optional<TImportTable> {
            TImportWizard wizard(fields);
            if (!wizard.openFile(path))
                return std::nullopt;
            TImportProfile &p = wizard.profile();
            p.header = 1 + int(seed / 4 % 3);
            p.semiColon = seed & 8;
            p.comma = seed & 16;
            p.tabulate = seed & 32;
            p.space = seed & 64;
            p.ignoreConsecutive = seed & 128;
            p.textIndicator = (seed & 256) ? TTextIndicator::Quote : TTextIndicator::SimpleQuote;
            p.rfc4180 = seed & 512;
            p.authorOrder = TAuthorOrder(seed / 1024 % 3);
            if (seed & 4096) {
                p.format = TImportFormat::Fixed;
                wizard.autoColumns();
            }
            for (int f = 0; f < p.fields.size(); ++f)
                wizard.mapField(f, f + 1);
            wizard.rawPreview();
            wizard.columnEntries();
            // Rows cut all at once, or while the records are built, as the
            // import command has them.
            return (seed & 8192) ? wizard.resultTable() : wizard.lazyResultTable();
        },
        TImportCommand::Existing::Keep);
    if (kind == TImportKind::Books)
        collections.books().SaveFile(config.NomBaseLivres, false, true);
    collections.borrowers().releaseLock();
    return 0;
}
