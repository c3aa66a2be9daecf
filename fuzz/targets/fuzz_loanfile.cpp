// The loan file (".PRE", every format version) of the example database, as a
// start reads it: after the example's authors, books and borrowers, so that
// the loans link to real records. A library started once reads them again
// for each input, as the start reads them once the borrowers are there (the
// previous loans dropped first). One input in 32 (TFuzzEnvironment::
// roundTrip) is read by a first start instead: the close saves the loans and
// a second start reads them again.
// Reaches: TLoanFile TRecordFileFrame TNativeFileReader TNativeFields
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"
#ifdef TOMARY_FUZZ_ENGINE
#include "support/TNativeMutator.h"
TOMARY_NATIVE_FILE_MUTATOR
#endif

#include "library/TLibrary.h"

namespace {

void writeExample(TFuzzEnvironment &environment, const QString &folder)
{
    for (const char *name : {"Exemple.LIV", "Tomary.aut", "Tomary.emp"})
        TFuzzEnvironment::writeFile(folder + u'/' + QLatin1String(name), environment.exampleFile(QLatin1String(name)));
}

void start(TLibrary &library)
{
    library.loadAuthorFile();
    library.openFirstDatabase(library.configuration().programFolder() + QStringLiteral("/Exemple.LIV"));
    library.loadBorrowerFile();
    library.loadLoanFile();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    if (!TFuzzEnvironment::roundTrip(data, size)) {
        // The example's authors, books and borrowers, read once.
        static const bool started = [&environment] {
            writeExample(environment, environment.configuredProgramFolder());
            TLibrary &library = environment.readingLibrary(0);
            library.loadAuthorFile();
            library.openFirstDatabase(library.configuration().programFolder() + QStringLiteral("/Exemple.LIV"));
            library.loadBorrowerFile();
            return true;
        }();
        Q_UNUSED(started);
        TLibrary &library = environment.readingLibrary(TFuzzEnvironment::answerSeed(size));
        TFuzzEnvironment::writeFile(library.configuration().loanFile(), data, size);
        library.loadLoanFile();
        return 0;
    }
    const QString folder = environment.freshProgramFolder();
    writeExample(environment, folder);
    TFuzzEnvironment::writeFile(folder + QStringLiteral("/Exemple.PRE"), data, size);
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    {
        TLibrary library(folder, ui);
        if (!library.loadConfiguration())
            return 0;
        start(library);
        library.saveDatabasesOnClose();
    }
    TLibrary again(folder, ui);
    if (again.loadConfiguration())
        start(again);
    return 0;
}
