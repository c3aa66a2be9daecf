/*
 * Qt Test cases that open the author and borrower edit forms through the main window's actions and
 * check what reaches the records, the grids and the message log. Each case builds a Window over
 * the per-test temporary folder and installs a TModalRunner driver. The driver receives every
 * modal dialog, fills its widgets by object name through Form, clicks OK or presses Escape, and
 * returns the dialog's result. The case then triggers an action by name and inspects the
 * collections, the grid selection and display text, and w.answers. Questions the code expects are
 * queued with w.answers.expect before the trigger, and the messages shown are read back from
 * w.answers.messages.
 */
#include "core/TDates.h"
#include "core/TNames.h"
#include "core/TPaths.h"
#include "core/TProgramFlags.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "data/TSyntheticRecords.h"
#include "editing/TAuthorEditor.h"
#include "editing/TBorrowerEditor.h"
#include "library/TLibrary.h"
#include "support/TCliRun.h"
#include "support/TRecordTexts.h"
#include "support/TScriptedInteraction.h"
#include "support/TTestHome.h"
#include "support/TTestText.h"
#include "support/ui/TTestWindow.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"
#include "ui/core/TMainCommands.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/drawing/TDisplayStyleForm.h"
#include "ui/editing/TEditAuthorForm.h"
#include "ui/editing/TEditBookForm.h"
#include "ui/editing/TEditBorrowerForm.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TPictureFrame.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Answer = TUserInteraction::Answer;

// The main window over an empty library.
struct Window : TTestWindow
{
    using TTestWindow::TTestWindow;
    // Adds an author straight to the collection with an empty third name, then sets the
    // nationality, which defaults to empty when not given.
    TAuthor *addAuthor(const char *last, const char *first, const char *nationality = "")
    {
        TAuthor *a = c().authors().addNew(s(last), s(first), QString());
        a->SetNationality(s(nationality));
        return a;
    }
    // Same pattern for borrowers: addNew with an empty third name, then the city.
    TBorrower *addBorrower(const char *last, const char *first, const char *city = "")
    {
        TBorrower *b = c().borrowers().addNew(s(last), s(first), QString());
        b->SetCity(s(city));
        return b;
    }
    // Copies the grid's selected records into a QList so tests can QCOMPARE the selection against
    // a list of record pointers.
    QList<TGridRow *> selected(TGridKind kind) const
    {
        const TGridRowList rows = main->grid(kind).SelectionModel().SelectedRecords();
        return QList<TGridRow *>(rows.begin(), rows.end());
    }
};

// Holds a reference to the dialog handed to the driver, so a Form must not outlive that call.
struct Form
{
    QDialog &dialog;
    // A missing widget name aborts the whole run through qFatal instead of returning null, so
    // callers dereference the result without checking.
    template <typename T> T *find(const char *name) const
    {
        T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QLineEdit *line(const char *name) const { return find<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return find<QComboBox>(name); }
    QAbstractButton *button(const char *name) const { return find<QAbstractButton>(name); }
    // Returns the Base colour that the multi-edit tests compare with
    // TEditBookForm::multipleValuesColor().
    QColor base(const char *name) const
    {
        QWidget *w = find<QWidget>(name);
        // For a combo box the colour is read from its line edit rather than from the combo itself.
        if (auto *box = qobject_cast<QComboBox *>(w))
            w = box->lineEdit();
        return w->palette().color(QPalette::Base);
    }
};

} // namespace

// The author and borrower editors driven through the main window's commands.
class TestEditPeopleForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void addAuthor();
    void dateRefusals_data();
    void dateRefusals();
    void escapeCancels();
    void multiEditAuthors();
    void styleOfSeveralAuthors();
    void renameReachesBooks();
    void addBorrower();
    void multiEditBorrowers();
    void multiEditChangesOnlyWhatIsTyped();
    void longestValuesKept();
    void borrowerLockedElsewhere();
    void doubleClickOpensEditor();
    void deleteAll();
    void savedAndDumped();
    void editsPutOnlyTheChangedRowsInPlace_data();
    void editsPutOnlyTheChangedRowsInPlace();

private:
    TTestHome m_home;
    // Replaced in init before every test function; the previous QTemporaryDir is destroyed, so
    // each test starts with an empty folder.
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestEditPeopleForms::init()
{
    // Resets the global program flags so that flags set by one test cannot leak into the next.
    programFlags() = TProgramFlags();
    m_folder = std::make_unique<QTemporaryDir>();
    // The Livre and Auteur subfolders are created in the fresh folder before any Window is built
    // on it.
    QDir().mkpath(m_folder->path() + QStringLiteral("/Livre"));
    QDir().mkpath(m_folder->path() + QStringLiteral("/Auteur"));
}

void TestEditPeopleForms::addAuthor()
{
    Window w(m_folder->path());
    w.addAuthor("Hugo", "Victor", "Française");
    // The custom field name set here is what the period label must show in the form; refreshLists
    // runs after the change and before the action opens the dialog.
    w.library.configuration().ChampPerso = s("Siècle");
    w.main->refreshLists();
    // The checks sit in an immediately invoked void lambda because QVERIFY and QCOMPARE expand to
    // a bare return, which cannot compile in this int-returning driver. A failed check only leaves
    // the inner lambda, and the driver still returns the dialog's result.
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QVERIFY(qobject_cast<TEditAuthorForm *>(&dialog));
            QCOMPARE(dialog.windowTitle(), s("Ajout d'un nouvel auteur"));
            QCOMPARE(f.combo("cbxLastName")->lineEdit()->maxLength(), 50);
            QCOMPARE(f.line("edtBirthPlace")->maxLength(), 50);
            QCOMPARE(f.find<QLabel>("lblPeriod")->text(), s("Siècle"));
            QVERIFY(f.combo("cbxNationality")->findText(s("Française")) >= 0);
            QVERIFY(dialog.findChild<TPictureFrame *>());
            QVERIFY(dialog.findChild<TLinkFrame *>());
            QVERIFY(!f.button("btnStyle")->toolTip().isEmpty());
            // Completion from the known author, then a new name.
            f.combo("cbxLastName")->setEditText(s("hugo"));
            QCOMPARE(f.combo("cbxFirstName")->currentText(), s("Victor"));
            f.combo("cbxLastName")->setEditText(s("Verne"));
            QCOMPARE(f.combo("cbxFirstName")->currentText(), QString());
            f.combo("cbxFirstName")->setEditText(s("Jules"));
            // With a birth date of 08/02/1828 and a death date of 24/03/1905, the birthday has
            // passed by March 1905, so the age field shows 1905 − 1828 = 77.
            f.line("edtBirthDate")->setText(s("08/02/1828"));
            f.line("edtDeathDate")->setText(s("24/03/1905"));
            QCOMPARE(f.line("edtAge")->text(), s("77"));
            // A malformed death date clears the computed age instead of leaving the old 77.
            f.line("edtDeathDate")->setText(s("24/1x/1905"));
            QCOMPARE(f.line("edtAge")->text(), QString());
            f.line("edtDeathDate")->setText(s("24/03/1905"));
            f.line("edtBirthPlace")->setText(s("Nantes"));
            // The comment is typed with a bare line feed. The stored value checked below holds CR
            // LF instead.
            f.find<QPlainTextEdit>("memComments")->setPlainText(s("Un\nDeux"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actAuthorAdd");
    TAuthor *verne = w.c().authors().FindByNames(s("Verne"), s("Jules"), QString());
    QVERIFY(verne);
    QCOMPARE(verne->BirthPlace(), s("Nantes"));
    QCOMPARE(verne->DeathDate(), s("24/03/1905"));
    QCOMPARE(verne->Comments(), s("Un\r\nDeux"));
    // After an add, the new record is the only selection and the Authors tab is current.
    QCOMPARE(w.selected(TGridKind::Authors), QList<TGridRow *>{verne});
    QCOMPARE(w.main->currentTab(), TCommandState::Tab::Authors);
    // Sorted in its place.
    const TGrid &grid = w.main->grid(TGridKind::Authors);
    // Verne sorts after Hugo, the first author in the collection, so it gets a higher display row.
    QVERIFY(grid.DisplayRowOf(verne) > grid.DisplayRowOf(w.c().authors().at(0)));
}

// Each row pairs one bad or inconsistent date with an empty or valid partner. The exact refusal
// text is expected, and the test prefixes it with "E:".
void TestEditPeopleForms::dateRefusals_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("message");
    QTest::newRow("birth") << "1x"
                           << "" << s("Le format de la date de naissance est incorrect (1x).");
    QTest::newRow("death") << ""
                           << "32/01/1900" << s("La format de la date du décès est incorrect (32/01/1900).");
    QTest::newRow("order") << "01/01/2000"
                           << "31/12/1999" << s("La date du décès est antérieure à celle de naissance.");
    QTest::newRow("future") << "01/01/2999"
                            << "" << s("La date de naissance est dans le futur.");
    QTest::newRow("death future") << ""
                                  << "01/01/2999" << s("La date du décès est dans le futur.");
}

// The driver clicks OK twice: once with the bad dates, then again after correcting them, so the
// same dialog must survive a refusal and accept on the second try.
void TestEditPeopleForms::dateRefusals()
{
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, message);
    Window w(m_folder->path());
    bool stayed = false;
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.combo("cbxLastName")->setEditText(s("Martin"));
        f.line("edtBirthDate")->setText(birth);
        f.line("edtDeathDate")->setText(death);
        f.button("btnOk")->click();
        // Result 0 is QDialog::Rejected. A still-visible dialog with that result means OK was
        // refused without closing.
        stayed = dialog.isVisible() && dialog.result() == 0;
        // Corrected, it goes through.
        f.line("edtBirthDate")->setText(s("1950"));
        f.line("edtDeathDate")->setText(QString());
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actAuthorAdd");
    QVERIFY(stayed);
    // Exactly one message is expected, so the refusal is shown once and the corrected OK raises
    // nothing.
    QCOMPARE(w.answers.messages, QStringList{QStringLiteral("E:") + message});
    // Only the corrected author is added; the refused attempt leaves no record.
    QCOMPARE(w.c().authors().count(), 1);
    QCOMPARE(w.c().authors().at(0)->BirthDate(), s("1950"));
}

void TestEditPeopleForms::escapeCancels()
{
    Window w(m_folder->path());
    TAuthor *a = w.addAuthor("Hugo", "Victor");
    w.select(TGridKind::Authors, {a});
    bool closed = false;
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.combo("cbxNationality")->setEditText(s("Belge"));
        // Escape is sent to the combo's line edit, not to the dialog, so it must still close the
        // form from inside the editor.
        QTest::keyClick(f.combo("cbxNationality")->lineEdit(), Qt::Key_Escape);
        closed = !dialog.isVisible();
        return dialog.result();
    });
    w.trigger("actAuthorUpdate");
    QVERIFY(closed);
    // The typed "Belge" is dropped on cancel, and the nationality stays as it was before the form
    // opened.
    QCOMPARE(a->Nationality(), QString());
}

void TestEditPeopleForms::multiEditAuthors()
{
    Window w(m_folder->path());
    TAuthor *a = w.addAuthor("Hugo", "Victor", "Française");
    TAuthor *b = w.addAuthor("Wilde", "Oscar", "Irlandaise");
    a->SetPeriod(s("XIXe"));
    b->SetPeriod(s("XIXe"));
    // The two authors differ in nationality and names but share the period XIXe, which decides
    // which fields show as mixed.
    w.select(TGridKind::Authors, {a, b});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Modification des auteurs"));
            // A field whose values differ across the selection shows "..." and the multiple-values
            // colour. A shared value such as the period does not.
            QCOMPARE(f.combo("cbxNationality")->currentText(), s("..."));
            QCOMPARE(f.base("cbxNationality"), TEditBookForm::multipleValuesColor());
            QCOMPARE(f.base("cbxLastName"), TEditBookForm::multipleValuesColor());
            QVERIFY(f.base("cbxPeriod") != TEditBookForm::multipleValuesColor());
            // Re-evaluated on each change.
            f.combo("cbxPeriod")->setEditText(s("..."));
            QCOMPARE(f.base("cbxPeriod"), TEditBookForm::multipleValuesColor());
            f.combo("cbxPeriod")->setEditText(s("Romantisme"));
            QVERIFY(f.base("cbxPeriod") != TEditBookForm::multipleValuesColor());
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actAuthorUpdate");
    // Fields left at "..." keep each author's own value, while the period typed in the form is
    // written to both.
    QCOMPARE(a->Nationality(), s("Française"));
    QCOMPARE(b->Nationality(), s("Irlandaise"));
    QCOMPARE(a->Period(), s("Romantisme"));
    QCOMPARE(b->Period(), s("Romantisme"));
    QCOMPARE(a->LastName(), s("Hugo"));
    // The multi-edit keeps both authors selected.
    QCOMPARE(w.selected(TGridKind::Authors).size(), 2);
}

void TestEditPeopleForms::styleOfSeveralAuthors()
{
    Window w(m_folder->path());
    TAuthor *a = w.addAuthor("Hugo", "Victor");
    TAuthor *b = w.addAuthor("Wilde", "Oscar");
    a->Style.FontBold = true;
    w.select(TGridKind::Authors, {a, b});
    QString linksCaption;
    // Cancelled at the question: nothing changes.
    w.answers.expect(s("La modification des couleurs s'appliquera à l'ensemble des auteurs sélectionnés."), Answer::No);
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.button("btnStyle")->click();
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actAuthorUpdate");
    // Only a was bold before, so the refused pass must leave a bold and b plain.
    QVERIFY(a->Style.FontBold);
    QVERIFY(!b->Style.FontBold);
    w.answers.expect(s("La modification des couleurs"), Answer::Yes);
    TModalRunner::setDriver([&](QDialog &dialog) {
        // The same driver receives both the author form and the style dialog opened from its style
        // button, so it branches on the dialog's type. The style dialog is accepted directly, with
        // italic checked, without clicking any button.
        if (auto *style = qobject_cast<TDisplayStyleForm *>(&dialog)) {
            linksCaption = style->findChild<QCheckBox *>(QStringLiteral("chkApplyOnLinks"))->text();
            style->findChild<QCheckBox *>(QStringLiteral("chkItalic"))->setChecked(true);
            return int(QDialog::Accepted);
        }
        const Form f{dialog};
        f.button("btnStyle")->click();
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actAuthorUpdate");
    // Both queued questions must have been asked.
    QVERIFY(w.answers.done());
    QVERIFY(a->Style.FontItalic);
    // After the accepted pass, both authors carry one identical style, and that style includes the
    // italic set in the style dialog.
    QCOMPARE(a->Style, b->Style);
    QCOMPARE(linksCaption, s("Appliquer également aux livres de l'auteur"));
}

void TestEditPeopleForms::renameReachesBooks()
{
    Window w(m_folder->path());
    TAuthor *a = w.addAuthor("Martin", "Jean");
    TBook *book = w.c().books().addNew();
    book->AppendAuthor(s("Martin"), s("Jean"), QString(), s("Auteur"));
    book->SetTitle(s("Un"));
    // The modified flag is cleared after building the book, so isModified below can only come from
    // the rename reaching the book.
    w.c().books().setModified(false);
    w.select(TGridKind::Authors, {a});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        // Any dialog other than the single-author modification form is rejected without being
        // touched.
        if (dialog.windowTitle() != s("Modification de l'auteur"))
            return int(QDialog::Rejected);
        f.combo("cbxLastName")->setEditText(s("Martineau"));
        // No known Martineau: the first name is emptied, then typed again.
        f.combo("cbxFirstName")->setEditText(s("Jean"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actAuthorUpdate");
    QCOMPARE(book->AuthorLastNames.at(0), s("Martineau"));
    QVERIFY(w.c().books().isModified());
    // The books list shows the new name.
    const TGrid &books = w.main->grid(TGridKind::Books);
    QString rowText;
    // The first four display columns are joined, so the check passes whichever of them shows the
    // author.
    for (int column = 0; column < 4; ++column)
        rowText += books.DisplayText(books.DisplayRowOf(book), column);
    QVERIFY2(rowText.contains(s("Martineau")), qPrintable(rowText));
}

void TestEditPeopleForms::addBorrower()
{
    Window w(m_folder->path());
    w.addBorrower("Petit", "Luc", "Nantes");
    // With empty-field replacement on, the city left blank in the form is stored as "--", as
    // checked below.
    w.library.configuration().RemplacerChampsVides = true;
    w.main->refreshLists();
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QVERIFY(qobject_cast<TEditBorrowerForm *>(&dialog));
            QCOMPARE(dialog.windowTitle(), s("Ajout d'un nouvel emprunteur"));
            QCOMPARE(f.line("edtAddress")->maxLength(), 255);
            QCOMPARE(f.line("edtPhone")->maxLength(), 20);
            QCOMPARE(f.combo("cbxCity")->lineEdit()->maxLength(), 100);
            // The city completion list offers Nantes, taken from the existing borrower.
            QVERIFY(f.combo("cbxCity")->findText(s("Nantes")) >= 0);
            QCOMPARE(f.line("edtCode")->toolTip(), s("Code ou matricule associé à l'emprunteur (code barre...)"));
            f.combo("cbxLastName")->setEditText(s("Durand"));
            f.combo("cbxFirstName")->setEditText(s("Anne"));
            f.line("edtCode")->setText(s("A7"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBorrowerAdd");
    TBorrower *anne = w.c().borrowers().FindByNames(s("Durand"), s("Anne"));
    QVERIFY(anne);
    QCOMPARE(anne->Code(), s("A7"));
    QCOMPARE(anne->City(), s("--"));
    QCOMPARE(w.selected(TGridKind::Borrowers), QList<TGridRow *>{anne});
}

void TestEditPeopleForms::multiEditBorrowers()
{
    Window w(m_folder->path());
    TBorrower *a = w.addBorrower("Petit", "Luc", "Nantes");
    TBorrower *b = w.addBorrower("Durand", "Anne", "Lyon");
    TLoan *loan = w.c().loans().addNew();
    loan->SetBorrowerLastName(s("Petit"));
    loan->SetBorrowerFirstName(s("Luc"));
    // The loan is tied to borrower a both by name and by LinkedRow, and the code typed in the form
    // must reach it.
    loan->LinkedRow = a;
    w.select(TGridKind::Borrowers, {a, b});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Modification des emprunteurs"));
            QCOMPARE(f.combo("cbxCity")->currentText(), s("..."));
            QCOMPARE(f.base("cbxCity"), TEditBookForm::multipleValuesColor());
            // Both borrowers have an empty e-mail, so that field is a shared value and is not
            // marked as mixed.
            QVERIFY(f.base("edtEmail") != TEditBookForm::multipleValuesColor());
            f.line("edtCode")->setText(s("CLUB"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBorrowerUpdate");
    QCOMPARE(a->City(), s("Nantes"));
    QCOMPARE(b->City(), s("Lyon"));
    QCOMPARE(a->Code(), s("CLUB"));
    QCOMPARE(b->Code(), s("CLUB"));
    // The code typed for both borrowers also reaches the loan linked to a.
    QCOMPARE(loan->BorrowerCode(), s("CLUB"));
    QCOMPARE(w.selected(TGridKind::Borrowers).size(), 2);
}

// Generated authors and borrowers, which differ in nearly every field, edited
// all together: OK after one change leaves every other value as it was (no
// field of the dialogs may turn "..." into something else on the way).
void TestEditPeopleForms::multiEditChangesOnlyWhatIsTyped()
{
    Window w(m_folder->path());
    TSyntheticLibrary::generate(w.c().books(), 40, 5);
    TSyntheticRecords::generateAuthors(w.c().authors(), w.c().books(), 5);
    TSyntheticRecords::generateBorrowers(w.c().borrowers(), 300, 5);
    const struct
    {
        TGridKind kind;
        const char *action;
        const char *field;
        int column;
        int columns;
    } cases[] = {
        {TGridKind::Authors, "actAuthorUpdate", "cbxPeriod", int(AuthorColumn::Period), AuthorColumnCount},
        {TGridKind::Borrowers, "actBorrowerUpdate", "memComments", int(BorrowerColumn::Comments), BorrowerColumnCount},
    };
    for (const auto &c : cases) {
        QList<TGridRow *> all;
        const TGrid &grid = w.main->grid(c.kind);
        w.main->refreshLists();
        // Display rows are scanned from 1 up to DisplayRowCount inclusive. Rows for which RecordAt
        // gives no record are skipped.
        for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
            if (TGridRow *record = grid.RecordAt(row))
                all << record;
        }
        // The check needs more than five records so the multi-edit covers many differing values.
        QVERIFY(all.size() > 5);
        // Takes, for each record in the order of all, the text of every column. Before and after
        // snapshots therefore line up index by index.
        auto snapshot = [&all, &c] {
            QList<QStringList> texts;
            for (const TGridRow *r : all)
                texts << recordTexts(*r, c.columns);
            return texts;
        };
        QList<QStringList> expected = snapshot();
        // The expected state is the snapshot before the edit with only the edited column replaced.
        // Any other column that changes fails the comparison.
        for (QStringList &values : expected)
            values[c.column] = s("Typé pour tous");
        w.select(c.kind, all);
        TModalRunner::setDriver([&](QDialog &dialog) {
            const Form f{dialog};
            QWidget *field = f.find<QWidget>(c.field);
            // The edited field is a combo box for authors and a plain text edit for borrowers, so
            // the text is set through whichever type the widget casts to.
            if (auto *box = qobject_cast<QComboBox *>(field))
                box->setEditText(s("Typé pour tous"));
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
                memo->setPlainText(s("Typé pour tous"));
            f.button("btnOk")->click();
            return dialog.result();
        });
        w.trigger(c.action);
        const QList<QStringList> after = snapshot();
        // Records are compared one at a time so that a failure shows the first record whose texts
        // differ.
        for (int i = 0; i < all.size(); ++i)
            QCOMPARE(after.at(i), expected.at(i));
    }
}

// An author and a borrower with every field at the longest the record
// stores, then OK without a change: no field of the dialogs may cut a value.
void TestEditPeopleForms::longestValuesKept()
{
    Window w(m_folder->path());
    // Makes a string of sevens as long as the column's maxLength, or 300 characters when the
    // column has no positive limit. For example, a maxLength of 50 gives fifty sevens.
    auto longest = [](const TRecordColumnInfo &info) {
        return QString(info.maxLength > 0 ? info.maxLength : 300, QLatin1Char('7'));
    };
    TAuthor *author = w.addAuthor("Hugo", "Victor");
    for (AuthorColumn c : TAuthorEditor::editedColumns())
        author->SetText(c, longest(TAuthor::columnInfo(int(c))));
    // The two dates are set after the loop, which filled every edited author column with sevens,
    // so both date fields hold real dates when OK is clicked.
    author->SetBirthDate(s("12/05/1950"));
    author->SetDeathDate(s("12/05/2001"));
    TBorrower *borrower = w.addBorrower("Petit", "Luc");
    for (BorrowerColumn c : TBorrowerEditor::editedColumns())
        borrower->SetText(c, longest(TBorrower::columnInfo(int(c))));
    const struct
    {
        TGridKind kind;
        TGridRow *record;
        const char *action;
        int columns;
    } cases[] = {{TGridKind::Authors, author, "actAuthorUpdate", AuthorColumnCount},
                 {TGridKind::Borrowers, borrower, "actBorrowerUpdate", BorrowerColumnCount}};
    for (const auto &c : cases) {
        // Every column is captured, not only the edited ones, so any field the form writes back
        // shorter shows up.
        QStringList before;
        for (int k = 0; k < c.columns; ++k)
            before << c.record->Values.text(k);
        w.select(c.kind, {c.record});
        TModalRunner::setDriver([&](QDialog &dialog) {
            Form{dialog}.button("btnOk")->click();
            return dialog.result();
        });
        w.trigger(c.action);
        for (int k = 0; k < c.columns; ++k)
            QCOMPARE(QString::number(k) + u'=' + c.record->Values.text(k), QString::number(k) + u'=' + before.at(k));
    }
}

void TestEditPeopleForms::borrowerLockedElsewhere()
{
    Window w(m_folder->path());
    TBorrower *a = w.addBorrower("Petit", "Luc");
    w.select(TGridKind::Borrowers, {a});
    // Another computer holds the shared file's lock since today: the check
    // refuses before any dialog opens.
    TBorrowerCollection &borrowers = w.c().borrowers();
    // The window's own lock is released first. When the lock has no path yet, a data file in the
    // temporary folder gives it one.
    borrowers.releaseLock();
    if (borrowers.lock().lockPath().isEmpty())
        borrowers.lock().setDataFile(m_folder->path() + QStringLiteral("/Tomary.emp"));
    QFile lock(borrowers.lock().lockPath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    // The lock file is written as three CR LF lines: a program path, the computer name AUTRE-PC,
    // and today's dayNumber.
    lock.write(
        QStringLiteral("C:\\Vinylo\\Vinylo.exe\r\nAUTRE-PC\r\n%1\r\n").arg(dayNumber(QDate::currentDate())).toLatin1());
    lock.close();
    bool opened = false;
    TModalRunner::setDriver([&](QDialog &dialog) {
        opened = true;
        return int(dialog.result());
    });
    // Both the update and the add are refused before any dialog opens, so opened stays false. Each
    // refusal logs the same "W:" message, which names the computer read from the lock file.
    w.trigger("actBorrowerUpdate");
    w.trigger("actBorrowerAdd");
    QVERIFY(!opened);
    const QString refusal =
        s("W:La base des emprunteur est actuellement utilisée par Vinylo sur l'ordinateur AUTRE-PC. Opération "
          "impossible.");
    QCOMPARE(w.answers.messages, (QStringList{refusal, refusal}));
    // The refused update leaves the borrower's name as it was.
    QCOMPARE(a->LastName(), s("Petit"));
}

void TestEditPeopleForms::doubleClickOpensEditor()
{
    Window w(m_folder->path());
    // With ShowDetails on, a double click on each list must still open that list's modification
    // form. The driver only records each dialog's title and rejects it.
    w.library.configuration().ShowDetails = true;
    TAuthor *a = w.addAuthor("Hugo", "Victor");
    TBorrower *b = w.addBorrower("Petit", "Luc");
    QStringList titles;
    TModalRunner::setDriver([&](QDialog &dialog) {
        titles << dialog.windowTitle();
        return int(QDialog::Rejected);
    });
    w.select(TGridKind::Authors, {a});
    w.main->commands().listDoubleClicked(TGridKind::Authors);
    w.select(TGridKind::Borrowers, {b});
    w.main->commands().listDoubleClicked(TGridKind::Borrowers);
    QCOMPARE(titles, (QStringList{s("Modification de l'auteur"), s("Modification de l'emprunteur")}));
}

void TestEditPeopleForms::deleteAll()
{
    Window w(m_folder->path());
    w.addAuthor("Hugo", "Victor");
    w.addBorrower("Petit", "Luc");
    w.main->refreshLists();
    // The Authors tab is made current and the commands refreshed before the delete-all action is
    // triggered.
    w.main->tabs()->setCurrentIndex(int(TCommandState::Tab::Authors));
    w.main->commands().refreshCommands();
    w.answers.expect(s("Tous les auteurs seront irrémédiablement effacés. Voulez-vous continuer ?"), Answer::Yes);
    // The Yes answer empties both the author collection and its grid.
    w.trigger("actAuthorDeleteAll");
    QCOMPARE(w.c().authors().count(), 0);
    QCOMPARE(w.main->grid(TGridKind::Authors).RecordCount(), 0);
    w.answers.expect(s("Tous les emprunteurs seront irrémédiablement effacés. Voulez-vous continuer ?"), Answer::No);
    // The No answer to the borrower question keeps the one borrower.
    w.trigger("actBorrowerDeleteAll");
    QCOMPARE(w.c().borrowers().count(), 1);
    // Both queued questions must have been asked.
    QVERIFY(w.answers.done());
}

void TestEditPeopleForms::savedAndDumped()
{
    Window w(m_folder->path());
    // One author is added through the form, then two borrowers get a phone number through a
    // multi-edit. The collections are then saved, and their files are read back through the
    // command-line dump.
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.combo("cbxLastName")->setEditText(s("Verne"));
        f.combo("cbxFirstName")->setEditText(s("Jules"));
        f.line("edtBirthDate")->setText(s("08/02/1828"));
        f.combo("cbxNationality")->setEditText(s("Française"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actAuthorAdd");
    TBorrower *a = w.addBorrower("Petit", "Luc", "Nantes");
    TBorrower *b = w.addBorrower("Durand", "Anne", "Lyon");
    w.select(TGridKind::Borrowers, {a, b});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.line("edtPhone")->setText(s("0102030405"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBorrowerUpdate");

    auto dump = [](const QString &what, const QString &path) {
        const TCliRun run = runCli({QStringLiteral("dump"), what, path});
        // A non-zero exit code gives an empty string, so the contains checks below fail with an
        // empty dump printed.
        return run.code == 0 ? run.outText() : QString();
    };
    const QString authors = m_folder->path() + QStringLiteral("/Essai.aut");
    // The authors are saved to a named file in the temporary folder. The borrowers are saved to
    // their configured file, resolved against the program folder for the dump.
    QVERIFY(w.c().authors().SaveFile(authors) == TAuthorFile::SaveResult::Saved);
    const QString authorDump = dump(QStringLiteral("--authors"), authors);
    QVERIFY2(authorDump.contains(s("Verne")) && authorDump.contains(s("08/02/1828")) &&
                 authorDump.contains(s("Française")),
             qPrintable(authorDump));
    QVERIFY(w.c().borrowers().SaveFile() == TBorrowerFile::SaveResult::Saved);
    const QString borrowerDump =
        dump(QStringLiteral("--borrowers"),
             makeAbsolutePath(w.library.configuration().programFolder(), w.library.configuration().borrowerFile()));
    // The phone number appears twice because the multi-edit wrote it to both borrowers.
    QCOMPARE(borrowerDump.count(s("0102030405")), 2);
    QVERIFY(borrowerDump.contains(s("Nantes")) && borrowerDump.contains(s("Lyon")));
}

// Expands to main(). The functions after it are members declared in the class, so their position
// in the file does not matter.
QTEST_MAIN(TestEditPeopleForms)
void TestEditPeopleForms::editsPutOnlyTheChangedRowsInPlace_data()
{
    // The flag borrower picks which record is edited. The flag named says whether a book or loan
    // refers to that record.
    QTest::addColumn<bool>("borrower");
    QTest::addColumn<bool>("named");
    QTest::newRow("author named by a book and a loan") << false << true;
    QTest::newRow("author named by nothing") << false << false;
    QTest::newRow("borrower of a loan") << true << true;
    QTest::newRow("borrower without loans") << true << false;
}

// An author or borrower edit reaches only the books and loans that name the
// record: those lists put these rows again in place, and a list none of whose
// records changed is not rebuilt at all (a whole rebuild sorts every book
// again).
void TestEditPeopleForms::editsPutOnlyTheChangedRowsInPlace()
{
    QFETCH(bool, borrower);
    QFETCH(bool, named);
    Window w(m_folder->path());
    TAuthor *author = w.addAuthor("Martin", "Jean");
    TBorrower *person = w.addBorrower("Petit", "Luc");
    w.addAuthor("Zola", "Emile");
    w.addBorrower("Durand", "Anne");
    TBook *other = w.c().books().addNew();
    other->AppendAuthor(s("Zola"), s("Emile"), QString(), s("Auteur"));
    other->SetTitle(s("Germinal"));
    TBook *book = w.c().books().addNew();
    // The book's author is Martin Jean only when an author is being edited and named. Otherwise it
    // is Hugo Jean, which shares the first name but not the edited record.
    book->AppendAuthor(named && !borrower ? s("Martin") : s("Hugo"), s("Jean"), QString(), s("Auteur"));
    book->SetTitle(s("Un"));
    TLoan *loan = w.c().loans().addNew();
    // The loan starts out on Durand Anne. In the named cases it is then pointed at the edited
    // borrower or author.
    loan->SetBorrowerNames(s("Durand"), s("Anne"));
    if (named) {
        if (borrower) {
            loan->SetBorrowerNames(s("Petit"), s("Luc"));
            loan->SetBorrower(person);
        } else {
            loan->Author = author;
            loan->SetAuthorName(author->FullName());
        }
    }
    const TGridKind list = borrower ? TGridKind::Borrowers : TGridKind::Authors;
    w.select(list, {borrower ? static_cast<TGridRow *>(person) : author});

    // A list is rebuilt or has rows put in place: either way its display is laid out again.
    const TGridKind kinds[] = {TGridKind::Books, TGridKind::Authors, TGridKind::Loans, TGridKind::Borrowers};
    // One spy per grid, in the order of kinds, records each layoutAboutToBeRebuilt signal raised
    // during the edit.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (TGridKind kind : kinds)
        spies.push_back(std::make_unique<QSignalSpy>(&w.main->grid(kind), &TGrid::layoutAboutToBeRebuilt));
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.combo("cbxLastName")->setEditText(s("Martineau"));
        f.combo("cbxFirstName")->setEditText(borrower ? s("Luc") : s("Jean"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger(borrower ? "actBorrowerUpdate" : "actAuthorUpdate");

    // Laid out again: the edited record's list, and the books and loans lists
    // only when one of their records took the new name.
    const bool changed[] = {named && !borrower, !borrower, named, borrower};
    for (size_t k = 0; k < std::size(kinds); ++k)
        QVERIFY2(changed[k] == !spies[k]->isEmpty(), qPrintable(QString::number(k)));
    // Joins every display column of the record's row with '|'. When DisplayRowOf gives no positive
    // row, the loop does not run and the text is empty.
    auto rowText = [&w](TGridKind kind, const TGridRow *record) {
        const TGrid &grid = w.main->grid(kind);
        const int row = grid.DisplayRowOf(record);
        QString text;
        for (int column = 0; row > 0 && column < grid.GridColumnCount(); ++column)
            text += grid.DisplayText(row, column) + QLatin1Char('|');
        return text;
    };
    QVERIFY2(rowText(list, borrower ? static_cast<TGridRow *>(person) : author).contains(s("Martineau")),
             qPrintable(rowText(list, borrower ? static_cast<TGridRow *>(person) : author)));
    // The new name reaches the book row only when that book names the edited author, and the loan
    // row only when the loan names the edited record.
    QCOMPARE(rowText(TGridKind::Books, book).contains(s("Martineau")), named && !borrower);
    QCOMPARE(rowText(TGridKind::Loans, loan).contains(s("Martineau")), named);
    // The unrelated book is still displayed after the edit.
    QVERIFY(rowText(TGridKind::Books, other).contains(s("Germinal")));
    // The edited record stays selected and current.
    QCOMPARE(w.selected(list), QList<TGridRow *>{borrower ? static_cast<TGridRow *>(person) : author});
}

#include "tst_editpeopleforms.moc"
