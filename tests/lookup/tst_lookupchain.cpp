#include "lookup/TLookupChain.h"
#include "support/TTestText.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The sources in the user's order: which are used, and a code tried in
// each until one finds the book.
class TestLookupChain : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parseOrder_data();
    void parseOrder();
    void catalogueNeedsItsKeys();
    void optionsListMoves_data();
    void optionsListMoves();
    void optionsListEntries_data();
    void optionsListEntries();
    void optionsListOrderOf();
    void dropDownListsEverySourceAndLocale();
    void codeTriesEachInOrder_data();
    void codeTriesEachInOrder();
    void searchGoesToTheFirstAndDetailsToTheirSource();
    void cancelStopsTheChain();
};

namespace {

// A source answering each call with a set outcome, after the call returns.
class TFixedSource final : public TLookupSource
{
public:
    TFixedSource(Status outcome, QString title)
        : m_outcome(outcome)
        , m_title(std::move(title))
    {
    }
    void LookupByCode(const QString &code, TIdType, int) override { answer(u"code:"_s + code); }
    void SearchByAuthorTitle(const QString &author, const QString &title, int) override
    {
        answer(u"search:"_s + author + u'/' + title);
    }
    void details(const QString &id) override { answer(u"details:"_s + id); }
    void cancel() override
    {
        if (!m_busy)
            return;
        m_busy = false;
        Q_EMIT finished(Status::Cancelled);
    }
    bool isBusy() const override { return m_busy; }
    void GetItems(QList<TAmazonBook> &list) const override
    {
        list.clear();
        if (m_outcome == Status::Found) {
            TAmazonBook b;
            b.Title = m_title;
            list.append(b);
        }
    }
    QString errorText() const override { return m_outcome == Status::Failed ? u"hors service"_s : QString(); }
    int totalResults() const override { return m_outcome == Status::Found ? 1 : 0; }
    int totalPages() const override { return m_outcome == Status::Found ? 1 : 0; }

    QStringList calls;
    bool hold = false; // stays busy until cancelled

private:
    void answer(const QString &call)
    {
        calls.append(call);
        m_busy = true;
        if (hold)
            return;
        QTimer::singleShot(0, this, [this] {
            if (!m_busy)
                return;
            m_busy = false;
            Q_EMIT finished(m_outcome);
        });
    }

    Status m_outcome;
    QString m_title;
    bool m_busy = false;
};

} // namespace

void TestLookupChain::parseOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    const QStringList all{s("bnf"), s("openlibrary"), s("googlebooks"), s("catalogue")};
    QTest::newRow("default") << TLookupSources::defaultOrder() << all;
    QTest::newRow("empty: the default") << QString() << all;
    QTest::newRow("only unknown: the default") << s("amazon, worldcat") << all;
    QTest::newRow("order kept, case and spaces") << s(" GoogleBooks , bnf") << QStringList{s("googlebooks"), s("bnf")};
    QTest::newRow("repeated and unknown dropped")
        << s("openlibrary,x,openlibrary,catalogue") << QStringList{s("openlibrary"), s("catalogue")};
}

void TestLookupChain::parseOrder()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QCOMPARE(TLookupSources::parse(text), names);
}

void TestLookupChain::catalogueNeedsItsKeys()
{
    const QStringList all = TLookupSources::parse(QString());
    QCOMPARE(TLookupSources::usable(all, false), (QStringList{s("bnf"), s("openlibrary"), s("googlebooks")}));
    QCOMPARE(TLookupSources::usable(all, true), all);
}

void TestLookupChain::optionsListMoves_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QString>("order");
    QTest::newRow("up") << 1 << -1 << s("openlibrary,bnf,googlebooks,catalogue");
    QTest::newRow("down") << 2 << 1 << s("bnf,openlibrary,catalogue,googlebooks");
    QTest::newRow("first cannot go up") << 0 << -1 << TLookupSources::defaultOrder();
    QTest::newRow("last cannot go down") << 3 << 1 << TLookupSources::defaultOrder();
    QTest::newRow("no entry") << -1 << 1 << TLookupSources::defaultOrder();
}

void TestLookupChain::optionsListMoves()
{
    QFETCH(int, index);
    QFETCH(int, delta);
    QFETCH(QString, order);
    const QStringList names = TLookupSources::parse(TLookupSources::defaultOrder());
    QCOMPARE(TLookupSources::join(TLookupSources::moved(names, index, delta)), order);
}

void TestLookupChain::optionsListEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // the entries, "-" before those off
    QTest::addColumn<QString>("order"); // orderOf the entries as shown
    QTest::newRow("default: all on") << TLookupSources::defaultOrder() << s("bnf openlibrary googlebooks catalogue")
                                     << TLookupSources::defaultOrder();
    QTest::newRow("two on, the others after them, off")
        << s("googlebooks,bnf") << s("googlebooks bnf -openlibrary -catalogue") << s("googlebooks,bnf");
    QTest::newRow("nothing readable: the default") << s("x") << s("bnf openlibrary googlebooks catalogue")
                                                   << TLookupSources::defaultOrder();
}

void TestLookupChain::optionsListEntries()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, order);
    const QList<TLookupSources::Entry> entries = TLookupSources::entries(text);
    QStringList words;
    for (const TLookupSources::Entry &e : entries)
        words << (e.on ? QString() : s("-")) + e.name;
    QCOMPARE(words.join(u' '), shown);
    QCOMPARE(TLookupSources::orderOf(entries), order);
}

void TestLookupChain::optionsListOrderOf()
{
    // Off entries and repeats leave the text; none on leaves it empty.
    using E = TLookupSources::Entry;
    QCOMPARE(TLookupSources::orderOf({E{s("catalogue"), true}, E{s("bnf"), false}, E{s("catalogue"), true},
                                      E{s("openlibrary"), true}}),
             s("catalogue,openlibrary"));
    QCOMPARE(TLookupSources::orderOf({E{s("bnf"), false}}), QString());
}

void TestLookupChain::dropDownListsEverySourceAndLocale()
{
    const auto choices = TLookupSources::choices({s("googlebooks"), s("catalogue"), s("bnf")});
    QCOMPARE(choices.size(), 9);
    QCOMPARE(choices.first(), (TLookupSources::Choice{s("googlebooks"), -1, s("Google Books")}));
    QCOMPARE(choices.at(1), (TLookupSources::Choice{s("catalogue"), 0, s("Amazon.fr")}));
    QCOMPARE(choices.at(7), (TLookupSources::Choice{s("catalogue"), 6, s("Amazon.es")}));
    QCOMPARE(choices.last(), (TLookupSources::Choice{s("bnf"), -1, s("BnF")}));
}

void TestLookupChain::codeTriesEachInOrder_data()
{
    using S = TLookupSource::Status;
    QTest::addColumn<QList<int>>("outcomes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("asked"); // sources asked
    QTest::addColumn<QString>("answeredBy");
    QTest::addColumn<QString>("error");
    QTest::newRow("the first finds") << QList<int>{int(S::Found), int(S::Found)} << int(S::Found) << 1 << s("BnF")
                                     << QString();
    QTest::newRow("nothing, failed, then found")
        << QList<int>{int(S::NothingFound), int(S::Failed), int(S::Found)} << int(S::Found) << 3
        << s("Google Books") << s("Ces sources n'ont pas pu répondre :\nOpen Library : hors service");
    QTest::newRow("none finds") << QList<int>{int(S::NothingFound), int(S::NothingFound)} << int(S::NothingFound) << 2
                                << QString() << QString();
    QTest::newRow("some failed, none found")
        << QList<int>{int(S::Failed), int(S::NothingFound)} << int(S::NothingFound) << 2 << QString()
        << s("Ces sources n'ont pas pu répondre :\nBnF : hors service");
    QTest::newRow("all failed") << QList<int>{int(S::Failed), int(S::Failed)} << int(S::Failed) << 2 << QString()
                                << s("Ces sources n'ont pas pu répondre :\nBnF : hors service\nOpen Library : hors service");
}

void TestLookupChain::codeTriesEachInOrder()
{
    QFETCH(QList<int>, outcomes);
    QFETCH(int, status);
    QFETCH(int, asked);
    QFETCH(QString, answeredBy);
    QFETCH(QString, error);
    const QStringList names{s("bnf"), s("openlibrary"), s("googlebooks")};
    std::vector<TLookupSource *> sources;
    QList<TFixedSource *> fixed;
    for (qsizetype i = 0; i < outcomes.size(); ++i) {
        auto *f = new TFixedSource(TLookupSource::Status(outcomes.at(i)), names.at(i));
        fixed.append(f);
        sources.push_back(f);
    }
    TLookupChain chain(std::move(sources), names.mid(0, outcomes.size()));
    QSignalSpy spy(&chain, &TLookupSource::finished);
    chain.LookupByCode(s("0439784549"), TIdType::ISBN);
    QCOMPARE(spy.count(), 0);
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).value<TLookupSource::Status>(), TLookupSource::Status(status));
    int calls = 0;
    for (const TFixedSource *f : std::as_const(fixed))
        calls += int(f->calls.size());
    QCOMPARE(calls, asked);
    QCOMPARE(chain.answeredBy(), answeredBy);
    QCOMPARE(chain.errorText(), error);
    QList<TAmazonBook> items;
    chain.GetItems(items);
    QCOMPARE(items.size(), status == int(TLookupSource::Status::Found) ? 1 : 0);
}

void TestLookupChain::searchGoesToTheFirstAndDetailsToTheirSource()
{
    auto *bnf = new TFixedSource(TLookupSource::Status::NothingFound, s("bnf"));
    auto *google = new TFixedSource(TLookupSource::Status::Found, s("google"));
    TLookupChain chain({bnf, google}, {s("bnf"), s("googlebooks")});
    QSignalSpy spy(&chain, &TLookupSource::finished);
    chain.SearchByAuthorTitle(s("Rowling"), s("Harry Potter"), 1);
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.takeFirst().at(0).value<TLookupSource::Status>(), TLookupSource::Status::NothingFound);
    QCOMPARE(bnf->calls, QStringList{s("search:Rowling/Harry Potter")});
    QVERIFY(google->calls.isEmpty());
    chain.details(s("googlebooks:R7YsowJI9-IC"));
    QVERIFY(spy.wait(5000));
    QCOMPARE(google->calls, QStringList{s("details:googlebooks:R7YsowJI9-IC")});
    QCOMPARE(chain.answeredBy(), s("Google Books"));
}

void TestLookupChain::cancelStopsTheChain()
{
    auto *bnf = new TFixedSource(TLookupSource::Status::NothingFound, s("bnf"));
    auto *google = new TFixedSource(TLookupSource::Status::Found, s("google"));
    bnf->hold = true;
    TLookupChain chain({bnf, google}, {s("bnf"), s("googlebooks")});
    QSignalSpy spy(&chain, &TLookupSource::finished);
    chain.LookupByCode(s("0439784549"), TIdType::ISBN);
    QVERIFY(chain.isBusy());
    chain.cancel();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).value<TLookupSource::Status>(), TLookupSource::Status::Cancelled);
    QVERIFY(!bnf->isBusy());
    // Nothing more may follow: the zero-delay answers pending are delivered.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QVERIFY(google->calls.isEmpty());
}

QTEST_GUILESS_MAIN(TestLookupChain)
#include "tst_lookupchain.moc"
