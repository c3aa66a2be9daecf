// Open Library's answers, the Books API's and the search's, as the source reads them.
// Reaches: TOpenLibrarySource TWebBookSource
#include "support/TFuzzWebAnswer.h"

#include "lookup/TOpenLibrarySource.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString covers = QStringLiteral("https://covers.openlibrary.org");
    checkWebAnswer(body.size() % 2 ? TOpenLibrarySource::readBooks(body, covers)
                                   : TOpenLibrarySource::readSearch(body, covers));
    return 0;
}
