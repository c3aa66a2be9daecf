// The book file (".LIV", every format version), as a user opens it: named
// on the command line of a first start, read as the open database with its
// questions answered, its header read again for the recent-databases list,
// then the close that saves what the reading repaired.
// Reaches: TBookFile TRecordFileFrame TNativeFileReader TNativeFields TRecentDatabase
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"
#ifdef TOMARY_FUZZ_ENGINE
#include "support/TNativeMutator.h"
TOMARY_NATIVE_FILE_MUTATOR
#endif

#include "library/TLibrary.h"
#include "library/TRecentDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    const QString path = folder + QStringLiteral("/Fuzz.LIV");
    TFuzzEnvironment::writeFile(path, data, size);

    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TLibrary library(folder, ui);
    if (!library.loadConfiguration())
        return 0;
    library.loadAuthorFile();
    library.openFirstDatabase(path);
    library.loadBorrowerFile();
    library.loadLoanFile();
    TRecentDatabase::readAll(library.configuration().Recent, library.configuration().programFolder());
    library.saveDatabasesOnClose();
    return 0;
}
