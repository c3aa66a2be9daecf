/*
 * Converts catalogue prices between currencies. A fixed table, indexed by TCurrency, gives each
 * known currency's code, symbol, default rate in units per euro and decimal count. Each
 * TAmazonCurrency holds its own rates: they start from the table, setRate changes them,
 * setOtherRate adds extra codes, and takeRatesFrom copies them wholesale. Convert turns a cost
 * into the main currency through the euro and rounds it to cents. convertAmount converts between
 * any two codes or symbols without rounding. The lookup functions map unknown codes and symbols to
 * the euro.
 */
#include "TAmazonCurrency.h"

#include <QCoreApplication>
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
    // Copies every entry of the seven-entry table.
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
    // CAD is accepted as well as the table's own CND code.
    if (c == u"CND" || c == u"CAD")
        return TCurrency::CND;
    if (c == u"FRF")
        return TCurrency::FRF;
    if (c == u"CNY")
        return TCurrency::CNY;
    // Anything unknown, an empty code included, maps to the euro, so callers that must tell an
    // unknown code from the euro use isTableCode.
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
    // Exact match: callers trim first when needed.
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
    // Zero, negative, NaN and infinite rates are ignored as well.
    if (currency == TCurrency::EUR || currency == TCurrency::FRF || !(unitsPerEuro > 0) || !std::isfinite(unitsPerEuro))
        return; // the euro is 1 and the franc's rate is fixed
    m_rates[size_t(currency)] = unitsPerEuro;
}

bool TAmazonCurrency::isTableCode(const QString &code)
{
    const QString c = code.trimmed().toUpper();
    // EUR is named explicitly because CurrencyOfCode also returns EUR for unknown codes.
    return c == u"EUR" || CurrencyOfCode(c) != TCurrency::EUR;
}

void TAmazonCurrency::setOtherRate(const QString &code, double unitsPerEuro)
{
    const QString c = code.trimmed().toUpper();
    // Table codes are refused, so an extra rate can never shadow the table's rate.
    if (c.isEmpty() || isTableCode(c) || !(unitsPerEuro > 0) || !std::isfinite(unitsPerEuro))
        return;
    m_others.insert(c, unitsPerEuro);
}

std::optional<double> TAmazonCurrency::otherRate(const QString &code) const
{
    const auto it = m_others.constFind(code.trimmed().toUpper());
    if (it == m_others.constEnd())
        return std::nullopt;
    return *it;
}

QString TAmazonCurrency::ratesText() const
{
    if (!m_ratesDay.isValid())
        return QCoreApplication::translate("TAmazonCurrency", "taux par défaut");
    return QCoreApplication::translate("TAmazonCurrency", "taux BCE du %1").arg(m_ratesDay.toString(u"dd/MM/yyyy"_s));
}

QString TAmazonCurrency::conversionRates(const TCost &cost, const TCost &converted) const
{
    if (converted.amount.isEmpty() || cost.currency.trimmed().isEmpty() || converted.currency.trimmed().isEmpty())
        return {};
    // No rate text when nothing was converted or the currency did not change.
    if (converted.currency.trimmed().compare(cost.currency.trimmed(), Qt::CaseInsensitive) == 0)
        return {};
    return ratesText();
}

void TAmazonCurrency::takeRatesFrom(const TAmazonCurrency &other)
{
    m_rates = other.m_rates;
    m_others = other.m_others;
    m_ratesDay = other.m_ratesDay;
    // The main currency is not copied, only the rates and the day they come from.
    m_loaded = other.m_loaded;
}

std::optional<double> TAmazonCurrency::convertAmount(double amount, const QString &currency,
                                                     const QString &target) const
{
    // A symbol or a code: its units per euro.
    const auto unitsPerEuro = [this](const QString &text) -> std::optional<double> {
        const QString t = text.trimmed();
        if (t.isEmpty())
            return std::nullopt;
        // Symbols are tried before codes, so "F" is read as the franc's symbol.
        if (IsCurrencySymbol(t))
            return rate(CurrencyOfSymbol(t));
        if (isTableCode(t))
            return rate(CurrencyOfCode(t));
        return otherRate(t);
    };
    const std::optional<double> from = unitsPerEuro(currency);
    const std::optional<double> to = unitsPerEuro(target);
    if (!from || !to || !std::isfinite(amount))
        return std::nullopt;
    // Goes through the euro: 10 at 2 units per euro, into a currency at 1 unit per euro, gives 10
    // / 2 * 1 = 5.
    return amount / *from * *to;
}

TCost TAmazonCurrency::Convert(const TCost &cost, bool *ok) const
{
    if (ok)
        *ok = true;
    std::optional<double> outside;
    if (!cost.currency.trimmed().isEmpty() && !isTableCode(cost.currency)) {
        outside = otherRate(cost.currency);
        if (!outside)
            return cost; // no rate for it: as received
    }
    const TCurrency source = CurrencyOfCode(cost.currency);
    // An empty currency reads as the euro, so it is returned unchanged when the euro is the main
    // currency.
    if (!outside && source == m_main)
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
    // Dividing by the source's units per euro gives euros; the next step multiplies by the main
    // currency's units when it is not the euro.
    double value = amount / (outside ? *outside : rate(source));
    if (m_main != TCurrency::EUR)
        value *= rate(m_main);
    // Halves up, on the decimal value: 0.005 is not exact in binary.
    const double rounded = std::floor(value * 100.0 + 0.5 + 1e-9) / 100.0;
    TCost result;
    result.currency = CodeOf(m_main);
    // Written with the user's decimal separator and no group separator, so 1234.5 shows as 1234.50
    // or 1234,50.
    result.amount = QLocale().toString(rounded, 'f', 2).remove(QLocale().groupSeparator());
    return result;
}
