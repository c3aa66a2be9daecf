// The price-code file ("Tomary.prx"), as a start reads it from the
// fixed-databases folder, then the close that writes it back once changed.
// Most inputs are read by a library started once per process; one input in
// 32 (TFuzzEnvironment::roundTrip) by a first start in a fresh folder.
// Reaches: TPriceCode TRecordFileFrame TNativeFileReader
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"
#ifdef TOMARY_FUZZ_ENGINE
#include "support/TNativeMutator.h"
TOMARY_NATIVE_FILE_MUTATOR
#endif

#include "library/TLibrary.h"

namespace {

void readAndClose(TLibrary &library, const uint8_t *data, size_t size)
{
    TFuzzEnvironment::writeFile(library.configuration().priceCodeFile(), data, size);
    library.loadPriceCodeFile();
    // What was read is looked up and written back.
    TPriceCodeCollection &codes = library.priceCodes();
    if (!codes.isEmpty()) {
        const TPriceCode first = codes.at(0);
        (void)codes.FindPrice(first.publisher, first.collection, first.sizes);
        (void)TPriceCodeCollection::Index(codes).find(first.publisher, QString(), first.sizes);
        codes.add(first);
    }
    library.saveDatabasesOnClose();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    if (!TFuzzEnvironment::roundTrip(data, size)) {
        // Most inputs: a library started once, its configuration read.
        TLibrary &library = environment.readingLibrary(TFuzzEnvironment::answerSeed(size));
        readAndClose(library, data, size);
        library.priceCodes().clear();
        return 0;
    }
    // One in 32: a first start in a fresh folder, its questions answered.
    const QString folder = environment.freshProgramFolder();
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TLibrary library(folder, ui);
    if (!library.loadConfiguration())
        return 0;
    readAndClose(library, data, size);
    return 0;
}
