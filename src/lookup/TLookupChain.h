#pragma once

#include "lookup/TLookupSource.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class TConfiguration;

// The sources of the lookup in the user's order (LookupSources).
namespace TLookupSources {
// "bnf", "openlibrary", "googlebooks", "catalogue".
QStringList knownNames();
QString defaultOrder();
// The names of a LookupSources text in order: unknown and repeated names
// dropped; the default order when none is left.
QStringList parse(const QString &text);
// The shown name of a source ("BnF", "Open Library", "Google Books", "Amazon").
QString titleOf(const QString &name);
// The catalogue needs its keys: without them it is left out of the order.
QStringList usable(const QStringList &names, bool catalogueKeys);
// The order text of names (for LookupSources).
QString join(const QStringList &names);
// The options' list: the entry at index moved up (delta -1) or down (+1);
// the same list when it cannot move.
QStringList moved(const QStringList &names, int index, int delta);
// The options' list: the sources of the order text first, in its order and
// on, then the other known sources, off; orderOf gives back the text of the
// sources on (empty when none is: the default order then applies).
struct Entry
{
    QString name;
    bool on = true;
    bool operator==(const Entry &) const = default;
};
QList<Entry> entries(const QString &text);
QString orderOf(const QList<Entry> &entries);
// One entry of the lookup dialog's source drop-down: a source, and for the
// catalogue one entry per locale (webService: the WebService value, else -1).
struct Choice
{
    QString name;
    int webService = -1;
    QString title;
    bool operator==(const Choice &) const = default;
};
// Every source in the order given, the catalogue as its seven locales.
QList<Choice> choices(const QStringList &names);
// A source of that name set up from the settings (keys from the keyring
// when needed), or nullptr for an unknown name.
TLookupSource *make(const QString &name, TConfiguration &config, QObject *parent);
} // namespace TLookupSources

// The sources in order behind one source: a code is tried in each until one
// finds the book, and errorText() then names, on lines of their own, those
// that failed; author and title, and details, go to the first source alone.
// The items are those of the source that answered (answeredBy()).
class TLookupChain final : public TLookupSource
{
    Q_OBJECT
public:
    // The sources, owned (their parent becomes the chain), and their names
    // (TLookupSources), in the same order.
    explicit TLookupChain(std::vector<TLookupSource *> sources, QStringList names, QObject *parent = nullptr);
    // The sources of the settings' order that can be used.
    static TLookupChain *fromSettings(TConfiguration &config, QObject *parent = nullptr);

    void LookupByCode(const QString &code, TIdType type, int page = 1) override;
    void SearchByAuthorTitle(const QString &author, const QString &title, int page = 1) override;
    void details(const QString &id) override;
    void cancel() override;
    bool isBusy() const override { return m_running; }
    void GetItems(QList<TAmazonBook> &list) const override;
    QString errorText() const override { return m_error; }
    int totalResults() const override;
    int totalPages() const override;

    // The title of the source whose answer is kept; empty when none.
    QString answeredBy() const;

private:
    void startAt(int index);
    void sourceFinished(int index, Status status);

    std::vector<TLookupSource *> m_sources;
    QStringList m_names;
    int m_current = -1;
    bool m_running = false;
    bool m_tryNext = false;
    QString m_code;
    TIdType m_type = TIdType::ISBN;
    int m_page = 1;
    QStringList m_failures;
    QString m_error;
};
