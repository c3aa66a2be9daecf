// The book file (".LIV", every format version), as a user opens it: named
// on the command line of a start, read as the open database with its
// questions answered, its header read again for the recent-databases list;
// by a library started once, which forgets the previous database before
// each input. One input in 32 (TFuzzEnvironment::roundTrip) is read by a
// first start instead: the close saves what the reading repaired, and a
// second start reads it.
// Reaches: TBookFile TRecordFileFrame TNativeFileReader TNativeFields TRecentDatabase
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"
#ifdef TOMARY_FUZZ_ENGINE
#include "support/TNativeMutator.h"
TOMARY_NATIVE_FILE_MUTATOR
#endif

#include "library/TLibrary.h"
#include "library/TRecentDatabase.h"

namespace {

void start(TLibrary &library, const QString &path)
{
    library.loadAuthorFile();
    library.openFirstDatabase(path);
    library.loadBorrowerFile();
    library.loadLoanFile();
    TRecentDatabase::readAll(library.configuration().Recent, library.configuration().programFolder());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    if (!TFuzzEnvironment::roundTrip(data, size)) {
        TLibrary &library = environment.readingLibrary(TFuzzEnvironment::answerSeed(size));
        library.clear();
        // No database was open before.
        library.configuration().NomBaseLivres.clear();
        library.configuration().computeDatabasePaths(false);
        const QString path = environment.configuredProgramFolder() + QStringLiteral("/Fuzz.LIV");
        TFuzzEnvironment::writeFile(path, data, size);
        start(library, path);
        library.clear();
        return 0;
    }
    const QString folder = environment.freshProgramFolder();
    const QString path = folder + QStringLiteral("/Fuzz.LIV");
    TFuzzEnvironment::writeFile(path, data, size);
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    {
        TLibrary library(folder, ui);
        if (!library.loadConfiguration())
            return 0;
        start(library, path);
        library.saveDatabasesOnClose();
    }
    TLibrary again(folder, ui);
    if (again.loadConfiguration())
        start(again, path);
    return 0;
}
