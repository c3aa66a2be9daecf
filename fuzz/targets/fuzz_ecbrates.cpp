// The ECB's daily reference rates, as the rates of the run read them: the
// day, the rates, and the converter fed with them.
// Reaches: TEcbDocument TEcbRates
#include "lookup/TEcbRates.h"

#include <QByteArray>

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const TEcbDocument doc = TEcbDocument::read(bytes);
    TAmazonCurrency currency;
    doc.applyTo(currency);
    // The fixed rates stay, every rate in use stays a positive number.
    if (currency.rate(TCurrency::EUR) != 1.0 || currency.rate(TCurrency::FRF) != 6.55957)
        std::abort();
    for (int c = 0; c < 7; ++c) {
        const double r = currency.rate(TCurrency(c));
        if (!(r > 0) || !std::isfinite(r))
            std::abort();
    }
    for (const auto &[code, rate] : doc.rates) {
        const std::optional<double> v = currency.convertAmount(10.0, code, QStringLiteral("EUR"));
        if (v && !std::isfinite(*v))
            std::abort();
    }
    currency.Convert(TCost{QStringLiteral("10.00"), doc.rates.isEmpty() ? QString() : doc.rates.first().first});
    currency.ratesText();
    return 0;
}
