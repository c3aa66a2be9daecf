// The loan file (".PRE", every format version) of the example database, as a
// start reads it: after the example's authors, books and borrowers, so that
// the loans link to real records; then the close that saves them.
// Reaches: TLoanFile TRecordFileFrame TNativeFileReader TNativeFields
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"
#ifdef TOMARY_FUZZ_ENGINE
#include "support/TNativeMutator.h"
TOMARY_NATIVE_FILE_MUTATOR
#endif

#include "library/TLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    for (const char *name : {"Exemple.LIV", "Tomary.aut", "Tomary.emp"})
        TFuzzEnvironment::writeFile(folder + u'/' + QLatin1String(name), environment.exampleFile(QLatin1String(name)));
    TFuzzEnvironment::writeFile(folder + QStringLiteral("/Exemple.PRE"), data, size);

    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TLibrary library(folder, ui);
    if (!library.loadConfiguration())
        return 0;
    library.loadAuthorFile();
    library.openFirstDatabase(folder + QStringLiteral("/Exemple.LIV"));
    library.loadBorrowerFile();
    library.loadLoanFile();
    library.saveDatabasesOnClose();
    return 0;
}
