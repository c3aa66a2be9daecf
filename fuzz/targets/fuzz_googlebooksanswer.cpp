// Google Books' answers (a list of volumes, one volume, an error), as the source reads them.
// Reaches: TGoogleBooksSource TWebBookSource
#include "support/TFuzzWebAnswer.h"

#include "lookup/TGoogleBooksSource.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    checkWebAnswer(TGoogleBooksSource::readAnswer(body));
    return 0;
}
