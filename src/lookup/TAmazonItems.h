#pragma once

#include <QList>
#include <QString>

struct TXmlNode;
class TAmazonCurrency;

// A price as found or converted: the amount text (with the user's decimal
// separator) and the currency code.
struct TCost
{
    QString amount;
    QString currency;
    bool operator==(const TCost &) const = default;
};

// Package dimensions as texts, with the unit words of the answer (or of the
// user's units once converted).
struct TDimensions
{
    QString height, length, width, weight;
    QString lengthUnit, weightUnit;
    bool operator==(const TDimensions &) const = default;
};

struct TAmazonPicture
{
    QString name; // "default", or an image set's category ("primary", "variant"...)
    QString swatch, small, medium, large;
    bool operator==(const TAmazonPicture &) const = default;
};

struct TAmazonCreator
{
    QString role, name;
    bool operator==(const TAmazonCreator &) const = default;
};

struct TAmazonReview
{
    QString source, content;
    bool operator==(const TAmazonReview &) const = default;
};

enum class TLengthUnit { Inch, HundredthInch, Centimeter, Millimeter };
enum class TWeightUnit { Pound, HundredthPound, Kilogram, Gram };

// What the reading of an item needs from its surroundings: the user's units
// and the currency converter (none: no converted price).
struct TItemSettings
{
    TLengthUnit mainLength = TLengthUnit::Millimeter;
    TWeightUnit mainWeight = TWeightUnit::Gram;
    const TAmazonCurrency *currency = nullptr;
};

// One item of a catalogue answer. Plain values: copying an item copies all
// its lists.
class TAmazonItem
{
public:
    virtual ~TAmazonItem() = default;

    QString ASIN, Title, URL, EAN, Binding;
    TCost Cost, MainCost;
    // The rates a price converted into another currency was converted at
    // ("taux BCE du 11/06/2018", "taux par défaut"); empty when the price
    // was not converted.
    QString MainCostRates;
    TDimensions PackageDimensions, MainPackageDimensions;
    QString ResponseGroup;
    QList<TAmazonPicture> Pictures;
    QList<TAmazonCreator> Creators;
    QList<TAmazonReview> Reviews;

    // Fills the item from an "Item" element.
    virtual void ParseItem(const TXmlNode &item, const TItemSettings &settings);

    const TAmazonPicture *FindPicture(const QString &name) const;
    TAmazonPicture &AddPicture(const QString &name);
    // Appended, or with afterSameRole right after the last creator of that
    // role (at the front when there is none).
    TAmazonCreator &AddCreator(const QString &role, bool afterSameRole);

    // "length" "x" "width" of the converted dimensions, empty unless both are there.
    QString DimensionsText() const;
    QString LengthUnitSymbol() const;
    QString WeightUnitSymbol() const;
    // The converted amount and the symbol of its currency ("12,34 €").
    QString MainCostText() const;

private:
    void parseAttributes(const TXmlNode &attributes, const TItemSettings &settings);
};

class TAmazonBook : public TAmazonItem
{
public:
    QString Author, ISBN, NumberOfPages, Publisher, PublishedYear, Cycle, Volume, ReceivedTitle;

    void ParseItem(const TXmlNode &item, const TItemSettings &settings) override;
};

// The helpers of the reading, apart for their tests.
namespace TAmazonText {
// An integer count of hundredths (or of whole units for a currency without a
// minor unit) written with the user's decimal separator: "1234" gives "12,34".
QString amountText(const QString &digits, int minorDigits);
// Splits a title into title, cycle and volume; false when no pattern matches.
bool splitTitle(const QString &received, QString &title, QString &cycle, QString &volume);
TLengthUnit lengthUnitOfWord(const QString &word);
TWeightUnit weightUnitOfWord(const QString &word);
QString lengthUnitWord(TLengthUnit unit);
QString weightUnitWord(TWeightUnit unit);
// The dimensions in the user's units.
TDimensions convertDimensions(const TDimensions &from, TLengthUnit length, TWeightUnit weight);
// A review's HTML as plain lines (CR LF between them).
QString cleanReview(const QString &html);
} // namespace TAmazonText
