// The BnF catalogue's SRU answers with UNIMARC records, as the source reads them.
// Reaches: TBnfSource TWebBookSource
#include "support/TFuzzWebAnswer.h"

#include "lookup/TBnfSource.h"

#include <QByteArray>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    checkWebAnswer(TBnfSource::readAnswer(body));
    return 0;
}
