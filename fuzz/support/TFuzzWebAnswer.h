#pragma once

// What every web source's reading must hold, whatever the bytes: nothing
// kept from an answer that is not one, no negative total, every item titled
// (so it can be detailed again) and its price convertible and printable.

#include "lookup/TAmazonCurrency.h"
#include "lookup/TAmazonItems.h"
#include "lookup/TWebBookSource.h"

#include <cstdlib>

inline void checkWebAnswer(const TWebAnswer &answer)
{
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
}
