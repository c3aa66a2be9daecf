// The saved searches ("Recherches.ini" beside the configuration), as the
// search dialog uses them: read, each search's criteria taken under both
// rating schemes and run over the books of the example library. One input
// in 32 (TFuzzEnvironment::roundTrip) goes on: the searches are saved again
// and read back.
// Reaches: TSavedSearches TIniFile
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "data/TBookCollection.h"
#include "library/TLibrary.h"
#include "search/TBookMatcher.h"
#include "search/TSavedSearches.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    TLibrary &example = environment.exampleLibrary();
    const bool roundTrip = TFuzzEnvironment::roundTrip(data, size);
    // Only the file itself is written on the way without the round trip.
    const QString folder = roundTrip ? environment.freshProgramFolder() : environment.sideFolder();
    const QString path = folder + QStringLiteral("/Recherches.ini");
    TFuzzEnvironment::writeFile(path, data, size);

    TSavedSearches searches(path);
    if (!searches.Load())
        return 0;
    TSavedSearches copy(folder + QStringLiteral("/Copie.ini"));
    const TBookCollection &books = example.books();
    for (const QString &name : searches.Names()) {
        for (int ratingType : {0, 1}) {
            const std::optional<TSearchCriteria> criteria = searches.Criteria(name, ratingType);
            if (!criteria)
                continue;
            const TBookMatcher matcher(*criteria, example.configuration(), &example.collections().authors(), u',');
            for (int i = 0; i < books.count(); ++i)
                matcher.Matches(*books.at(i));
            if (roundTrip)
                copy.Put(name, *criteria);
        }
    }
    if (!roundTrip)
        return 0;
    copy.Save();
    TSavedSearches(copy.path()).Load();
    return 0;
}
