// The borrower file ("Tomary.emp", versions 1 to 3) as a start reads it, or,
// for every other input size, the shared borrower file of a sibling program
// (SharedDatabase, version 3 only): read again by a library started once,
// its borrowers dropped before each input. One input in 32
// (TFuzzEnvironment::roundTrip) is read by a first start instead: the close
// writes it back and the file written is read again.
// Reaches: TBorrowerFile TRecordFileFrame TNativeFileReader TNativeFields
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"
#ifdef TOMARY_FUZZ_ENGINE
#include "support/TNativeMutator.h"
TOMARY_NATIVE_FILE_MUTATOR
#endif

#include "library/TLibrary.h"

namespace {

// The borrower file of the library's own folder, or the shared one.
void chooseFile(TLibrary &library, TFuzzEnvironment &environment, size_t size)
{
    TConfiguration &config = library.configuration();
    config.SharedDatabase = size % 2 == 1 ? environment.sideFolder() + QStringLiteral("/Partage.emp") : QString();
    config.computeDatabasePaths(false);
}

// False when the start was abandoned at a question.
bool start(TLibrary &library, TFuzzEnvironment &environment, size_t size)
{
    if (!library.loadConfiguration())
        return false;
    if (size % 2 == 1)
        chooseFile(library, environment, size);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    if (!TFuzzEnvironment::roundTrip(data, size)) {
        TLibrary &library = environment.readingLibrary(TFuzzEnvironment::answerSeed(size));
        library.clear();
        chooseFile(library, environment, size);
        TFuzzEnvironment::writeFile(library.configuration().borrowerFile(), data, size);
        library.loadBorrowerFile();
        // The close without the save: nothing stays locked.
        library.clear();
        return 0;
    }
    const QString folder = environment.freshProgramFolder();
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    {
        TLibrary library(folder, ui);
        if (!start(library, environment, size))
            return 0;
        TFuzzEnvironment::writeFile(library.configuration().borrowerFile(), data, size);
        library.loadBorrowerFile();
        library.saveDatabasesOnClose();
    }
    TLibrary again(folder, ui);
    if (start(again, environment, size))
        again.loadBorrowerFile();
    return 0;
}
