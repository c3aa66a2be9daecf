// The lock file beside the borrower file ("Tomary.emp.lck"), which another
// program, possibly on another computer, writes: read at the start, when the
// list is to be changed (who holds it, the override question) and at the
// close.
// Reaches: TBorrowerLock
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "library/TLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    TFuzzEnvironment::writeFile(folder + QStringLiteral("/Tomary.emp"), environment.exampleFile(QStringLiteral("Tomary.emp")));

    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TLibrary library(folder, ui);
    if (!library.loadConfiguration())
        return 0;
    TConfiguration &config = library.configuration();
    TFuzzEnvironment::writeFile(config.borrowerFile() + QStringLiteral(".lck"), data, size);
    library.loadBorrowerFile();
    library.collections().borrowers().CanChange();
    library.saveDatabasesOnClose();
    return 0;
}
