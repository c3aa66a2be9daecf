#pragma once

#include "lookup/TAmazonItems.h"

#include <QString>
#include <array>

// The currencies prices arrive in, in this order.
enum class TCurrency { USD, JPY, GBP, EUR, CND, FRF, CNY };

// Exchange rates (units per euro) and the conversion of a price into the
// user's currency. The rates start as the built-in defaults; a later feed
// reader may replace them with setRate(). Converted amounts are written with
// the decimal separator of QLocale().
class TAmazonCurrency
{
public:
    TAmazonCurrency();

    static QString CodeOf(TCurrency currency);
    static TCurrency CurrencyOfCode(const QString &code); // any unknown code: EUR
    static QString SymbolOfCode(const QString &code);
    static TCurrency CurrencyOfSymbol(const QString &symbol); // any unknown symbol: EUR
    static bool IsCurrencySymbol(const QString &symbol);
    static double defaultRate(TCurrency currency);
    // Digits after the decimal separator in a catalogue amount: 0 for the yen.
    static int minorDigits(TCurrency currency);

    TCurrency mainCurrency() const { return m_main; }
    void setMainCurrency(TCurrency currency) { m_main = currency; }
    double rate(TCurrency currency) const { return m_rates[size_t(currency)]; }
    void setRate(TCurrency currency, double unitsPerEuro);
    bool ratesLoaded() const { return m_loaded; }
    void setRatesLoaded(bool loaded) { m_loaded = loaded; }

    // cost into the main currency; ok false (and an empty cost) when the
    // amount is not a number.
    TCost Convert(const TCost &cost, bool *ok = nullptr) const;

private:
    std::array<double, 7> m_rates;
    TCurrency m_main = TCurrency::EUR;
    bool m_loaded = false;
};
