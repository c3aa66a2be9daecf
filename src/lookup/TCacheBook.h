#pragma once

#include "lookup/TAmazonItems.h"
#include "lookup/TLookupAuthors.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The detail fields of the lookup dialog, as texts.
struct TLookupFields
{
    QString title, cycle, volume, format, dimensions, weight, isbn, ean, year, publisher, pages, price, link,
        comment;
    bool operator==(const TLookupFields &) const = default;
};

// A book of the lookup dialog opened in detail: the item's fields and what
// the dialog keeps of it (downloaded pictures, the review shown, whether it
// is chosen and whether the user's edits were copied back into it).
class TCacheBook : public TAmazonBook
{
public:
    TCacheBook() = default;
    explicit TCacheBook(const TAmazonBook &item, const QString &source = QString());

    QString source;            // the catalogue it came from
    QStringList pictureFiles;  // downloaded, in display order
    int reviewIndex = 0;
    bool selected = false;
    bool edited = false;
    QString dimensionsText;    // as edited (empty: from the converted dimensions)
    bool titleJoined = false;  // the title as received is shown instead of the split one
    QList<TLookupAuthor> authors; // as edited (made from the creators until the book is edited)

    // The fields as displayed.
    TLookupFields fields() const;
    // Copies the dialog's fields and authors back and marks the book edited
    // (its authors and pictures are then no longer made again on display):
    // the comment replaces the content of the review shown or, without
    // review, becomes a new "Commentaire" one when not empty.
    void storeBack(const TLookupFields &fields, const QList<TLookupAuthor> &authors);

    // "Restituer/éclater le titre initial": enabled only for a split title;
    // switches between the split title and the one received (cycle and
    // volume emptied).
    bool canToggleTitle() const { return !ReceivedTitle.isEmpty(); }
    void toggleTitle();
    // The title box's hint ("Titre original : ..." for a split title).
    QString titleHint() const;

    // The review walk.
    bool hasPreviousReview() const { return reviewIndex > 0; }
    bool hasNextReview() const { return reviewIndex + 1 < Reviews.size(); }
    void previousReview();
    void nextReview();
    // The review's source as the comment label ("Commentaire" when none).
    QString commentLabel() const;

private:
    QString m_splitTitle, m_splitCycle, m_splitVolume; // kept while the title is joined
};

// The books opened in detail since the dialog was opened or the last
// search, keyed by their source and catalogue identifier.
class TLookupCache
{
public:
    TCacheBook *find(const QString &source, const QString &asin) const;
    // The book of that key, added from item when missing.
    TCacheBook &add(const TAmazonBook &item, const QString &source);
    void clear();
    int count() const { return int(m_order.size()); }

    TCacheBook *current() const { return m_current; }
    void setCurrent(TCacheBook *book) { m_current = book; }

    // Every book marked selected, in the order they were opened.
    QList<TCacheBook *> selectedBooks() const;
    // The selected flags of the listed results (source, identifiers in list
    // order) from the list's selection.
    void updateSelection(const QString &source, const QStringList &asins, const QList<bool> &selected);
    // Clears every selected flag (Ctrl-OK keeps the results).
    void clearSelection();

private:
    static QString key(const QString &source, const QString &asin);
    QHash<QString, TCacheBook *> m_byKey;
    std::vector<std::unique_ptr<TCacheBook>> m_order;
    TCacheBook *m_current = nullptr;
};
