/*
 * Tests the price code collection, where each code ties a publisher, a collection or "<Toutes>", a
 * list of sizes and a price. FindPrice and an Index built from the same codes must answer the same
 * on every row. ApplyTo writes matching prices into books after a scripted confirmation and
 * returns how many it changed. The Tomary.prx file is saved, reloaded and kept as an ".old" copy,
 * and damaged or foreign files are written by hand through TLineScrambler to check the load
 * statuses and messages.
 */
#include "core/TConfiguration.h"
#include "core/TLineScrambler.h"
#include "data/TCollections.h"
#include "data/TPriceCode.h"
#include "support/TCollectionsFixture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

// The price codes: the look-up (one by one and for many books alike), the
// bulk application to the books, and the "Tomary.prx" file.
class TstPriceCodes : public QObject, public TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { openCollections(); }
    void cleanup() { closeCollections(); }

    void findPrice_data();
    void findPrice();
    void deleteAndHasCodes();
    void proposedCost_data();
    void proposedCost();
    void applyToBooks();
    void applyAnsweredNo();
    void fileRoundTripWithOldCopy();
    void damagedFileToldAndCodesBeforeKept();
    void invalidAndMissingFiles();

private:
    // Builds a collection over the fixture's configuration and interaction, with the codes added
    // in the order given; the look-up rows depend on that order.
    TPriceCodeCollection codes(const QList<TPriceCode> &list)
    {
        TPriceCodeCollection c(*m_config, m_ui);
        for (const TPriceCode &code : list)
            c.add(code);
        return c;
    }
    QString file() const { return QDir(m_dir->path()).filePath(u"Tomary.prx"_s); }
    void writeScrambled(const QList<QByteArray> &lines);
};

// The rows fix the matching rules. Publisher and collection ignore case, and sizes split on ';' or
// ',' and match whole pieces ignoring case ("F" is not "F1"). A "<Toutes>" code also serves a book
// with no collection, while a code for one collection serves only that collection and wins over
// "<Toutes>" whichever is listed first. Of two "<Toutes>" codes, the first wins.
void TstPriceCodes::findPrice_data()
{
    QTest::addColumn<QList<TPriceCode>>("list");
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<QString>("collection");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("price"); // "-": none
    const TPriceCode folioAll{u"Folio"_s, u"<Toutes>"_s, u"F1;F2"_s, u"5.50"_s};
    const TPriceCode folioPolicier{u"Folio"_s, u"Policier"_s, u"F2,F3"_s, u"7.10"_s};
    const TPriceCode pocket{u"Pocket"_s, u"<Toutes>"_s, u"P1"_s, u"4.00"_s};
    QTest::newRow("all collections, any collection") << QList{folioAll} << u"folio"_s << u"Roman"_s << u"f2"_s
                                                     << u"5.50"_s;
    QTest::newRow("all collections, no collection") << QList{folioAll} << u"Folio"_s << QString() << u"F1"_s
                                                    << u"5.50"_s;
    QTest::newRow("one collection only") << QList{folioPolicier} << u"Folio"_s << u"Roman"_s << u"F3"_s << u"-"_s;
    QTest::newRow("one collection, book without") << QList{folioPolicier} << u"Folio"_s << QString() << u"F3"_s
                                                  << u"-"_s;
    QTest::newRow("one collection, its book") << QList{folioPolicier} << u"FOLIO"_s << u"policier"_s << u"F3"_s
                                              << u"7.10"_s;
    QTest::newRow("own collection wins, listed after") << QList{folioAll, folioPolicier} << u"Folio"_s
                                                       << u"Policier"_s << u"F2"_s << u"7.10"_s;
    QTest::newRow("own collection wins, listed before") << QList{folioPolicier, folioAll} << u"Folio"_s
                                                        << u"Policier"_s << u"F2"_s << u"7.10"_s;
    QTest::newRow("other publisher") << QList{folioAll, pocket} << u"Pocket"_s << u"Roman"_s << u"F1"_s << u"-"_s;
    QTest::newRow("size piece not a part") << QList{folioAll} << u"Folio"_s << QString() << u"F"_s << u"-"_s;
    QTest::newRow("first of two all-collections codes")
        << QList{folioAll, TPriceCode{u"Folio"_s, u"<Toutes>"_s, u"F1"_s, u"9.99"_s}} << u"Folio"_s << QString()
        << u"F1"_s << u"5.50"_s;
}

void TstPriceCodes::findPrice()
{
    QFETCH(QList<TPriceCode>, list);
    QFETCH(QString, publisher);
    QFETCH(QString, collection);
    QFETCH(QString, size);
    QFETCH(QString, price);
    const TPriceCodeCollection c = codes(list);
    // The "-" row value becomes no price.
    const std::optional<QString> expected = price == u"-"_s ? std::nullopt : std::optional<QString>(price);
    QCOMPARE(c.FindPrice(publisher, collection, size), expected);
    // The look-up for many books answers the same.
    const TPriceCodeCollection::Index index(c);
    const QString *found = index.find(publisher, collection, size);
    QCOMPARE(found ? std::optional<QString>(*found) : std::nullopt, expected);
}

// HasCodes accepts a publisher alone or a publisher and a collection, ignoring case. DeleteCodes
// removes the codes of that pair in both spellings and sets modified, and CopyFrom gives equal
// codes.
void TstPriceCodes::deleteAndHasCodes()
{
    TPriceCodeCollection c = codes({{u"Folio"_s, u"<Toutes>"_s, u"F1"_s, u"5"_s},
                                    {u"Folio"_s, u"Policier"_s, u"F2"_s, u"6"_s},
                                    {u"folio"_s, u"policier"_s, u"F3"_s, u"7"_s}});
    QVERIFY(c.HasCodes(u"FOLIO"_s));
    QVERIFY(c.HasCodes(u"Folio"_s, u"POLICIER"_s));
    QVERIFY(!c.HasCodes(u"Folio"_s, u"Roman"_s));
    // Cleared so the next check shows that DeleteCodes set it.
    c.modified = false;
    c.DeleteCodes(u"Folio"_s, u"Policier"_s);
    QVERIFY(c.modified);
    QCOMPARE(c.count(), 1);
    QCOMPARE(c.at(0).sizes, u"F1"_s);
    TPriceCodeCollection copy(*m_config, m_ui);
    copy.CopyFrom(c);
    QCOMPARE(copy.codes(), c.codes());
}

// A price is proposed only when no cost is typed and both publisher and size are given.
// Surrounding blanks are trimmed, and a blank cost counts as none.
void TstPriceCodes::proposedCost_data()
{
    QTest::addColumn<QString>("publisher");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<QString>("proposed"); // "-": none
    QTest::newRow("proposed") << u"Folio"_s << u"F1"_s << QString() << u"5.50"_s;
    QTest::newRow("cost typed") << u"Folio"_s << u"F1"_s << u"3"_s << u"-"_s;
    QTest::newRow("no size") << u"Folio"_s << QString() << QString() << u"-"_s;
    QTest::newRow("no publisher") << QString() << u"F1"_s << QString() << u"-"_s;
    QTest::newRow("blanks around") << u" Folio "_s << u" F1"_s << u" "_s << u"5.50"_s;
}

void TstPriceCodes::proposedCost()
{
    QFETCH(QString, publisher);
    QFETCH(QString, size);
    QFETCH(QString, cost);
    QFETCH(QString, proposed);
    const TPriceCodeCollection c = codes({{u"Folio"_s, u"<Toutes>"_s, u"F1"_s, u"5.50"_s}});
    const std::optional<QString> expected = proposed == u"-"_s ? std::nullopt : std::optional<QString>(proposed);
    // The collection "Roman" is served by the "<Toutes>" code.
    QCOMPARE(c.ProposedCost(publisher, u"Roman"_s, size, cost), expected);
}

void TstPriceCodes::applyToBooks()
{
    // For the second book the "Policier" code wins over "<Toutes>", and its nine-character price
    // is stored cut to six.
    TPriceCodeCollection c = codes({{u"Folio"_s, u"<Toutes>"_s, u"F1;F2"_s, u"5.50"_s},
                                    {u"Folio"_s, u"Policier"_s, u"F2"_s, u"123456789"_s}});
    const struct
    {
        QString publisher, collection, size, cost, after;
    } books[] = {
        {u"Folio"_s, QString(), u"f2"_s, QString(), u"5.50"_s},           // changed
        {u"Folio"_s, u"Policier"_s, u"F2"_s, u"1"_s, u"123456"_s},       // changed, cut to 6
        {u"Folio"_s, u"Roman"_s, u"F1"_s, u"5.50"_s, u"5.50"_s},         // already that price
        {u"Folio"_s, u"Roman"_s, QString(), u"2"_s, u"2"_s},             // no size
        {QString(), u"Roman"_s, u"F1"_s, u"3"_s, u"3"_s},                // no publisher
        {u"Pocket"_s, QString(), u"F1"_s, u"4"_s, u"4"_s},               // no code
    };
    for (const auto &b : books) {
        TBook *book = m_c->books().addNew();
        book->SetPublisher(b.publisher);
        book->SetCollection(b.collection);
        book->SetSize(b.size);
        book->SetCost(b.cost);
    }
    // Cleared so the check after ApplyTo shows the change it made.
    m_c->books().setModified(false);
    m_ui.expect(u"Etes-vous sûr de vouloir remplacer le prix"_s, TUserInteraction::Answer::Yes);
    // Two books change, the first (its size in another case) and the second; the third already had
    // that price.
    QCOMPARE(c.ApplyTo(m_c->books()), 2);
    QCOMPARE(m_ui.messages, QStringList{u"I:2 prix ont été mis à jour dans la base de livre courante"_s});
    QVERIFY(m_c->books().isModified());
    for (int i = 0; i < m_c->books().count(); ++i)
        QCOMPARE(m_c->books().at(i)->Cost(), books[i].after);
    // Again: nothing left to change, the cut price included.
    m_ui.expect(u"Etes-vous sûr"_s, TUserInteraction::Answer::Yes);
    QCOMPARE(c.ApplyTo(m_c->books()), 0);
    QCOMPARE(m_ui.messages.last(), u"I:Aucun prix n'a été mis à jour dans la base de livre courante"_s);
}

// Answering No makes ApplyTo return -1 and change nothing: no cost, no message, and the books stay
// unmodified.
void TstPriceCodes::applyAnsweredNo()
{
    TPriceCodeCollection c = codes({{u"Folio"_s, u"<Toutes>"_s, u"F1"_s, u"5.50"_s}});
    TBook *book = m_c->books().addNew();
    book->SetPublisher(u"Folio"_s);
    book->SetSize(u"F1"_s);
    m_c->books().setModified(false);
    m_ui.expect(u"Etes-vous sûr"_s, TUserInteraction::Answer::No);
    QCOMPARE(c.ApplyTo(m_c->books()), -1);
    QVERIFY(book->Cost().isEmpty());
    QVERIFY(m_ui.messages.isEmpty());
    QVERIFY(!m_c->books().isModified());
}

void TstPriceCodes::fileRoundTripWithOldCopy()
{
    m_config->BackupDatabases = true;
    // A comma decimal, a euro sign, accents and guillemets check that the file keeps such text
    // exactly.
    TPriceCodeCollection c = codes({{u"Folio"_s, u"<Toutes>"_s, u"F1;F2"_s, u"5,50 €"_s},
                                    {u"Éditions « Œuvre »"_s, u"Policier"_s, u"A,B,C"_s, u"12"_s}});
    QCOMPARE(c.SaveFile(file()), TPriceCodeCollection::SaveResult::Saved);
    // Saving clears modified.
    QVERIFY(!c.modified);
    TPriceCodeCollection read(*m_config, m_ui);
    QCOMPARE(read.LoadFile(file()).status, TPriceCodeCollection::LoadStatus::Loaded);
    QCOMPARE(read.codes(), c.codes());
    // No file existed before the first save, so there is no ".old" copy yet.
    QVERIFY(!QFile::exists(file() + u".old"_s));
    // The second save keeps the first file as its ".old" copy.
    QFile before(file());
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray first = before.readAll();
    before.close();
    c.add({u"Pocket"_s, u"<Toutes>"_s, u"P1"_s, u"4"_s});
    QCOMPARE(c.SaveFile(file()), TPriceCodeCollection::SaveResult::Saved);
    QFile old(file() + u".old"_s);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), first);
}

// Writes a price file by hand, each line scrambled and ended with CR LF.
void TstPriceCodes::writeScrambled(const QList<QByteArray> &lines)
{
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    for (const QByteArray &line : lines)
        f.write(TLineScrambler::scramble(line) + "\r\n");
}

// A header and a count of three, then one complete code, then lines that do not form a code.
// Loading keeps the complete code, reports Damaged with a single message and leaves modified
// false.
void TstPriceCodes::damagedFileToldAndCodesBeforeKept()
{
    writeScrambled({"TOMARY for Windows - Format de fichier 1.0", "3", "\xe8" "Folio", "<Toutes>", "F1", "5",
                    "pas un début", "x", "y", "z"});
    TPriceCodeCollection c(*m_config, m_ui);
    const auto report = c.LoadFile(file());
    QCOMPARE(report.status, TPriceCodeCollection::LoadStatus::Damaged);
    QCOMPARE(c.count(), 1);
    QCOMPARE(c.at(0).publisher, u"Folio"_s);
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY2(m_ui.messages.first().contains(u"est corrompu (code de prix no 1)"_s), qPrintable(m_ui.messages.first()));
    // Unchanged codes are not written back over the damaged file.
    QVERIFY(!c.modified);
}

// A missing file gives Missing with no message; a file whose first line is not the expected header
// gives Invalid and one message.
void TstPriceCodes::invalidAndMissingFiles()
{
    TPriceCodeCollection c(*m_config, m_ui);
    QCOMPARE(c.LoadFile(file()).status, TPriceCodeCollection::LoadStatus::Missing);
    QVERIFY(m_ui.messages.isEmpty());
    writeScrambled({"Autre chose", "0"});
    QCOMPARE(c.LoadFile(file()).status, TPriceCodeCollection::LoadStatus::Invalid);
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY(m_ui.messages.first().contains(u"n'est pas un fichier de codes de prix valide"_s));
}

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TstPriceCodes)
#include "tst_pricecodes.moc"
