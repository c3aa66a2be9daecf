// The author file ("Tomary.aut", every format version), as a start reads it
// from the fixed-databases folder: read again by a library started once,
// its authors dropped before each input. One input in 32 (TFuzzEnvironment::
// roundTrip) is read by a first start instead: the close writes it back and
// a second start reads what was written.
// Reaches: TAuthorFile TRecordFileFrame TNativeFileReader TNativeFields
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
    if (!TFuzzEnvironment::roundTrip(data, size)) {
        TLibrary &library = environment.readingLibrary(TFuzzEnvironment::answerSeed(size));
        library.clear();
        TFuzzEnvironment::writeFile(library.configuration().authorFile(), data, size);
        library.loadAuthorFile();
        library.clear();
        return 0;
    }
    const QString folder = environment.freshProgramFolder();
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    {
        TLibrary library(folder, ui);
        if (!library.loadConfiguration())
            return 0;
        TFuzzEnvironment::writeFile(library.configuration().authorFile(), data, size);
        library.loadAuthorFile();
        library.saveDatabasesOnClose();
    }
    TLibrary again(folder, ui);
    if (again.loadConfiguration())
        again.loadAuthorFile();
    return 0;
}
