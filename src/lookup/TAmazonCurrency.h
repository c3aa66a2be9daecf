#pragma once

#include "lookup/TAmazonItems.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <array>
#include <optional>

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
    // Whether code is one of the table's codes (the euro's own, not "any other").
    static bool isTableCode(const QString &code);
    // Digits after the decimal separator in a catalogue amount: 0 for the yen.
    static int minorDigits(TCurrency currency);

    TCurrency mainCurrency() const { return m_main; }
    void setMainCurrency(TCurrency currency) { m_main = currency; }
    double rate(TCurrency currency) const { return m_rates[size_t(currency)]; }
    void setRate(TCurrency currency, double unitsPerEuro);
    bool ratesLoaded() const { return m_loaded; }
    void setRatesLoaded(bool loaded) { m_loaded = loaded; }

    // The rate of a currency outside the table (units per euro), as the
    // reference-rate feed gives it; nothing when the feed had none.
    void setOtherRate(const QString &code, double unitsPerEuro);
    std::optional<double> otherRate(const QString &code) const;
    // The day of the rates in use; null while they are the defaults.
    QDate ratesDay() const { return m_ratesDay; }
    void setRatesDay(const QDate &day) { m_ratesDay = day; }
    // "taux BCE du 11/06/2018", or "taux par défaut" for the built-in rates.
    QString ratesText() const;
    // ratesText() when converted is cost converted into another currency
    // (the code changed); empty when it was kept as it came or not converted.
    QString conversionRates(const TCost &cost, const TCost &converted) const;
    // Rates, others, day and flag of another converter (the target is kept).
    void takeRatesFrom(const TAmazonCurrency &other);
    // amount in the currency written currency (a table code or symbol, or a
    // code the feed has a rate for) into the currency written target;
    // nothing when either is unknown. Not rounded.
    std::optional<double> convertAmount(double amount, const QString &currency, const QString &target) const;

    // cost into the main currency; a code outside the table is converted
    // through the feed's rate when there is one, else kept as received. ok false (and an empty cost) when the
    // amount is not a number.
    TCost Convert(const TCost &cost, bool *ok = nullptr) const;

private:
    std::array<double, 7> m_rates;
    TCurrency m_main = TCurrency::EUR;
    bool m_loaded = false;
    QHash<QString, double> m_others;
    QDate m_ratesDay;
};
