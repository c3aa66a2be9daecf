#pragma once

#include "data/TPriceCode.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class TBookCollection;

// The price-code dialog without its window: a copy of the codes edited by
// publisher and collection, put back into the program's list on OK.
class TPriceCodeDraft
{
public:
    using Row = QPair<QString, QString>; // size codes, price

    TPriceCodeDraft(const TPriceCodeCollection &codes, const TBookCollection &books);

    const TPriceCodeCollection &codes() const { return m_draft; }

    // The publishers of the books and of the codes (and the ones added),
    // sorted, each once whatever its letter case.
    QStringList publishers() const;
    // The collections of that publisher in the books and the codes (and the
    // ones added), sorted, each once, "<Toutes>" first.
    QStringList collections(const QString &publisher) const;
    // A name typed by the user: nothing when it is blank. The name kept.
    QString addPublisher(const QString &name);
    QString addCollection(const QString &publisher, const QString &name);
    // Shown in green: codes exist for it.
    bool hasCodes(const QString &publisher, const QString &collection = QString()) const;

    // The grid of a publisher and collection: one row per code, in order.
    QList<Row> rows(const QString &publisher, const QString &collection) const;
    // The grid stored: the codes of the publisher and collection replaced by
    // one code per row whose size cell is not blank.
    void store(const QString &publisher, const QString &collection, const QList<Row> &rows);
    // "Effacer tous les codes affichés" / "Effacer tout".
    void deleteShown(const QString &publisher, const QString &collection);
    void deleteAll();

    // OK: the program's list takes the draft.
    void acceptInto(TPriceCodeCollection &codes) const { codes.CopyFrom(m_draft); }

private:
    TPriceCodeCollection m_draft;
    QStringList m_bookPublishers;
    QList<QPair<QString, QString>> m_bookCollections; // publisher, collection
    QStringList m_addedPublishers;
    QList<QPair<QString, QString>> m_addedCollections;
};
