#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class TBookCollection;
class TConfiguration;
class TUserInteraction;

// One price code: for a publisher and one collection of it ("<Toutes>":
// every collection), the price that one or several size codes stand for.
struct TPriceCode
{
    static constexpr int NameLength = 50;   // publisher, collection
    static constexpr int TextLength = 255;  // size codes, price

    QString publisher;
    QString collection;
    QString sizes; // separated by "," or ";"
    QString price;

    bool operator==(const TPriceCode &) const = default;
    // The texts cut to their lengths.
    void fit();
    // "<Toutes>" in the interface language.
    static QString allCollections();
};

// The price codes of every database, in insertion order ("Tomary.prx").
class TPriceCodeCollection
{
public:
    TPriceCodeCollection(TConfiguration &config, TUserInteraction &ui);

    TConfiguration &configuration() const { return m_config; }
    TUserInteraction &interaction() const { return m_ui; }

    int count() const { return int(m_codes.size()); }
    bool isEmpty() const { return m_codes.isEmpty(); }
    const TPriceCode &at(int index) const { return m_codes.at(index); }
    const QList<TPriceCode> &codes() const { return m_codes; }
    void add(const TPriceCode &code)
    {
        m_codes.append(code);
        modified = true;
    }
    void clear()
    {
        m_codes.clear();
        modified = true;
    }

    // Empties this one and takes a copy of every code of the other.
    void CopyFrom(const TPriceCodeCollection &other)
    {
        if (m_codes != other.m_codes)
            modified = true;
        m_codes = other.m_codes;
    }

    // The codes differ from their file: set by every change, cleared when
    // they are read or written. The file is written at close only then, so a
    // damaged or unreadable file is kept as it is until the codes change.
    bool modified = false;
    // Removes every code of this publisher and collection (ignoring case).
    void DeleteCodes(const QString &publisher, const QString &collection);
    // Whether a code has this publisher and, when one is given, this
    // collection (ignoring case).
    bool HasCodes(const QString &publisher, const QString &collection = QString()) const;
    // The codes of this publisher and collection (ignoring case), in order.
    QList<TPriceCode> CodesOf(const QString &publisher, const QString &collection) const;

    // The price of a book's publisher, collection and size: a code of the
    // book's own collection wins over one for "<Toutes>", whatever their
    // order; among codes of the same kind, the first one. A book without
    // collection takes only "<Toutes>" codes.
    std::optional<QString> FindPrice(const QString &publisher, const QString &collection, const QString &size) const;

    // The book editor's proposal on leaving the publisher, collection, size
    // or format field: the price of the code, when the publisher and the
    // size are filled in and the cost is empty.
    std::optional<QString> ProposedCost(const QString &publisher, const QString &collection, const QString &size,
                                        const QString &cost) const
    {
        if (publisher.trimmed().isEmpty() || size.trimmed().isEmpty() || !cost.trimmed().isEmpty())
            return std::nullopt;
        return FindPrice(publisher.trimmed(), collection.trimmed(), size.trimmed());
    }

    // The look-up for many books: the codes by publisher and size, built
    // once; a look-up folds its key into a buffer kept from one book to the
    // next, so it makes no string of its own.
    class Index
    {
    public:
        explicit Index(const TPriceCodeCollection &codes);
        // The price, or nullptr when no code fits.
        const QString *find(QStringView publisher, QStringView collection, QStringView size) const;

    private:
        struct Entry
        {
            QString collection; // folded
            bool all;           // "<Toutes>"
            int code;
        };
        QHash<QString, QList<Entry>> m_entries; // publisher + '\x1f' + size, folded
        const TPriceCodeCollection &m_codes;
        mutable QString m_key;
        mutable QString m_collection;
    };

    // "Appliquer les codes de prix": after the question, the cost of every
    // book with a publisher and a size whose code gives another price. The
    // number of books changed (-1 when the user said No); the message shown.
    int ApplyTo(TBookCollection &books);

    enum class LoadStatus { Loaded, Damaged, Missing, Invalid };
    struct LoadReport
    {
        LoadStatus status = LoadStatus::Missing;
        double version = 0.0;
        int announced = 0;
        int added = 0;
        bool readError = false;
        bool truncated = false;
        int unannounced = 0;
        bool newerVersion = false;
    };
    // Appends the codes of the file (configuration's priceCodeFile() when empty).
    // Nothing happens when it does not exist.
    LoadReport LoadFile(const QString &path = QString());
    enum class SaveResult { Saved, Skipped, Failed, Cancelled };
    SaveResult SaveFile(const QString &path = QString());
    static constexpr double CurrentVersion = 1.0;

private:
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    QList<TPriceCode> m_codes;
};
