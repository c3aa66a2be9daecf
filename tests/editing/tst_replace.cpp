/*
 * Exercises TReplace, which finds a text in one field or in every field of the books or the
 * authors and writes the replacement. replaceIn checks the match on a single value. run walks the
 * records and, when confirm is on, asks through the fixture's scripted m_ui: expect queues an
 * answer, and questions and messages record what was asked and told. Every run reports its count
 * in a closing "I:" message. lastRun keeps what a run wrote, so undo and canUndo can put it back
 * until the next save.
 */
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "editing/TReplace.h"
#include "support/TCollectionsFixture.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;
using Answer = TUserInteraction::Answer;

namespace {

// A request run without asking (no question per value).
TReplace::Request quietRequest(int field, const QString &search, const QString &replacement)
{
    TReplace::Request request;
    request.field = field;
    request.search = search;
    request.replacement = replacement;
    // With confirm off nothing is asked, so callers queue no answers; the other options keep their
    // defaults, and the whole-value count of 2 in writtenThroughSetters shows the default match is
    // not partial.
    request.confirm = false;
    return request;
}

} // namespace

// Replacing a text in the books or the authors: the match on one value, the
// walk with its questions, and what follows the written values.
class TstReplace : public QObject, public TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { closeCollections(); }
    void fieldTables();
    void replaceIn_data();
    void replaceIn();
    void run_data();
    void run();
    void questionAndCount();
    void writtenThroughSetters();
    void authorRenameFollowsBooks();
    void bookAuthorsCreatedWhenAutomatic_data();
    void bookAuthorsCreatedWhenAutomatic();
    void previewListsEachValueAndChangesNothing();
    void undoPutsBackWhatStillHoldsTheRunsValue();
    void undoEndsAtTheNextSave();
    void undoRenamesAuthorsBack();
    void undoPutsBackEachKindOfValue_data();
    void undoPutsBackEachKindOfValue();
    void undoFindsTheBookItChanged();

private:
    // Last names joined by "|", title and comment of a book.
    static QString summary(const TBook &book);
    QStringList summaries() const;
};

void TstReplace::init()
{
    openCollections();
    // The first book holds Dupont Jean and "Dupont" and "dupont" in its comment; the second is
    // titled "Dupont" with authors Dupontel and Dupont; the third holds no Dupont, so whole,
    // partial and case-sensitive matches give different counts.
    TBook *b = m_c->books().addNew();
    b->AppendAuthor(u"Dupont"_s, u"Jean"_s, QString(), u"Auteur"_s);
    b->SetTitle(u"Le Petit Prince"_s);
    b->SetComments(u"Dupont et dupont"_s);
    b = m_c->books().addNew();
    b->AppendAuthor(u"Dupontel"_s, QString(), QString(), u"Auteur"_s);
    b->AppendAuthor(u"Dupont"_s, QString(), QString(), u"Auteur"_s);
    b->SetTitle(u"Dupont"_s);
    b = m_c->books().addNew();
    b->AppendAuthor(u"Martin"_s, QString(), QString(), QString());
    b->SetTitle(u"Petit"_s);
    b->SetComments(u"rien"_s);
    // Cleared so each test can tell whether the replace itself marked the books modified.
    m_c->books().setModified(false);
}

QString TstReplace::summary(const TBook &book)
{
    // For the second book this gives "Dupontel|Dupont / Dupont / ", its comment being empty.
    return book.AuthorLastNames.toStringList().join(u'|') + u" / "_s + book.Title() + u" / "_s + book.Comments();
}

QStringList TstReplace::summaries() const
{
    QStringList out;
    for (int i = 0; i < m_c->books().count(); ++i)
        out << summary(*m_c->books().at(i));
    return out;
}

void TstReplace::fieldTables()
{
    using T = TReplace::Target;
    // Field numbers index fixed label tables for each target; AllBookFields and AllAuthorFields
    // are extra entries labelled "Tous".
    QCOMPARE(TReplace::fieldLabel(T::Books, 0), u"Nom de l'auteur"_s);
    QCOMPARE(TReplace::fieldLabel(T::Books, 16), u"No de cycle"_s);
    QCOMPARE(TReplace::fieldDescription(T::Books, 16), u"le tome"_s);
    QCOMPARE(TReplace::fieldDescription(T::Books, 12), u"l'année de parution"_s);
    QCOMPARE(TReplace::fieldLabel(T::Books, 29), u"Mots clés"_s);
    QCOMPARE(TReplace::fieldLabel(T::Books, TReplace::AllBookFields), u"Tous"_s);
    QCOMPARE(TReplace::fieldLabel(T::Authors, 6), u"Période"_s);
    QCOMPARE(TReplace::fieldLabel(T::Authors, 8), u"Image (nom du fichier)"_s);
    QCOMPARE(TReplace::fieldLabel(T::Authors, TReplace::AllAuthorFields), u"Tous"_s);
    // Only these fields match partially whatever the request says, as the "comment always partial"
    // run row on field 23 shows.
    QList<int> partial;
    for (int f = 0; f < TReplace::BookFieldCount; ++f) {
        if (TReplace::alwaysPartial(T::Books, f))
            partial << f;
    }
    QCOMPARE(partial, (QList<int>{23, 24, 25, 28, 29}));
    partial.clear();
    for (int f = 0; f < TReplace::AuthorFieldCount; ++f) {
        if (TReplace::alwaysPartial(T::Authors, f))
            partial << f;
    }
    QCOMPARE(partial, (QList<int>{7, 8}));
}

void TstReplace::replaceIn_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("ignoreCase");
    // A null expectation means replaceIn returns false and leaves the value as it was.
    QTest::addColumn<QString>("after"); // null: not found
    QTest::newRow("whole, equal") << u"Dupont"_s << u"Dupont"_s << u"Durand"_s << false << false << u"Durand"_s;
    // A whole match needs the entire value to be equal, so "Dupontel" is not changed by "Dupont".
    QTest::newRow("whole, longer value") << u"Dupontel"_s << u"Dupont"_s << u"Durand"_s << false << false << QString();
    QTest::newRow("partial") << u"Dupontel"_s << u"Dupont"_s << u"Durand"_s << true << false << u"Durandel"_s;
    // A partial match replaces every occurrence, not just the first.
    QTest::newRow("partial, every occurrence")
        << u"Dupont et Dupont"_s << u"Dupont"_s << u"X"_s << true << false << u"X et X"_s;
    QTest::newRow("partial, case counts") << u"Dupont"_s << u"dupont"_s << u"X"_s << true << false << QString();
    QTest::newRow("case ignored, rest kept")
        << u"Le Petit Prince"_s << u"le"_s << u"La"_s << true << true << u"La Petit Prince"_s;
    QTest::newRow("case ignored, absent") << u"Petit Prince"_s << u"le"_s << u"La"_s << true << true << QString();
    QTest::newRow("case ignored, whole") << u"DUPONT"_s << u"dupont"_s << u"Durand"_s << false << true << u"Durand"_s;
    // Ignoring case folds accented capitals too, so "ÉTÉ ÀÇÙ" equals "été àçù" as a whole value.
    QTest::newRow("accented capitals") << u"ÉTÉ ÀÇÙ"_s << u"été àçù"_s << u"x"_s << false << true << u"x"_s;
    QTest::newRow("oe ligature") << u"Sœur, SŒUR"_s << u"sœur"_s << u"Frère"_s << true << true << u"Frère, Frère"_s;
    // Folding never strips accents: "Élan" and "elan" still differ.
    QTest::newRow("accent is not a letter case") << u"Élan"_s << u"elan"_s << u"x"_s << false << true << QString();
    // The Greek capital is not folded, so the case-ignored whole match fails.
    QTest::newRow("beyond the code page") << u"ΩMEGA"_s << u"ωmega"_s << u"x"_s << false << true << QString();
    // With an empty search only an empty value matches, and only as a whole; a partial empty
    // search never matches.
    QTest::newRow("empty search, whole, empty value") << QString() << QString() << u"--"_s << false << false << u"--"_s;
    QTest::newRow("empty search, whole, value") << u"a"_s << QString() << u"--"_s << false << false << QString();
    QTest::newRow("empty search, partial") << u"a"_s << QString() << u"--"_s << true << true << QString();
}

void TstReplace::replaceIn()
{
    QFETCH(QString, value);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, partial);
    QFETCH(bool, ignoreCase);
    QFETCH(QString, after);
    const QString before = value;
    // The return value tells whether anything was replaced.
    QCOMPARE(TReplace::replaceIn(value, search, replacement, partial, ignoreCase), !after.isNull());
    QCOMPARE(value, after.isNull() ? before : after);
}

void TstReplace::run_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("ignoreCase");
    // Answers are used up in order, one for each value that run asks about.
    QTest::addColumn<QList<int>>("answers"); // Answer values; empty: no confirmation
    QTest::addColumn<int>("hidden");         // book hidden by the quick filter, or -1
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("count");
    const QList<int> none;
    // Answers are kept as ints so they fit a QList<int> column.
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel), all = int(Answer::YesToAll);
    const QString untouched1 = u"Dupontel|Dupont / Dupont / "_s;
    const QString untouched2 = u"Martin / Petit / rien"_s;
    // A whole match changes the Dupont of the first book and the second author of the second book:
    // 2 values.
    QTest::newRow("whole last names") << 0 << u"Dupont"_s << false << false << none << -1
                                      << QStringList{u"Durand / Le Petit Prince / Dupont et dupont"_s,
                                                     u"Dupontel|Durand / Dupont / "_s, untouched2}
                                      << 2;
    // The partial match adds Dupontel, which becomes Durandel, for 3.
    QTest::newRow("partial last names") << 0 << u"Dupont"_s << true << false << none << -1
                                        << QStringList{u"Durand / Le Petit Prince / Dupont et dupont"_s,
                                                       u"Durandel|Durand / Dupont / "_s, untouched2}
                                        << 3;
    // Field 23 (the comment) is always partial; the case-sensitive search changes only the first
    // word of "Dupont et dupont" and counts 1.
    QTest::newRow("comment always partial")
        << 23 << u"Dupont"_s << false << false << none << -1
        << QStringList{u"Dupont / Le Petit Prince / Durand et dupont"_s, untouched1, untouched2} << 1;
    // With case ignored both words change, yet the count stays 1, because it counts values
    // written, not occurrences.
    QTest::newRow("comment, case ignored, counted once")
        << 23 << u"DUPONT"_s << false << true << none << -1
        << QStringList{u"Dupont / Le Petit Prince / Durand et Durand"_s, untouched1, untouched2} << 1;
    // Questions come in record order and, within a book, in author order: yes to Dupont, no to
    // Dupontel, yes to the second book's Dupont.
    QTest::newRow("yes, no, yes") << 0 << u"Dupont"_s << true << false << QList<int>{yes, no, yes} << -1
                                  << QStringList{u"Durand / Le Petit Prince / Dupont et dupont"_s,
                                                 u"Dupontel|Durand / Dupont / "_s, untouched2}
                                  << 2;
    // Yes to all on the first question answers every later one, so all 3 values change with no
    // further questions.
    QTest::newRow("yes to all at once") << 0 << u"Dupont"_s << true << false << QList<int>{all} << -1
                                        << QStringList{u"Durand / Le Petit Prince / Dupont et dupont"_s,
                                                       u"Durandel|Durand / Dupont / "_s, untouched2}
                                        << 3;
    // Cancel on Dupontel stops the walk: the first book keeps its change and the rest stay
    // untouched.
    QTest::newRow("cancel leaves the rest")
        << 0 << u"Dupont"_s << true << false << QList<int>{yes, cancel} << -1
        << QStringList{u"Durand / Le Petit Prince / Dupont et dupont"_s, untouched1, untouched2} << 1;
    // Across every field, a book's fields are visited in field order, last name before comment, so
    // the second question is about the first book's comment.
    QTest::newRow("every field, cancel on the comment")
        << TReplace::AllBookFields << u"Dupont"_s << true << false << QList<int>{yes, cancel} << -1
        << QStringList{u"Durand / Le Petit Prince / Dupont et dupont"_s, untouched1, untouched2} << 1;
    // No to the first book's last name, then yes to all changes its comment plus the second book's
    // two last names and its title: 4.
    QTest::newRow("every field, yes to all on the second")
        << TReplace::AllBookFields << u"Dupont"_s << true << false << QList<int>{no, all} << -1
        << QStringList{u"Dupont / Le Petit Prince / Durand et dupont"_s, u"Durandel|Durand / Durand / "_s, untouched2}
        << 4;
    // With visibleOnly the hidden second book is skipped, which leaves only the first book's
    // change.
    QTest::newRow("hidden book kept") << 0 << u"Dupont"_s << true << false << none << 1
                                      << QStringList{u"Durand / Le Petit Prince / Dupont et dupont"_s, untouched1,
                                                     untouched2}
                                      << 1;
}

void TstReplace::run()
{
    QFETCH(int, field);
    QFETCH(QString, search);
    QFETCH(bool, partial);
    QFETCH(bool, ignoreCase);
    QFETCH(QList<int>, answers);
    QFETCH(int, hidden);
    QFETCH(QStringList, after);
    QFETCH(int, count);
    // Each queued answer must be used by a question containing this text; m_ui.done then checks
    // that none is left over.
    for (int answer : answers)
        m_ui.expect(u"Voulez-vous effectuer le remplacement"_s, Answer(answer));
    if (hidden >= 0)
        m_c->books().at(hidden)->Visible = false;
    TReplace::Request request;
    request.field = field;
    request.search = search;
    request.replacement = u"Durand"_s;
    // Confirmation is asked only in rows that supply answers.
    request.confirm = !answers.isEmpty();
    request.visibleOnly = hidden >= 0;
    request.partial = partial;
    request.ignoreCase = ignoreCase;
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), count);
    QCOMPARE(summaries(), after);
    QVERIFY(m_ui.done());
    QCOMPARE(replace.cancelled(), answers.contains(int(Answer::Cancel)));
    // Even a cancelled run reports its count, and the last message carries it.
    QCOMPARE(m_ui.messages.last(), u"I:Nombre d'occurrences remplacées : %1"_s.arg(count));
    QCOMPARE(m_c->books().isModified(), count > 0);
}

void TstReplace::questionAndCount()
{
    // Cancel on the first question: nothing is written, yet the count message still follows.
    m_ui.expect(u"trouvée"_s, Answer::Cancel);
    TReplace::Request request;
    // Field 4 is the book's title, as the question text shows.
    request.field = 4;
    request.search = u"petit prince"_s;
    request.replacement = u"x"_s;
    request.partial = true;
    request.ignoreCase = true;
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), 0);
    // The question names the field's description and quotes the record's title.
    QCOMPARE(m_ui.questions, QStringList{u"La chaîne de caractère recherchée a été trouvée dans le titre du livre "
                                         u"'Le Petit Prince'. Voulez-vous effectuer le remplacement ?"_s});
    QCOMPARE(m_ui.messages, QStringList{u"I:Nombre d'occurrences remplacées : 0"_s});
    QCOMPARE(m_c->books().at(0)->Title(), u"Le Petit Prince"_s);
    QVERIFY(!m_c->books().isModified());
}

void TstReplace::writtenThroughSetters()
{
    TReplace::Request request = quietRequest(0, u"Dupont"_s, u"Durand"_s);
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), 2);
    const TBook &book = *m_c->books().at(0);
    // The first author's column and the authors' text follow the list.
    QCOMPARE(book.AuthorLastName(), u"Durand"_s);
    QVERIFY(book.AuthorsText().contains(u"Durand"_s));
    QVERIFY(!book.AuthorsText().contains(u"Dupont"_s));
    // The second book changes only in its second author, yet its authors' text follows as well.
    QVERIFY(m_c->books().at(1)->AuthorsText().contains(u"Durand"_s));
}

void TstReplace::authorRenameFollowsBooks()
{
    TAuthor *author = m_c->authors().addNew(u"Dupont"_s, u"Jean"_s, QString());
    m_c->authors().addNew(u"Martin"_s, QString(), QString());
    // Taken before the run, because the question quotes the author's name as it stood before the
    // change.
    const QString fullName = author->FullName();
    // The case-ignored search matches only Dupont; Martin draws no question.
    m_ui.expect(u"le nom d'un auteur de l'auteur"_s, Answer::Yes);
    TReplace::Request request;
    request.target = TReplace::Target::Authors;
    request.field = 0;
    request.search = u"dupont"_s;
    request.replacement = u"Durand"_s;
    request.ignoreCase = true;
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), 1);
    QCOMPARE(author->LastName(), u"Durand"_s);
    QCOMPARE(m_ui.questions, QStringList{u"La chaîne de caractère recherchée a été trouvée dans le nom d'un auteur "
                                         u"de l'auteur '"_s +
                                         fullName + u"'. Voulez-vous effectuer le remplacement ?"_s});
    // The book naming Dupont Jean follows; the other Dupont (no first name) is another author.
    QCOMPARE(m_c->books().at(0)->AuthorLastNames.at(0), u"Durand"_s);
    QCOMPARE(m_c->books().at(1)->AuthorLastNames.at(1), u"Dupont"_s);
    // The books count as modified because one book followed the author's rename.
    QVERIFY(m_c->books().isModified());
}

void TstReplace::bookAuthorsCreatedWhenAutomatic_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::newRow("automatic creation") << true;
    QTest::newRow("no automatic creation") << false;
}

void TstReplace::bookAuthorsCreatedWhenAutomatic()
{
    QFETCH(bool, automatic);
    m_config->AuthorCreationAuto = automatic;
    TReplace::Request request = quietRequest(0, u"Dupont"_s, u"Durand"_s);
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), 2);
    // Whether the book's new name "Durand Jean" gets an author record depends only on
    // AuthorCreationAuto.
    QCOMPARE(m_c->authors().FindByNames(u"Durand"_s, u"Jean"_s, QString()) != nullptr, automatic);
}

void TstReplace::previewListsEachValueAndChangesNothing()
{
    TReplace::Request request;
    request.field = TReplace::AllBookFields;
    request.search = u"dupont"_s;
    request.replacement = u"Durand"_s;
    request.partial = true;
    request.ignoreCase = true;
    const QStringList before = summaries();
    TReplace replace(*m_c, m_ui);
    QStringList seen;
    // preview lists the edits a run would make without asking or writing anything; each edit
    // carries the record's title, the field, and the value before and after.
    for (const TReplace::Edit &e : replace.preview(request))
        seen << e.record + u" | "_s + TReplace::fieldLabel(request.target, e.field) + u" | "_s + e.before +
                    u" -> "_s + e.after;
    // There is one edit per value, in book order and then field order; the two occurrences in the
    // comment make a single edit.
    QCOMPARE(seen, (QStringList{
                       u"Le Petit Prince | Nom de l'auteur | Dupont -> Durand"_s,
                       u"Le Petit Prince | Commentaire | Dupont et dupont -> Durand et Durand"_s,
                       u"Dupont | Nom de l'auteur | Dupontel -> Durandel"_s,
                       u"Dupont | Nom de l'auteur | Dupont -> Durand"_s,
                       u"Dupont | Titre | Dupont -> Durand"_s,
                   }));
    // Nothing asked, told or written.
    QVERIFY(m_ui.questions.isEmpty());
    QVERIFY(m_ui.messages.isEmpty());
    QCOMPARE(summaries(), before);
    QVERIFY(!m_c->books().isModified());
    // A preview leaves lastRun with nothing to undo.
    QVERIFY(!TReplace::canUndo(*m_c, replace.lastRun()));
}

void TstReplace::undoPutsBackWhatStillHoldsTheRunsValue()
{
    const QStringList before = summaries();
    TReplace::Request request = quietRequest(TReplace::AllBookFields, u"Dupont"_s, u"Durand"_s);
    request.partial = true;
    TReplace replace(*m_c, m_ui);
    // The 5 values are the first book's last name and comment, and the second book's two last
    // names and its title.
    QCOMPARE(replace.run(request), 5);
    QVERIFY(TReplace::canUndo(*m_c, replace.lastRun()));
    // A value changed by hand since the run stays as it is now.
    m_c->books().at(1)->SetTitle(u"Autre"_s);
    // Cleared so the check after undo proves that undo itself marks the books modified.
    m_c->books().setModified(false);
    // The title no longer holds the run's value, so undo skips it and puts back the other 4.
    QCOMPARE(TReplace::undo(*m_c, m_ui, replace.lastRun()), 4);
    QCOMPARE(m_ui.messages.last(), u"I:Nombre de valeurs rétablies : 4"_s);
    QStringList expected = before;
    expected[1] = u"Dupontel|Dupont / Autre / "_s;
    QCOMPARE(summaries(), expected);
    QVERIFY(m_c->books().isModified());
    QVERIFY(m_c->books().at(0)->AuthorsText().contains(u"Dupont"_s));
}

void TstReplace::undoEndsAtTheNextSave()
{
    TReplace::Request request = quietRequest(4, u"Petit"_s, u"Grand"_s);
    TReplace replace(*m_c, m_ui);
    // Only the third book's title equals "Petit" as a whole.
    QCOMPARE(replace.run(request), 1);
    QVERIFY(TReplace::canUndo(*m_c, replace.lastRun()));
    QCOMPARE(m_c->books().SaveFile(QDir(m_dir->path()).filePath(u"Bib.LIV"_s), false, true),
             TBookFile::SaveResult::Saved);
    // After the save the run can no longer be undone: undo returns -1 and writes nothing.
    QVERIFY(!TReplace::canUndo(*m_c, replace.lastRun()));
    QCOMPARE(TReplace::undo(*m_c, m_ui, replace.lastRun()), -1);
    QCOMPARE(m_c->books().at(2)->Title(), u"Grand"_s);
}

void TstReplace::undoRenamesAuthorsBack()
{
    TAuthor *author = m_c->authors().addNew(u"Dupont"_s, u"Jean"_s, QString());
    TReplace::Request request;
    request.target = TReplace::Target::Authors;
    request.field = 0;
    request.search = u"Dupont"_s;
    request.replacement = u"Durand"_s;
    request.confirm = false;
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), 1);
    // The book naming Dupont Jean followed the rename.
    QCOMPARE(m_c->books().at(0)->AuthorLastNames.at(0), u"Durand"_s);
    QCOMPARE(TReplace::undo(*m_c, m_ui, replace.lastRun()), 1);
    QCOMPARE(author->LastName(), u"Dupont"_s);
    // Its book follows it back.
    QCOMPARE(m_c->books().at(0)->AuthorLastNames.at(0), u"Dupont"_s);
}

void TstReplace::undoPutsBackEachKindOfValue_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("ignoreCase");
    QTest::addColumn<int>("count");
    QTest::newRow("whole title") << 4 << u"Petit"_s << u"Grand"_s << false << false << 1;
    QTest::newRow("whole title, case ignored") << 4 << u"PETIT"_s << u"Grand"_s << false << true << 1;
    QTest::newRow("entries of the last names") << 0 << u"Dupont"_s << u"Durand"_s << false << false << 2;
    QTest::newRow("every field, part, case ignored")
        << TReplace::AllBookFields << u"dupont"_s << u"Durand"_s << true << true << 5;
    QTest::newRow("a replacement longer than a shorter text")
        << TReplace::AllBookFields << u"t"_s << u"tt"_s << true << false << 11;
    // The title is stored cut to 200 characters: the undo knows the value as stored.
    QTest::newRow("title cut to its length") << 4 << u"Petit"_s << QString(300, u'x') << true << false << 2;
}

void TstReplace::undoPutsBackEachKindOfValue()
{
    QFETCH(int, field);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(bool, partial);
    QFETCH(bool, ignoreCase);
    QFETCH(int, count);
    const QStringList before = summaries();
    TReplace::Request request = quietRequest(field, search, replacement);
    request.partial = partial;
    request.ignoreCase = ignoreCase;
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), count);
    // lastRun holds one entry for each value written, so its size matches the count.
    QCOMPARE(replace.lastRun().count(), count);
    QVERIFY(summaries() != before);
    QCOMPARE(TReplace::undo(*m_c, m_ui, replace.lastRun()), count);
    QCOMPARE(summaries(), before);
    // Derived columns follow the values put back.
    QVERIFY(m_c->books().at(0)->AuthorsText().contains(u"Dupont"_s));
}

void TstReplace::undoFindsTheBookItChanged()
{
    // Two books of one identifier (older files may hold them): the run
    // changes only the second, and the undo puts that one back.
    TBook *first = m_c->books().at(0);
    TBook *third = m_c->books().at(2);
    // The third book now shares the first book's identifier.
    third->SetId(first->Id());
    TReplace::Request request = quietRequest(4, u"Petit"_s, u"Grand"_s);
    TReplace replace(*m_c, m_ui);
    QCOMPARE(replace.run(request), 1);
    // Only the third title equals "Petit" as a whole.
    QCOMPARE(third->Title(), u"Grand"_s);
    QCOMPARE(TReplace::undo(*m_c, m_ui, replace.lastRun()), 1);
    // Undo restores the third book and leaves the first one, which shares its identifier, as it
    // is.
    QCOMPARE(third->Title(), u"Petit"_s);
    QCOMPARE(first->Title(), u"Le Petit Prince"_s);

    // A book gone since the run is left out; the others are put back.
    request.field = TReplace::AllBookFields;
    request.search = u"Dupont"_s;
    request.replacement = u"Durand"_s;
    request.partial = true;
    const QStringList before = summaries();
    // 5 values again: two on the first book and three on the second.
    QCOMPARE(replace.run(request), 5);
    // RemoveBooksWithLoans drops the second book, along with the three values written on it.
    m_c->RemoveBooksWithLoans({m_c->books().at(1)});
    // Only the first book's two values are left to put back.
    QCOMPARE(TReplace::undo(*m_c, m_ui, replace.lastRun()), 2);
    // After the removal two books remain, and both are back to their earlier summaries.
    QCOMPARE(summaries(), (QStringList{before.at(0), before.at(2)}));
}

QTEST_GUILESS_MAIN(TstReplace)
#include "tst_replace.moc"
