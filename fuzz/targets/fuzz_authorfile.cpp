// The author file ("Tomary.aut", every format version), as a start reads it
// from the fixed-databases folder, then the close that writes it back.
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
    const QString folder = environment.freshProgramFolder();

    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TLibrary library(folder, ui);
    if (!library.loadConfiguration())
        return 0;
    TFuzzEnvironment::writeFile(library.configuration().authorFile(), data, size);
    library.loadAuthorFile();
    library.saveDatabasesOnClose();
    return 0;
}
