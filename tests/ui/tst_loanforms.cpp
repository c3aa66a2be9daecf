/*
 * Qt Test suite that drives the loan editor (TEditLoanForm) and the reservation chooser
 * (TBorrowerForm) offscreen, against collections opened by the fixture and a manual clock fixed at
 * noon on 24/10/2017. Modal dialogs are scripted through TModalRunner::setDriver: the lambda gets
 * the dialog, fills its boxes, clicks OK or presses Escape, and returns dialog.result() as the
 * outcome of the modal run. Messages the forms raise pile up in m_ui.messages with an "E:" (error)
 * or "W:" (warning) prefix, so tests compare exact texts. init sets the clock before opening the
 * collections, and cleanup undoes both in reverse order after clearing the driver.
 */
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "data/TSyntheticRecords.h"
#include "support/TRecordTexts.h"
#include "support/TCollectionsFixture.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestText.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/loans/TBorrowerForm.h"
#include "ui/loans/TEditLoanForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// Looks a widget up by objectName and aborts the run with qFatal instead of returning null, so a
// renamed widget stops the test at once rather than crashing later on a null pointer.
template <typename T = QWidget> T *child(QWidget &parent, const char *name)
{
    T *w = parent.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

void setText(QWidget &form, const char *name, const QString &text)
{
    // Combo boxes are edited like a user would: focus, select the whole edit text, then type over
    // it key by key, so the form's text-change handlers run on each keystroke.
    if (auto *combo = form.findChild<QComboBox *>(QString::fromLatin1(name))) {
        combo->setFocus();
        combo->lineEdit()->selectAll();
        // Typing an empty string would leave the selected old text in place, so Delete is pressed
        // on the selection instead.
        if (text.isEmpty())
            QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        else
            QTest::keyClicks(combo->lineEdit(), text); // typed, as a person would
        return;
    }
    // Any other field must be a QLineEdit, set in one go; child aborts if the name matches neither
    // kind.
    auto *edit = child<QLineEdit>(form, name);
    edit->setText(text);
}
} // namespace

// The loan editor and the reservation chooser, driven offscreen.
class TestLoanForms : public QObject, protected TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void checksOnOk_data();
    void checksOnOk();
    void lendOneBookThroughTheEditor();
    void lendThreeBooksInMultiMode();
    void bookBoxesFillEachOther();
    void borrowerBoxesFillEachOther();
    void foldedAndDeployed();
    void dayDifference_data();
    void dayDifference();
    void returnDateDoubleClick();
    void modifySeveralLoans();
    void modifySeveralChangesOnlyWhatIsTyped();
    void leavingABoxKeepsTheBook();
    void chooserChecks();
    void aLentBookIsNotLentTwice();

private:
    TBook *addBook(const char *id, const char *last, const char *title, const char *number = "");

    // Every expected date below follows from this fixed "today", for example 24/10/2017 as the
    // loan date and 07/11/2017 as the due date.
    TManualClock m_clock{QDateTime(QDate(2017, 10, 24), QTime(12, 0))};
};

void TestLoanForms::init()
{
    setAppClock(&m_clock);
    // A 14-day default loan makes the due date 24/10/2017 + 14 = 07/11/2017, as
    // lendOneBookThroughTheEditor checks.
    openCollections([](TConfiguration &config) { config.DureeDefaut = 14; });
    // Two borrowers, Durand Anne (code A1) and Martin Paul (code P2), which the tests type by name
    // or code.
    m_c->borrowers().addNew(s("Durand"), s("Anne"), s("A1"));
    m_c->borrowers().addNew(s("Martin"), s("Paul"), s("P2"));
}

void TestLoanForms::cleanup()
{
    // The driver is cleared first, so no lambda capturing a finished test's locals can run during
    // the teardown that follows.
    TModalRunner::setDriver({});
    closeCollections();
    setAppClock(nullptr);
}

// Adds a book with a single author of role "Auteur" and empty first names; the number defaults to
// empty.
TBook *TestLoanForms::addBook(const char *id, const char *last, const char *title, const char *number)
{
    TBook *b = m_c->books().addNew();
    b->SetId(s(id));
    b->AppendAuthor(s(last), QString(), QString(), s("Auteur"));
    b->SetTitle(s(title));
    b->SetNumber(s(number));
    return b;
}

// Each row names the field to type into after Durand has been chosen, the text typed, the single
// message expected on OK and the widget that must then hold focus.
void TestLoanForms::checksOnOk_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("1 book") << s("zdsBookTitle") << QString() << s("E:Le choix d'un livre est obligatoire.")
                            << s("zdsBookTitle");
    QTest::newRow("2 borrower") << s("zdsBorrowerLastName") << QString()
                                << s("E:Le choix d'un emprunteur est obligatoire.") << s("zdsBorrowerLastName");
    QTest::newRow("3 unknown borrower") << s("zdsBorrowerLastName") << s("Inconnu")
                                        << s("E:Cet emprunteur est introuvable dans la base des emprunteurs")
                                        << s("zdsBorrowerLastName");
    // 31 February does not exist, so the text fails the date format check.
    QTest::newRow("5 loan date") << s("zdsLoanDate") << s("31/02/2017")
                                 << s("E:Le format de la date de prêt est incorrect (31/02/2017).") << s("zdsLoanDate");
    // 01/10/2017 comes before the loan date, today's 24/10/2017.
    QTest::newRow("8 due date") << s("zdsDueDate") << s("01/10/2017")
                                << s("E:La date due est antérieure à celle du prêt.") << s("zdsDueDate");
    // 25/10/2017 is one day after the clock's today.
    QTest::newRow("10 return date") << s("zdsReturnedDate") << s("25/10/2017")
                                    << s("E:La date de retour est dans le futur.") << s("zdsReturnedDate");
    // With the limit set to 1 in checksOnOk and Martin already holding "Deux", choosing Martin
    // gives this warning instead of an error.
    QTest::newRow("11 loan limit") << s("zdsBorrowerLastName") << s("Martin")
                                   << s("W:Cet emprunteur a déjà 1 prêt(s) de livre en cours, il ne peut en emprunter "
                                        "davantage")
                                   << s("zdsBorrowerLastName");
}

void TestLoanForms::checksOnOk()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    // Durand has no loan, so only the row's own field can fail; Martin's loan below exists for the
    // loan-limit row.
    m_config->LoanLimit = 1;
    TBook *book = addBook("1", "Hugo", "Un");
    TBook *other = addBook("2", "Zola", "Deux");
    TLending(*m_c).LendBooksTo({other}, s("Martin Paul"));
    int shown = 0;
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        setText(dialog, "zdsBorrowerLastName", s("Durand"));
        // QCOMPARE returns from the enclosing function on failure, so it sits in an immediately
        // called void lambda; the int-returning driver still compiles and goes on to close the
        // dialog.
        [&] { QCOMPARE(child<QComboBox>(dialog, "zdsBorrowerFirstName")->currentText(), s("Anne")); }();
        setText(dialog, field.toLatin1().constData(), text);
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        // Counted right after the first OK: exactly one message means only the faulty field was
        // reported.
        shown = int(m_ui.messages.size());
        // The editor stays open, the focus on the field at fault.
        [&] {
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString(), focus);
        }();
        // Escape rejects the editor, so lend creates nothing and only Martin's earlier loan
        // remains.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    });
    TEditLoanForm form(*m_c);
    QVERIFY(form.lend({book}).isEmpty());
    QCOMPARE(shown, 1);
    QCOMPARE(m_ui.messages, QStringList{message});
    QCOMPARE(m_c->loans().count(), 1);
}

void TestLoanForms::lendOneBookThroughTheEditor()
{
    TBook *book = addBook("1", "Hugo", "Les Misérables");
    // The driver checks the fields the editor shows for one preselected book, then picks a
    // borrower by code and confirms.
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Ajout d'un nouveau prêt"));
            QCOMPARE(child<QComboBox>(dialog, "zdsBookTitle")->currentText(), s("Les Misérables"));
            // On show: today as loan date, the computed due date.
            QCOMPARE(child<QLineEdit>(dialog, "zdsLoanDate")->text(), s("24/10/2017"));
            // 24/10/2017 plus the 14-day default set in init.
            QCOMPARE(child<QLineEdit>(dialog, "zdsDueDate")->text(), s("07/11/2017"));
            QCOMPARE(dialog.focusWidget()->objectName(), s("zdsBookAuthor"));
        }();
        // The code alone fills both names, which gives the "Martin Paul" borrower name checked
        // below.
        setText(dialog, "zdsBorrowerCode", s("P2"));
        child<QPlainTextEdit>(dialog, "zdsComments")->setPlainText(s("avec soin"));
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        return dialog.result();
    });
    TEditLoanForm form(*m_c);
    const QList<TLoan *> made = form.lend({book});
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.at(0)->BorrowerName(), s("Martin Paul"));
    QCOMPARE(made.at(0)->BorrowerCode(), s("P2"));
    QCOMPARE(made.at(0)->Comments(), s("avec soin"));
    QCOMPARE(made.at(0)->DueDate(), s("07/11/2017"));
    QCOMPARE(made.at(0)->Book, book);
    QVERIFY(book->Lent);
    QVERIFY(m_c->books().isModified());
    // A lent book cannot be lent again: the editor does not open.
    TModalRunner::setDriver([](QDialog &) -> int {
        qFatal("the editor opened");
        return 0;
    });
    QVERIFY(form.lend({book}).isEmpty());
}

void TestLoanForms::lendThreeBooksInMultiMode()
{
    // Durand gets one loan just below; the existing comment before the lend call says the three
    // extra books still pass with this limit.
    m_config->LoanLimit = 2;
    // Book "2" has an empty author, so its list line is the bare title, while the others read
    // "authors - title".
    const QList<TBook *> books{addBook("1", "Hugo", "Un"), addBook("2", "", "Deux"), addBook("3", "Verne", "Trois")};
    TLending(*m_c).LendBooksTo({addBook("0", "Sand", "Zéro")}, s("Durand Anne"));
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Ajout de nouveaux prêts"));
            QVERIFY(!child(dialog, "grpBook")->isVisible());
            auto *list = child<QListWidget>(dialog, "zdsBooks");
            QVERIFY(list->isVisible());
            QCOMPARE(list->count(), 3);
            QCOMPARE(list->item(0)->text(), books.at(0)->AuthorsText() + s(" - Un"));
            QCOMPARE(list->item(1)->text(), s("Deux"));
            QCOMPARE(dialog.focusWidget()->objectName(), s("zdsBorrowerLastName"));
            // With several books the book group is hidden in favour of the list, and the dialog
            // opens at its folded height.
            QCOMPARE(dialog.height(), TEditLoanForm::FoldedHeight);
        }();
        setText(dialog, "zdsBorrowerLastName", s("Durand"));
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        return dialog.result();
    });
    TEditLoanForm form(*m_c);
    // One loan already, limit 2: three at once through the editor pass.
    QCOMPARE(form.lend(books).size(), 3);
    for (TBook *b : books)
        QVERIFY(b->Lent);
}

void TestLoanForms::bookBoxesFillEachOther()
{
    addBook("1", "Hugo", "Un", "10");
    TBook *deux = addBook("2", "Hugo", "Deux", "11");
    deux->SetCycle(s("Cycle"));
    deux->SetVolume(s("2"));
    TBook *trois = addBook("3", "Zola", "Trois", "12");
    trois->SetCode(s("9782070360024"));
    TEditLoanForm form(*m_c);
    // Set before prepareNew, which reads the option, so the number and code boxes are laid out.
    m_config->DeployLoanWindow = true;
    form.prepareNew({});
    form.show();
    auto *author = child<QComboBox>(form, "zdsBookAuthor");
    auto *title = child<QComboBox>(form, "zdsBookTitle");
    auto *number = child<QComboBox>(form, "zdsBookNumber");
    // Choosing an author: that author's books, the first one selected.
    author->setCurrentIndex(author->findText(deux->AuthorsText()));
    // setCurrentIndex alone does not emit textActivated, which Qt sends only on a user's choice,
    // so it is emitted by hand to run the form's author handler.
    Q_EMIT author->textActivated(author->currentText());
    // Hugo wrote "Un" and "Deux"; "Un", added first, is selected along with its number 10.
    QCOMPARE(title->count(), 2);
    QCOMPARE(title->currentText(), s("Un"));
    QCOMPARE(number->currentText(), s("10"));
    QCOMPARE(form.chosenBook(), m_c->books().at(0));
    // Typing a number selects its book.
    setText(form, "zdsBookNumber", s("12"));
    QCOMPARE(title->currentText(), s("Trois"));
    QCOMPARE(author->currentText(), trois->AuthorsText());
    QCOMPARE(child<QComboBox>(form, "zdsBookCode")->currentText(), s("9782070360024"));
    QCOMPARE(form.chosenBook(), trois);
    // Choosing a volume within the cycle.
    child<QComboBox>(form, "zdsBookCycle")->setEditText(s("Cycle"));
    Q_EMIT child<QComboBox>(form, "zdsBookVolume")->textActivated(s("2"));
    QCOMPARE(form.chosenBook(), deux);
    QCOMPARE(title->currentText(), s("Deux"));
    // A title of no known book: no book.
    setText(form, "zdsBookTitle", s("Inconnu"));
    QCOMPARE(form.chosenBook(), nullptr);
}

void TestLoanForms::borrowerBoxesFillEachOther()
{
    TEditLoanForm form(*m_c);
    form.prepareNew({});
    form.show();
    auto *last = child<QComboBox>(form, "zdsBorrowerLastName");
    auto *first = child<QComboBox>(form, "zdsBorrowerFirstName");
    auto *code = child<QComboBox>(form, "zdsBorrowerCode");
    QCOMPARE(last->count(), 2);
    // Lower-case "martin" still finds Martin, so the name lookup ignores case.
    setText(form, "zdsBorrowerLastName", s("martin"));
    QCOMPARE(first->currentText(), s("Paul"));
    QCOMPARE(code->currentText(), s("P2"));
    setText(form, "zdsBorrowerLastName", s("Nobody"));
    // An unknown last name clears the first name and code instead of keeping Martin's.
    QCOMPARE(first->currentText(), QString());
    QCOMPARE(code->currentText(), QString());
    // The first name completes only while the last name is empty.
    setText(form, "zdsBorrowerFirstName", s("Anne"));
    QCOMPARE(last->currentText(), s("Nobody"));
    setText(form, "zdsBorrowerLastName", QString());
    setText(form, "zdsBorrowerFirstName", s("Anne"));
    QCOMPARE(last->currentText(), s("Durand"));
    QCOMPARE(code->currentText(), s("A1"));
    // A code fills both names, even over a last name already typed.
    setText(form, "zdsBorrowerCode", s("P2"));
    QCOMPARE(last->currentText(), s("Martin"));
    QCOMPARE(first->currentText(), s("Paul"));
}

void TestLoanForms::foldedAndDeployed()
{
    TEditLoanForm form(*m_c);
    // Set before prepareNew, which decides from it whether the form opens folded.
    m_config->DeployLoanWindow = false;
    form.prepareNew({});
    form.show();
    QVERIFY(!form.isDeployed());
    QCOMPARE(form.height(), TEditLoanForm::FoldedHeight);
    QVERIFY(!child(form, "zdsBookNumber")->isVisible());
    QVERIFY(child(form, "btnDeploy")->isVisible());
    QTest::mouseClick(child<QToolButton>(form, "btnDeploy"), Qt::LeftButton);
    QVERIFY(form.isDeployed());
    QCOMPARE(form.height(), TEditLoanForm::DeployedHeight);
    QVERIFY(child(form, "zdsBookCode")->isVisible());
    // Once deployed the button is hidden, so folding back is not offered from here.
    QVERIFY(!child(form, "btnDeploy")->isVisible());
    // A later prepareNew with the option on opens deployed again.
    m_config->DeployLoanWindow = true;
    form.prepareNew({});
    QVERIFY(form.isDeployed());
}

void TestLoanForms::dayDifference_data()
{
    QTest::addColumn<QString>("due");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("days");
    // Today is 24/10/2017: a due date of 27/10 leaves 3 days ("Reste"), one of 20/10 is 4 days
    // late ("Retard", in red); due today or already returned hides the box; "--" is no date, so
    // the box shows with empty texts.
    QTest::newRow("left") << s("27/10/2017") << QString() << true << s("Reste") << s("3");
    QTest::newRow("late") << s("20/10/2017") << QString() << true << s("Retard") << s("4");
    QTest::newRow("due today") << s("24/10/2017") << QString() << false << QString() << QString();
    QTest::newRow("returned") << s("20/10/2017") << s("21/10/2017") << false << QString() << QString();
    QTest::newRow("no due date") << s("--") << QString() << true << QString() << QString();
}

void TestLoanForms::dayDifference()
{
    QFETCH(QString, due);
    QFETCH(QString, returned);
    QFETCH(bool, shown);
    QFETCH(QString, label);
    QFETCH(QString, days);
    TEditLoanForm form(*m_c);
    form.prepareNew({});
    // Shown first because isVisible is false for every child of a hidden window, whatever the form
    // decides.
    form.show();
    child<QLineEdit>(form, "zdsDueDate")->setText(due);
    child<QLineEdit>(form, "zdsReturnedDate")->setText(returned);
    auto *delay = child<QLineEdit>(form, "zdsDelay");
    QCOMPARE(delay->isVisible(), shown);
    QCOMPARE(child<QLabel>(form, "lblDelay")->isVisible(), shown);
    if (!shown)
        return;
    QCOMPARE(delay->text(), days);
    // The "no due date" row leaves the label unchecked.
    if (!label.isEmpty())
        QCOMPARE(child<QLabel>(form, "lblDelay")->text(), label);
    if (label == s("Retard"))
        QCOMPARE(child<QLabel>(form, "lblDelay")->palette().color(QPalette::WindowText), QColor(Qt::red));
}

void TestLoanForms::returnDateDoubleClick()
{
    TEditLoanForm form(*m_c);
    form.prepareNew({});
    form.show();
    auto *returned = child<QLineEdit>(form, "zdsReturnedDate");
    // A double click on an empty return date writes today's date.
    QTest::mouseDClick(returned, Qt::LeftButton);
    QCOMPARE(returned->text(), s("24/10/2017"));
    returned->setText(s("20/10/2017"));
    QTest::mouseDClick(returned, Qt::LeftButton);
    QCOMPARE(returned->text(), s("20/10/2017")); // only an empty box takes today
}

void TestLoanForms::modifySeveralLoans()
{
    TLending lending(*m_c);
    TLoan *first = lending.LendBooksTo({addBook("1", "Hugo", "Un")}, s("Durand Anne")).value(0);
    TLoan *second = lending.LendBooksTo({addBook("2", "Zola", "Deux")}, s("Martin Paul")).value(0);
    QVERIFY(first && second);
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Modification des prêts"));
            auto *last = child<QComboBox>(dialog, "zdsBorrowerLastName");
            // The two loans have different borrowers, so the box shows "..." on the pale yellow
            // multiple-values background.
            QCOMPARE(last->currentText(), s("..."));
            QCOMPARE(last->lineEdit()->palette().color(QPalette::Base), TEditLoanForm::multipleValuesColor());
            QCOMPARE(TEditLoanForm::multipleValuesColor(), QColor(0xFF, 0xFF, 0xAA));
            auto *loanDate = child<QLineEdit>(dialog, "zdsLoanDate");
            // Both loans were made today, so the loan date agrees and keeps the normal background.
            QVERIFY(loanDate->palette().color(QPalette::Base) != TEditLoanForm::multipleValuesColor());
        }();
        // One return date for both loans returns both books, so neither stays Lent.
        child<QLineEdit>(dialog, "zdsReturnedDate")->setText(s("24/10/2017"));
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        return dialog.result();
    });
    TEditLoanForm form(*m_c);
    QVERIFY(form.edit({first, second}));
    // The borrower names shown as "..." were not typed over, so each loan keeps its own.
    QCOMPARE(first->BorrowerName(), s("Durand Anne"));
    QCOMPARE(second->BorrowerName(), s("Martin Paul"));
    QCOMPARE(first->ReturnedDate(), s("24/10/2017"));
    QVERIFY(!first->Book->Lent && !second->Book->Lent);
}

// Generated loans, differing in nearly every field, edited together: OK after
// the comment was typed leaves every other value of every loan as it was.
void TestLoanForms::modifySeveralChangesOnlyWhatIsTyped()
{
    TSyntheticLibrary::generate(m_c->books(), 60, 9);
    TSyntheticRecords::generateBorrowers(m_c->borrowers(), 60, 9);
    TSyntheticRecords::generateLoans(m_c->loans(), m_c->books(), m_c->borrowers(), m_clock.today(), 9);
    QList<TLoan *> loans;
    // At most 12 loans are taken; more than 3 are required so the multi-loan path is really
    // exercised.
    for (int i = 0; i < m_c->loans().count() && loans.size() < 12; ++i)
        loans << m_c->loans().at(i);
    QVERIFY(loans.size() > 3);
    // Takes the column texts of each loan, in list order, for before-and-after comparison.
    auto snapshot = [&loans] {
        QList<QStringList> texts;
        for (const TLoan *loan : loans)
            texts << recordTexts(*loan, LoanColumnCount);
        return texts;
    };
    QList<QStringList> expected = snapshot();
    // Expected state is the snapshot with only the Comments column replaced by the typed text.
    for (QStringList &values : expected)
        values[int(LoanColumn::Comments)] = s("Relancé");
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        child<QPlainTextEdit>(dialog, "zdsComments")->setPlainText(s("Relancé"));
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        return dialog.result();
    });
    TEditLoanForm form(*m_c);
    QVERIFY(form.edit(loans));
    const QList<QStringList> after = snapshot();
    for (int i = 0; i < loans.size(); ++i)
        QCOMPARE(after.at(i), expected.at(i));
}

void TestLoanForms::leavingABoxKeepsTheBook()
{
    addBook("1", "Hugo", "Un");
    TBook *deux = addBook("2", "Hugo", "Deux");
    TLoan *loan = TLending(*m_c).LendBooksTo({deux}, s("Durand Anne")).value(0);
    QVERIFY(loan);
    TEditLoanForm form(*m_c);
    // Prepared for one existing loan of "Deux", whose author also wrote "Un".
    form.prepareModify({loan});
    form.show();
    QCOMPARE(form.windowTitle(), s("Modification du prêt"));
    // Leaving a box whose text is in its list "chooses" that text again.
    for (const char *box : {"zdsBookAuthor", "zdsBookTitle"})
        Q_EMIT child<QComboBox>(form, box)->lineEdit()->editingFinished();
    QCOMPARE(child<QComboBox>(form, "zdsBookTitle")->currentText(), s("Deux"));
    QCOMPARE(form.chosenBook(), deux);
    // The same for a borrower who shares a last name with an earlier one.
    m_c->borrowers().addNew(s("Durand"), s("Bob"), s("B3"));
    TLoan *bob = TLending(*m_c).LendBooksTo({addBook("3", "Zola", "Trois")}, s("Durand Bob")).value(0);
    QVERIFY(bob);
    form.prepareModify({bob});
    for (const char *box : {"zdsBorrowerLastName", "zdsBorrowerFirstName", "zdsBorrowerCode"})
        Q_EMIT child<QComboBox>(form, box)->lineEdit()->editingFinished();
    QCOMPARE(form.values().firstName, s("Bob"));
    QCOMPARE(form.values().code, s("B3"));
}

void TestLoanForms::chooserChecks()
{
    int step = 0;
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        // The first OK has no borrower; the second names one not in the base; step proves the
        // driver went on past both refused clicks.
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton); // nothing chosen
        setText(dialog, "zdsLastName", s("Inconnu"));
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        step = 1;
        // Code A1 picks Durand Anne, so this OK is accepted and closes the dialog.
        setText(dialog, "zdsCode", s("A1"));
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        return dialog.result();
    });
    TBorrowerForm chooser(*m_c);
    QCOMPARE(chooser.windowTitle(), s("Réservation"));
    // choose yields something testable as a boolean and giving lastName and firstName, empty when
    // nothing is chosen.
    const auto chosen = chooser.choose();
    QCOMPARE(step, 1);
    QCOMPARE(m_ui.messages, (QStringList{s("E:Le choix d'un emprunteur est obligatoire."),
                                         s("E:Cet emprunteur est introuvable dans la base des emprunteurs")}));
    QVERIFY(chosen);
    QCOMPARE(chosen->lastName, s("Durand"));
    QCOMPARE(chosen->firstName, s("Anne"));
}

// A book lent to Paul: neither a new loan named in the title box nor a
// returned loan of it opened again passes OK; the editor says who has it.
void TestLoanForms::aLentBookIsNotLentTwice()
{
    TBook *un = addBook("1", "Hugo", "Un");
    TLending lending(*m_c);
    TLoanValues history;
    history.authorName = un->AuthorsText();
    history.bookTitle = un->Title();
    history.lastName = s("Durand");
    history.firstName = s("Anne");
    history.loanDate = s("02/10/2017");
    history.returnedDate = s("10/10/2017");
    // An old loan of "Un" to Durand, returned on 10/10/2017, followed below by a current loan to
    // Paul.
    TLoan *old = lending.LendBook(un, history);
    TLoan *paul = lending.LendBooksTo({un}, s("Martin Paul")).value(0);
    QVERIFY(old && paul);
    QString focus;
    bool stayedOpen = false;
    // After OK, records whether the editor stayed open and which field has focus, then leaves with
    // Escape so the modal run ends.
    auto tryOk = [&](QDialog &dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, "btnOk"), Qt::LeftButton);
        stayedOpen = dialog.isVisible();
        focus = dialog.focusWidget() ? dialog.focusWidget()->objectName() : QString();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        return dialog.result();
    };
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        // No book is preselected; it is named only through the title box.
        setText(dialog, "zdsBookTitle", s("Un"));
        setText(dialog, "zdsBorrowerLastName", s("Durand"));
        return tryOk(dialog);
    });
    TEditLoanForm form(*m_c);
    QVERIFY(form.lend({}).isEmpty());
    QVERIFY(stayedOpen);
    QCOMPARE(focus, s("zdsBookTitle"));
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY2(m_ui.messages.first().startsWith(s("E:Le livre 'Un' est déjà prêté à Martin Paul")),
             qPrintable(m_ui.messages.first()));

    m_ui.messages.clear();
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        // Clearing the return date would make the old loan current again while Paul still holds
        // the book.
        child<QLineEdit>(dialog, "zdsReturnedDate")->clear();
        return tryOk(dialog);
    });
    QVERIFY(!form.edit({old}));
    QVERIFY(stayedOpen);
    QCOMPARE(focus, s("zdsReturnedDate"));
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY(m_ui.messages.first().startsWith(s("E:Le livre 'Un' est déjà prêté à Martin Paul")));
    // The refused edit leaves the old return date, the loan count and Paul's current loan
    // untouched.
    QCOMPARE(old->ReturnedDate(), s("10/10/2017"));
    QCOMPARE(m_c->loans().count(), 2);
    QCOMPARE(un->currentLoan(), paul);
}

// Creates the application object and runs each private slot as a test; the moc include is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestLoanForms)
#include "tst_loanforms.moc"
