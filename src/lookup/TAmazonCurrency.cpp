#include "TAmazonCurrency.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct CurrencyInfo
{
    const char16_t *code;
    const char16_t *symbol;
    double rate;
    int minorDigits;
};

// Indexed by TCurrency.
const CurrencyInfo kCurrencies[] = {
    {u"USD", u"$", 1.3325, 2},   {u"JPY", u"\u00A5", 155.62, 0}, {u"GBP", u"\u00A3", 0.6842, 2},
    {u"EUR", u"\u20AC", 1.0, 2}, {u"CND", u"$CA", 1.5637, 2},    {u"FRF", u"F", 6.55957, 2},
    {u"CNY", u"\u04B0", 8.7698, 2},
};

const CurrencyInfo &info(TCurrency currency)
{
    return kCurrencies[int(currency)];
}

} // namespace

TAmazonCurrency::TAmazonCurrency()
{
    for (int i = 0; i < 7; ++i)
        m_rates[size_t(i)] = kCurrencies[i].rate;
}

QString TAmazonCurrency::CodeOf(TCurrency currency)
{
    return QString::fromUtf16(info(currency).code);
}

TCurrency TAmazonCurrency::CurrencyOfCode(const QString &code)
{
    const QString c = code.trimmed().toUpper();
    if (c == u"USD")
        return TCurrency::USD;
    if (c == u"JPY")
        return TCurrency::JPY;
    if (c == u"GBP")
        return TCurrency::GBP;
    if (c == u"CND" || c == u"CAD")
        return TCurrency::CND;
    if (c == u"FRF")
        return TCurrency::FRF;
    if (c == u"CNY")
        return TCurrency::CNY;
    return TCurrency::EUR;
}

QString TAmazonCurrency::SymbolOfCode(const QString &code)
{
    return QString::fromUtf16(info(CurrencyOfCode(code)).symbol);
}

TCurrency TAmazonCurrency::CurrencyOfSymbol(const QString &symbol)
{
    const QString s = symbol.trimmed();
    if (s == u"$" || s == u"$US")
        return TCurrency::USD;
    if (s == u"\u00A5")
        return TCurrency::JPY;
    if (s == u"\u00A3")
        return TCurrency::GBP;
    if (s == u"C$" || s == u"$CA")
        return TCurrency::CND;
    if (s == u"F")
        return TCurrency::FRF;
    if (s == u"\u04B0")
        return TCurrency::CNY;
    return TCurrency::EUR;
}

bool TAmazonCurrency::IsCurrencySymbol(const QString &symbol)
{
    static const QStringList symbols = {u"\u20AC"_s, u"$"_s,  u"$US"_s, u"\u00A5"_s, u"\u04B0"_s,
                                        u"\u00A3"_s, u"C$"_s, u"$CA"_s, u"F"_s};
    return symbols.contains(symbol);
}

double TAmazonCurrency::defaultRate(TCurrency currency)
{
    return info(currency).rate;
}

int TAmazonCurrency::minorDigits(TCurrency currency)
{
    return info(currency).minorDigits;
}

void TAmazonCurrency::setRate(TCurrency currency, double unitsPerEuro)
{
    if (currency == TCurrency::EUR || currency == TCurrency::FRF || !(unitsPerEuro > 0) || !std::isfinite(unitsPerEuro))
        return; // the euro is 1 and the franc's rate is fixed
    m_rates[size_t(currency)] = unitsPerEuro;
}

TCost TAmazonCurrency::Convert(const TCost &cost, bool *ok) const
{
    if (ok)
        *ok = true;
    const TCurrency source = CurrencyOfCode(cost.currency);
    if (source == m_main)
        return cost;
    // Either separator: the amount was written with the user's, or comes from elsewhere.
    QString text = cost.amount.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool read = false;
    const double amount = QLocale::c().toDouble(text, &read);
    if (!read || !std::isfinite(amount)) {
        if (ok)
            *ok = false;
        return {};
    }
    double value = amount / rate(source);
    if (m_main != TCurrency::EUR)
        value *= rate(m_main);
    // Halves up, on the decimal value: 0.005 is not exact in binary.
    const double rounded = std::floor(value * 100.0 + 0.5 + 1e-9) / 100.0;
    TCost result;
    result.currency = CodeOf(m_main);
    result.amount = QLocale().toString(rounded, 'f', 2).remove(QLocale().groupSeparator());
    return result;
}
