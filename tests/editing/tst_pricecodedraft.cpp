/*
 * Exercises TPriceCodeDraft, the working copy of a TPriceCodeCollection that a price-code dialog
 * edits alongside the books. init fills the fixture's books with publisher and collection pairs
 * and adds three codes. Each test then builds a draft from both, reads or edits it, and only
 * acceptInto writes the draft back into m_codes. openCollections in init and closeCollections in
 * cleanup bracket every test function.
 */
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "editing/TPriceCodeDraft.h"
#include "support/TCollectionsFixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The price-code dialog's rules: the publishers and collections offered, the
// grid of one pair stored into the draft, and OK.
class TstPriceCodeDraft : public QObject, public TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeCollections(); }
    void publishersAndCollections();
    void storedRows_data();
    void storedRows();
    void okCopiesCancelDrops();

private:
    // Rebuilt in init for every test, so one test's stores and deletes never reach the next.
    std::unique_ptr<TPriceCodeCollection> m_codes;
};

void TstPriceCodeDraft::init()
{
    openCollections();
    m_codes = std::make_unique<TPriceCodeCollection>(*m_config, m_ui);
    // "Folio" and "folio" differ only in case, and two books each lack a collection or a
    // publisher; the publisher list merges the case pair and leaves the empty publisher out.
    for (const auto &[publisher, collection] :
         QList<QPair<QString, QString>>{{u"Folio"_s, u"Policier"_s}, {u"folio"_s, u"Classique"_s},
                                        {u"Pocket"_s, QString()}, {QString(), u"Orpheline"_s}}) {
        TBook *b = m_c->books().addNew();
        b->SetPublisher(publisher);
        b->SetCollection(collection);
    }
    // Order counts: storedRows expects the untouched codes in list order, F1 then J1, before any
    // stored rows.
    m_codes->add({u"Folio"_s, u"<Toutes>"_s, u"F1"_s, u"5"_s});
    m_codes->add({u"J'ai lu"_s, u"SF"_s, u"J1"_s, u"6"_s});
    m_codes->add({u"Folio"_s, u"Policier"_s, u"F2"_s, u"7"_s});
}

void TstPriceCodeDraft::publishersAndCollections()
{
    TPriceCodeDraft draft(*m_codes, m_c->books());
    QCOMPARE(draft.publishers(), (QStringList{u"Folio"_s, u"J'ai lu"_s, u"Pocket"_s}));
    // The publisher is matched ignoring case, so "FOLIO" gathers the collections of both spellings
    // and of its codes, with "<Toutes>" first.
    QCOMPARE(draft.collections(u"FOLIO"_s), (QStringList{u"<Toutes>"_s, u"Classique"_s, u"Policier"_s}));
    QCOMPARE(draft.collections(u"Pocket"_s), QStringList{u"<Toutes>"_s});
    QVERIFY(draft.hasCodes(u"folio"_s));
    QVERIFY(draft.hasCodes(u"Folio"_s, u"policier"_s));
    // Folio has books in Classique and a "<Toutes>" code, yet no code names that exact pair.
    QVERIFY(!draft.hasCodes(u"Folio"_s, u"Classique"_s));
    // Names are trimmed, and an all-blank one gives an empty result.
    QVERIFY(draft.addPublisher(u"   "_s).isEmpty());
    QCOMPARE(draft.addPublisher(u"  Points "_s), u"Points"_s);
    QCOMPARE(draft.addCollection(u"Points"_s, u"Seuil"_s), u"Seuil"_s);
    QCOMPARE(draft.publishers(), (QStringList{u"Folio"_s, u"J'ai lu"_s, u"Pocket"_s, u"Points"_s}));
    QCOMPARE(draft.collections(u"Points"_s), (QStringList{u"<Toutes>"_s, u"Seuil"_s}));
}

void TstPriceCodeDraft::storedRows_data()
{
    QTest::addColumn<QList<TPriceCodeDraft::Row>>("rows");
    QTest::addColumn<QStringList>("sizesAfter"); // every code's sizes, in list order
    // The old F2 code leaves its place, and the new rows are appended after F1 and J1.
    QTest::newRow("replaced, appended at the end")
        << QList<TPriceCodeDraft::Row>{{u"F3"_s, u"8"_s}, {u"F4;F5"_s, u"9"_s}}
        << QStringList{u"F1"_s, u"J1"_s, u"F3"_s, u"F4;F5"_s};
    // Rows with blank sizes are dropped even when they have a price; a missing price alone keeps
    // the row.
    QTest::newRow("blank sizes left out") << QList<TPriceCodeDraft::Row>{{u"  "_s, u"8"_s}, {u"F6"_s, QString()}}
                                          << QStringList{u"F1"_s, u"J1"_s, u"F6"_s};
    QTest::newRow("one blank row deletes") << QList<TPriceCodeDraft::Row>{{QString(), QString()}}
                                           << QStringList{u"F1"_s, u"J1"_s};
}

void TstPriceCodeDraft::storedRows()
{
    QFETCH(QList<TPriceCodeDraft::Row>, rows);
    QFETCH(QStringList, sizesAfter);
    TPriceCodeDraft draft(*m_codes, m_c->books());
    QCOMPARE(draft.rows(u"Folio"_s, u"Policier"_s), (QList<TPriceCodeDraft::Row>{{u"F2"_s, u"7"_s}}));
    // The lower-case "policier" still replaces the Folio/Policier code.
    draft.store(u"Folio"_s, u"policier"_s, rows);
    QStringList sizes;
    for (const TPriceCode &c : draft.codes().codes())
        sizes << c.sizes;
    QCOMPARE(sizes, sizesAfter);
}

void TstPriceCodeDraft::okCopiesCancelDrops()
{
    TPriceCodeDraft draft(*m_codes, m_c->books());
    // 300 characters of price, cut to TPriceCode::TextLength once accepted.
    draft.store(u"Pocket"_s, u"<Toutes>"_s, {{u"P1"_s, QString(300, u'9')}});
    draft.deleteShown(u"Folio"_s, u"<Toutes>"_s);
    QCOMPARE(m_codes->count(), 3); // a draft until OK
    m_codes->modified = false;
    draft.acceptInto(*m_codes);
    QVERIFY(m_codes->modified);
    // Deleting F1 and adding P1 leaves J1, F2, P1, so the new code sits at index 2.
    QCOMPARE(m_codes->count(), 3);
    QCOMPARE(m_codes->at(2).publisher, u"Pocket"_s);
    QCOMPARE(m_codes->at(2).price.size(), TPriceCode::TextLength);
    // Only the draft is emptied here.
    draft.deleteAll();
    QVERIFY(draft.codes().isEmpty());
}

QTEST_GUILESS_MAIN(TstPriceCodeDraft)
#include "tst_pricecodedraft.moc"
