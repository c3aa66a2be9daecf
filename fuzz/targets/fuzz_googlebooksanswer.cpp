// Google Books' answers (a list of volumes, one volume, an error), as the source reads them.
// Reaches: TGoogleBooksSource TWebBookSource
#include "lookup/TGoogleBooksSource.h"

#include <QByteArray>
#include <QLocale>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const TWebAnswer answer = TGoogleBooksSource::readAnswer(body);
    // Nothing is kept from an answer that is not one; every item can be detailed again.
    if (answer.kind != TWebAnswer::Kind::Items && !answer.items.isEmpty())
        std::abort();
    if (answer.total < 0)
        std::abort();
    TAmazonCurrency currency;
    for (const TAmazonBook &book : answer.items) {
        if (book.Title.isEmpty())
            std::abort();
        if (!book.Cost.amount.isEmpty())
            currency.Convert(book.Cost);
        book.MainCostText();
    }
    return 0;
}
