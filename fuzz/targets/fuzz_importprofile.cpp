// An import profile (".IMC") as the import wizard loads it: read over the
// book fields, applied to the lines of a small file (delimited or fixed, the
// columns named by headings), the records built from the result, then the
// profile written again and read back.
// Reaches: TImportProfile
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "core/TConfiguration.h"
#include "exchange/TImportRecords.h"
#include "exchange/TImportWizard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    const QString path = folder + QStringLiteral("/Profil.IMC");
    TFuzzEnvironment::writeFile(path, data, size);
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TConfiguration config(folder);

    TImportWizard wizard(importFieldNames(TImportKind::Books, config));
    wizard.setLines({QStringLiteral("Titre;Auteur;ISBN;Date"),
                     QStringLiteral("Les Bidochon, Tome 5 : Ragots;Binet  Christian;9782858150588;12/10/2015"),
                     QStringLiteral("\"a;b\"\"c\";Hugo Victor, Dumas Alexandre;=\"\"\"\";2017/01/12 10:00"),
                     QStringLiteral("ABC  12   x"), QString()});
    if (!wizard.loadProfile(path, ui))
        return 0;
    wizard.columnEntries();
    wizard.splitColumn(1, 2);
    wizard.mergeColumn(2);
    TImportedRecords records;
    buildImportRecords(TImportKind::Books, wizard.resultTable(), config, TKnownAuthors(), records);

    const QString copy = folder + QStringLiteral("/Copie.IMC");
    if (SaveImportProfile(copy, wizard.profile(), ui)) {
        TImportProfile back = TImportProfile::forFields(wizard.fieldNames());
        LoadImportProfile(copy, back, nullptr);
    }
    return 0;
}
