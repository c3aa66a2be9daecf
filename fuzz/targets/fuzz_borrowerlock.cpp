// The lock file beside the borrower file ("Tomary.emp.lck"), which another
// program, possibly on another computer, writes: read at the start, when the
// list is to be changed (who holds it, the override question) and at the
// close; by a library started once, which drops its borrowers and gives the
// lock back before and after each input. One input in 32 (TFuzzEnvironment::
// roundTrip) is read by a first start instead, whose close saves the
// borrowers.
// Reaches: TBorrowerLock
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "library/TLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    if (!TFuzzEnvironment::roundTrip(data, size)) {
        // The borrower file is only read on this way: written once.
        static const bool written = [&environment] {
            return TFuzzEnvironment::writeFile(environment.configuredProgramFolder() + QStringLiteral("/Tomary.emp"),
                                               environment.exampleFile(QStringLiteral("Tomary.emp")));
        }();
        Q_UNUSED(written);
        TLibrary &library = environment.readingLibrary(TFuzzEnvironment::answerSeed(size));
        library.clear();
        TFuzzEnvironment::writeFile(library.configuration().borrowerFile() + QStringLiteral(".lck"), data, size);
        library.loadBorrowerFile();
        library.collections().borrowers().CanChange();
        // The close: the lock is given back when it was taken.
        library.clear();
        return 0;
    }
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
    library.clear();
    return 0;
}
