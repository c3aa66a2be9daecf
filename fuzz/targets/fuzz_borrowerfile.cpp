// The borrower file ("Tomary.emp", versions 1 to 3) as a start reads it, or,
// for every other input size, the shared borrower file of a sibling program
// (SharedDatabase, version 3 only); then the close that writes it back.
// Reaches: TBorrowerFile TRecordFileFrame TNativeFileReader TNativeFields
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

    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TLibrary library(folder, ui);
    if (!library.loadConfiguration())
        return 0;
    TConfiguration &config = library.configuration();
    if (size % 2 == 1) {
        config.SharedDatabase = environment.freshSideFolder() + QStringLiteral("/Partage.emp");
        config.computeDatabasePaths(false);
    }
    TFuzzEnvironment::writeFile(config.borrowerFile(), data, size);
    library.loadBorrowerFile();
    library.saveDatabasesOnClose();
    return 0;
}
