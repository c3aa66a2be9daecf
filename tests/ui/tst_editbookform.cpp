/*
 * Qt Test cases for the book editor, TEditBookForm, opened the way a user would open it: through
 * the main window's add, update and duplicate actions, or a double click on the list. Window adds
 * books to the library and selects them in the books grid. A TModalRunner driver then fills the
 * editor's widgets, found by object name through Form, and clicks a button. Most drivers put their
 * checks inside an inner lambda called at once. The QTest macros expand to a bare return, which
 * cannot appear in the outer lambda because it must return the dialog's int result. init resets
 * the program flags and makes a fresh library folder for each test.
 */
#include "core/TNames.h"
#include "core/TProgramFlags.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "editing/TBookEditor.h"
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
#include "ui/editing/TAuthorForm.h"
#include "ui/editing/TEditBookForm.h"
#include "ui/media/TKeywordsFrame.h"
#include "ui/media/TLinkFrame.h"
#include "ui/grid/TGridView.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window over an empty library, with a few books.
struct Window : TTestWindow
{
    using TTestWindow::TTestWindow;
    using TTestWindow::select;
    // Adds a book with one author (last name only, with the role "Auteur"), a title and a number.
    // It goes straight into the collection, so the grid sees it only after a refresh or a
    // selection.
    TBook *addBook(const char *last, const char *title, const char *number = "")
    {
        TBook *b = library.collections().books().addNew();
        b->AppendAuthor(s(last), QString(), QString(), s("Auteur"));
        b->SetTitle(s(title));
        b->SetNumber(s(number));
        return b;
    }
    // The using declaration above keeps the base select overloads visible next to this one. TBook
    // pointers are turned into TGridRow pointers for the books grid.
    void select(const QList<TBook *> &books) { select(TGridKind::Books, QList<TGridRow *>(books.begin(), books.end())); }
    TBook *currentBook() const
    {
        const TGrid &grid = main->grid(TGridKind::Books);
        // The record on the grid's current row. The cast holds because the books grid lists books.
        return static_cast<TBook *>(grid.RecordAt(grid.SelectionModel().CurrentRow()));
    }
};

// The editor's widgets by their names.
struct Form
{
    QDialog &dialog;
    template <typename T>
    T *find(const char *name) const
    {
        // qFatal stops the run and names the widget, so a renamed widget is reported by name
        // rather than dereferenced as null.
        T *widget = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QLineEdit *line(const char *name) const { return find<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return find<QComboBox>(name); }
    QAbstractButton *button(const char *name) const { return find<QAbstractButton>(name); }
    QLabel *label(const char *name) const { return find<QLabel>(name); }
};

} // namespace

// The book editor driven as a user would, through the main window's commands.
class TestEditBookForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void addBook();
    void okAgain();
    void duplicateLineFollowsTheBooks();
    void priceProposedOnLeavingAField();
    void framesInTheEditor();
    void styleOfSeveralBooks();
    void multiEdit();
    void multiEditYears();
    void multiEditChangesOnlyWhatIsTyped();
    void longestValuesKept();
    void previousNext();
    void duplicateOne();
    void savedAndDumped();
    void duplicateSeveral();
    void okWithoutChangeKeepsEveryValue_data();
    void okWithoutChangeKeepsEveryValue();
    void authorDialogOutsideTheEditor();

private:
    TTestHome m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestEditBookForm::init()
{
    // Program flags are global, so each test starts from the defaults.
    programFlags() = TProgramFlags();
    m_folder = std::make_unique<QTemporaryDir>();
    QDir().mkpath(m_folder->path() + QStringLiteral("/Livre"));
    QDir().mkpath(m_folder->path() + QStringLiteral("/Auteur"));
}

void TestEditBookForm::addBook()
{
    Window w(m_folder->path());
    w.addBook("Zola", "Germinal");
    // Automatic author creation is what adds the typed last name to the author base, as checked at
    // the end.
    w.library.configuration().AuthorCreationAuto = true;
    // The lists are refreshed so the name drop-downs include the book added just before.
    w.main->refreshLists();
    bool stayed = false;
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Ajout d'un nouveau livre"));
            QVERIFY(f.button("btnHelp")->isVisible());
            QVERIFY(!f.button("btnOkAgain")->isVisible());
            QCOMPARE(f.combo("cbxRole")->currentText(), s("Auteur"));
            QCOMPARE(f.line("edtTitle")->maxLength(), 100);
            QCOMPARE(f.line("edtVolume")->maxLength(), 7);
            // Drop-downs from the books.
            QVERIFY(f.combo("cbxLastName")->findText(s("Zola")) >= 0);
            QVERIFY2(f.button("btnWeb")->isEnabled(), "the main window offers the web look-up");
            QTest::keyClicks(f.combo("cbxLastName")->lineEdit(), s("Hugo"));
            // The storage label quotes the title with each character the file cannot keep shown as
            // '?'. A title with no such character hides it again.
            f.line("edtTitle")->setText(s("Łódź"));
            // The character the book file cannot keep is told at once.
            QVERIFY(f.label("lblStorage")->isVisible());
            QVERIFY(f.label("lblStorage")->text().contains(s("?ód?")));
            f.line("edtTitle")->setText(s("Les Misérables"));
            QVERIFY(!f.label("lblStorage")->isVisible());
            // A bad date keeps the dialog open: an error box, no question.
            f.line("edtAcquisitionDate")->setText(s("31/02/2001"));
            f.button("btnOk")->click();
            stayed = dialog.isVisible() && dialog.result() == 0;
            f.line("edtAcquisitionDate")->setText(s("12/05/2001"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookAdd");
    QVERIFY(stayed);
    QCOMPARE(w.answers.messages, QStringList{s("E:Le format de la date d'achat est incorrect (31/02/2001).")});
    QVERIFY(w.answers.questions.isEmpty());
    // The book added before the dialog, plus the one saved by OK.
    QCOMPARE(w.library.collections().books().count(), 2);
    TBook *book = w.currentBook();
    QVERIFY(book);
    QCOMPARE(book->Title(), s("Les Misérables"));
    QCOMPARE(book->AuthorsText(), s("Hugo"));
    QCOMPARE(book->AcquisitionDate(), s("12/05/2001"));
    QVERIFY(w.library.collections().books().isModified());
    QVERIFY(w.library.collections().authors().FindByNames(s("Hugo"), QString(), QString()));
}

void TestEditBookForm::okAgain()
{
    Window w(m_folder->path());
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            f.line("edtTitle")->setText(s("Premier"));
            // Holding Shift swaps OK for the OK-again button, and releasing it brings OK back.
            QTest::keyPress(f.line("edtTitle"), Qt::Key_Shift, Qt::ShiftModifier);
            QVERIFY(f.button("btnOkAgain")->isVisible());
            QVERIFY(!f.button("btnOk")->isVisible());
            // OK-again stores the book, then clears the form for the next one without closing the
            // dialog.
            f.button("btnOkAgain")->click();
            QTest::keyRelease(f.line("edtTitle"), Qt::Key_Shift);
            QVERIFY(f.button("btnOk")->isVisible());
            // Cleared for the next book, still open.
            QVERIFY(dialog.isVisible());
            QCOMPARE(f.line("edtTitle")->text(), QString());
            QCOMPARE(dialog.windowTitle(), s("Ajout d'un nouveau livre"));
            // The book just stored is proposed as a duplicate at once.
            f.line("edtTitle")->setText(s("premier"));
            QTRY_VERIFY(f.label("lblDuplicate")->isVisible());
            QVERIFY(f.label("lblDuplicate")->text().contains(s("« Premier »")));
            f.line("edtTitle")->setText(s("Second"));
            QVERIFY(!f.label("lblDuplicate")->isVisible());
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookAdd");
    QCOMPARE(w.library.collections().books().count(), 2);
    // The first book was stored by OK-again; the second became the current book when OK closed the
    // dialog.
    QCOMPARE(w.library.collections().books().at(0)->Title(), s("Premier"));
    QCOMPARE(w.currentBook()->Title(), s("Second"));
}

// The duplicate index is kept from one opening to the next: what changed in
// between (here two titles) is what the line follows.
void TestEditBookForm::duplicateLineFollowsTheBooks()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Hugo", "Les Misérables", "");
    TBook *b = w.addBook("Zola", "Nana", "");
    QString title;
    QString author;
    bool first = true;
    bool shown = false;
    QString line;
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            // The author first: the title's change reads it.
            f.combo("cbxLastName")->setEditText(author);
            f.line("edtTitle")->setText(title);
            // The first index is made in steps while the dialog shows; the
            // later openings only bring it up to date, before it shows.
            if (first)
                QTRY_VERIFY(f.label("lblDuplicate")->isVisible());
            first = false;
            // The later openings read the line without waiting; only the first opening needs to
            // wait.
            shown = f.label("lblDuplicate")->isVisible();
            line = f.label("lblDuplicate")->text();
            f.button("btnCancel")->click();
        }();
        return dialog.result();
    });
    title = s("Nana");
    author = s("Zola");
    // The first opening finds the book whose title and author match those typed.
    w.trigger("actBookAdd");
    QVERIFY(shown);
    QVERIFY(line.contains(s("« Nana »")));

    a->SetTitle(s("Quatrevingt-treize"));
    b->SetTitle(s("Germinal"));
    const struct
    {
        const char *title;
        const char *author;
        bool found;
    } openings[] = {{"Nana", "Zola", false}, {"Les Misérables", "Hugo", false}, {"quatrevingt-treize", "HUGO", true}};
    for (const auto &o : openings) {
        title = s(o.title);
        author = s(o.author);
        w.trigger("actBookAdd");
        // Each opening's line state must agree with whether its pair is expected to match.
        QCOMPARE(shown, o.found);
    }
    QVERIFY(line.contains(s("« Quatrevingt-treize »")));
}

// Leaving the size (then the publisher) with a publisher and a size and no
// cost puts the price code's price in the cost; a typed cost stays.
void TestEditBookForm::priceProposedOnLeavingAField()
{
    Window w(m_folder->path());
    // The price-code entry: a name, "<Toutes>" in the second field, the size list "F1;F2", and the
    // price. The lower-case "folio" and "f2" typed below still match it.
    w.library.priceCodes().add({s("Folio"), s("<Toutes>"), s("F1;F2"), s("5,50")});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            // A FocusOut event is sent by hand, which runs the form's leave handlers without
            // moving the real focus.
            QFocusEvent leave(QEvent::FocusOut);
            f.combo("cbxPublisher")->setEditText(s("folio"));
            QApplication::sendEvent(f.combo("cbxPublisher"), &leave);
            QCOMPARE(f.line("edtCost")->text(), QString()); // no size yet
            f.combo("cbxSize")->setEditText(s("f2"));
            // For the size, the event goes to the combo's line edit rather than to the combo, and
            // both routes are expected to work.
            QApplication::sendEvent(f.combo("cbxSize")->lineEdit(), &leave);
            QCOMPARE(f.line("edtCost")->text(), s("5,50"));
            f.line("edtCost")->setText(s("3"));
            QApplication::sendEvent(f.combo("cbxCollection"), &leave);
            // A cost that is already typed is not replaced on leaving another field.
            QCOMPARE(f.line("edtCost")->text(), s("3"));
            f.line("edtTitle")->setText(s("Proposé"));
            f.line("edtCost")->clear();
            // With the cost cleared, leaving the format field proposes the price again. That
            // proposed price is what gets saved.
            QApplication::sendEvent(f.combo("cbxFormat"), &leave);
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookAdd");
    QCOMPARE(w.library.collections().books().count(), 1);
    QCOMPARE(w.library.collections().books().at(0)->Cost(), s("5,50"));
}

void TestEditBookForm::multiEdit()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Hugo", "Un");
    TBook *b = w.addBook("Hugo", "Deux");
    TBook *c = w.addBook("Hugo", "Trois");
    w.addBook("Zola", "Autre");
    w.select({a, b, c});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Modification des livres"));
            // The titles differ, so the field shows "..." on the marker background. The shared
            // last name shows plainly.
            QCOMPARE(f.line("edtTitle")->text(), s("..."));
            QCOMPARE(f.line("edtTitle")->palette().color(QPalette::Base), TEditBookForm::multipleValuesColor());
            QVERIFY(f.combo("cbxLastName")->lineEdit()->palette().color(QPalette::Base) != TEditBookForm::multipleValuesColor());
            QVERIFY(!f.button("btnPrevious")->isVisible());
            QVERIFY(!f.button("btnWeb")->isVisible());
            // Typing re-evaluates the background.
            f.combo("cbxCategory")->setEditText(s("Roman"));
            // Typing "..." in a field brings the marker background back.
            f.line("edtNumber")->setText(s("..."));
            QCOMPARE(f.line("edtNumber")->palette().color(QPalette::Base), TEditBookForm::multipleValuesColor());
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    // The fields left at "..." keep each book's own value, while the category typed goes to all
    // three books.
    QCOMPARE(a->Title(), s("Un"));
    QCOMPARE(c->Title(), s("Trois"));
    for (TBook *book : {a, b, c})
        QCOMPARE(book->Category(), s("Roman"));
    // The edited books stay selected.
    QCOMPARE(w.main->grid(TGridKind::Books).SelectionModel().SelectedRecords().size(), size_t(3));
    QVERIFY(w.library.collections().books().isModified());
}

// The year field is a four-digit masked edit, which cannot hold "..." nor a
// year stored otherwise: books whose years differ, or a book whose year is
// not digits, keep them when another field is changed, and a year typed over
// the marker goes to every book.
void TestEditBookForm::multiEditYears()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Hugo", "Un");
    TBook *b = w.addBook("Hugo", "Deux");
    TBook *c = w.addBook("Hugo", "Trois");
    a->SetPublishedYear(s("1856"));
    b->SetPublishedYear(s("1862"));
    w.select({a, b, c});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            // The years differ (one of them empty), so the field shows the marker.
            QCOMPARE(f.line("edtYear")->text(), s("..."));
            QCOMPARE(f.line("edtYear")->palette().color(QPalette::Base), TEditBookForm::multipleValuesColor());
            f.combo("cbxLocation")->setEditText(s("Grenier"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    QCOMPARE(a->PublishedYear(), s("1856"));
    QCOMPARE(b->PublishedYear(), s("1862"));
    // The third book had no year and keeps none.
    QCOMPARE(c->PublishedYear(), QString());
    QCOMPARE(c->Location(), s("Grenier"));

    // Typed after the marker, the digits replace it.
    w.select({a, b, c});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QLineEdit *year = f.line("edtYear");
            year->setFocus();
            year->end(false);
            // Typed at the end, "1901x2" leaves "1901": the marker is replaced, the letter is
            // refused, and the digit beyond four is dropped.
            QTest::keyClicks(year, s("1901x2"));
            QCOMPARE(year->text(), s("1901"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    for (TBook *book : {a, b, c})
        QCOMPARE(book->PublishedYear(), s("1901"));

    // One book again: the mask is back.
    w.select({a});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            // With one book, the four-digit mask comes back and shows the stored year.
            QCOMPARE(f.line("edtYear")->inputMask(), s("9999"));
            QCOMPARE(f.line("edtYear")->text(), s("1901"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    QCOMPARE(a->PublishedYear(), s("1901"));

    // A year stored otherwise than in digits is kept while it is not touched.
    c->SetPublishedYear(s("XIXe"));
    w.select({c});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QCOMPARE(f.line("edtYear")->text(), s("XIXe"));
            f.line("edtTitle")->setText(s("Trois bis"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    QCOMPARE(c->Title(), s("Trois bis"));
    QCOMPARE(c->PublishedYear(), s("XIXe"));
}

// Books that differ in every field, edited together: OK after one change
// leaves every other value of every book as it was (no field of the dialog
// may turn "..." into something else on the way).
void TestEditBookForm::multiEditChangesOnlyWhatIsTyped()
{
    Window w(m_folder->path());
    TBookCollection &books = w.library.collections().books();
    TSyntheticLibrary::generate(books, 30, 3);
    QList<TBook *> all;
    for (int i = 0; i < books.count(); ++i)
        all << books.at(i);
    // Every column's text, plus the picture and link lists, for each book in order. A stray change
    // in any of them shows in the comparison.
    auto snapshot = [&all] {
        QList<QStringList> texts;
        for (const TBook *b : all)
            texts << (recordTexts(*b, BookColumnCount) << b->Pictures.toStringList() << b->Links.toStringList());
        return texts;
    };
    QList<QStringList> expected = snapshot();
    for (QStringList &values : expected)
        values[toIndex(BookColumn::Dimensions)] = s("10x20");
    w.select(all);
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        // No QTest macro is used here, so no inner lambda is needed.
        f.line("edtDimensions")->setText(s("10x20"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    const QList<QStringList> after = snapshot();
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(after.at(i), expected.at(i));
}

// Every field of a book at the longest the book stores, then OK without a
// change: no field of the dialog may cut a value shorter.
void TestEditBookForm::longestValuesKept()
{
    Window w(m_folder->path());
    TBook *b = w.addBook("Hugo", "Un");
    for (BookColumn c : TBookEditor::editedColumns()) {
        if (c != BookColumn::Rating)
            b->SetText(c, QString(TBook::maxLength(toIndex(c)), QLatin1Char('7')));
    }
    // The date is set to a valid one after the loop, because a bad date keeps the dialog open on
    // OK.
    b->SetAcquisitionDate(s("12/05/2001"));
    // Names as long as a file may hold them.
    b->ClearAuthors();
    b->AppendAuthor(QString(80, QLatin1Char('A')), QString(80, QLatin1Char('B')), QString(80, QLatin1Char('C')),
                    s("Auteur"));
    const QStringList names{b->AuthorLastNames.at(0), b->AuthorFirstNames.at(0), b->AuthorNickNames.at(0)};
    QStringList before;
    // Every column is captured, so the comparison below can check each one.
    for (int c = 0; c < BookColumnCount; ++c)
        before << b->Values.text(c);
    w.select({b});
    TModalRunner::setDriver([&](QDialog &dialog) {
        Form{dialog}.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    for (int c = 0; c < BookColumnCount; ++c) {
        if (c != toIndex(BookColumn::Rating))
            QCOMPARE(QString::fromLatin1(TBook::columnInfo(c).name) + u'=' + b->Values.text(c),
                     QString::fromLatin1(TBook::columnInfo(c).name) + u'=' + before.at(c));
    }
    QCOMPARE((QStringList{b->AuthorLastNames.at(0), b->AuthorFirstNames.at(0), b->AuthorNickNames.at(0)}), names);
}

void TestEditBookForm::framesInTheEditor()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Hugo", "Un");
    TBook *b = w.addBook("Hugo", "Deux");
    a->Links.assign({s("https://example.org/un")});
    b->Links.assign({s("https://example.org/deux")});
    a->SetKeywords(s("roman"));
    // One book: the frames show its lists, and what is typed is kept.
    w.select({a});
    QStringList shown;
    TModalRunner::setDriver([&](QDialog &dialog) {
        // Read when the dialog opens: the links of the one selected book.
        shown = dialog.findChild<TLinkFrame *>()->Links();
        dialog.findChild<TKeywordsFrame *>()->SetText(s("roman policier"));
        const Form f{dialog};
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    QCOMPARE(shown, QStringList{s("https://example.org/un")});
    QCOMPARE(a->Keywords(), s("roman policier"));
    // Two books whose links differ: the links frame leaves them alone.
    w.select({a, b});
    bool several = false;
    TModalRunner::setDriver([&](QDialog &dialog) {
        // Multiple() reports that the selected books' links differ. OK then leaves each book's
        // links as they were.
        several = dialog.findChild<TLinkFrame *>()->Multiple();
        const Form f{dialog};
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    QVERIFY(several);
    QCOMPARE(a->Links.at(0), s("https://example.org/un"));
    QCOMPARE(b->Links.at(0), s("https://example.org/deux"));
}

void TestEditBookForm::styleOfSeveralBooks()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Hugo", "Un");
    TBook *b = w.addBook("Hugo", "Deux");
    a->Style.FontBold = true; // the two styles differ
    w.select({a, b});
    // The question about colours applying to the selection is answered Yes. The test checks at the
    // end that it was asked.
    w.answers.expect(s("La modification des couleurs s'appliquera"), TUserInteraction::Answer::Yes);
    TModalRunner::setDriver([&](QDialog &dialog) {
        // The style button opens a second modal dialog through the same driver. The cast tells it
        // apart from the editor.
        if (auto *style = qobject_cast<TDisplayStyleForm *>(&dialog)) {
            style->findChild<QCheckBox *>(QStringLiteral("chkItalic"))->setChecked(true);
            return int(QDialog::Accepted);
        }
        const Form f{dialog};
        f.button("btnStyle")->click();
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    QVERIFY(w.answers.done());
    QVERIFY(a->Style.FontItalic);
    // Both books end with one and the same style, even though their styles differed before.
    QCOMPARE(a->Style, b->Style);
}

void TestEditBookForm::previousNext()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Auteur A", "A");
    TBook *b = w.addBook("Auteur B", "B");
    TBook *c = w.addBook("Auteur C", "C");
    w.select({a});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Modification du livre"));
            QVERIFY(f.button("btnPrevious")->isVisible());
            // The first book is open, so Previous is disabled.
            QVERIFY(!f.button("btnPrevious")->isEnabled());
            QVERIFY(f.button("btnNext")->isEnabled());
            QVERIFY(f.button("btnSwapNames")->isVisible());
            f.line("edtPages")->setText(s("100"));
            // Next stores the page count typed for the current book before moving on. That is how
            // each book gets its own value below.
            f.button("btnNext")->click();
            QCOMPARE(f.line("edtTitle")->text(), s("B"));
            QVERIFY(f.button("btnPrevious")->isEnabled());
            f.line("edtPages")->setText(s("200"));
            f.button("btnNext")->click();
            QCOMPARE(f.line("edtTitle")->text(), s("C"));
            QVERIFY(!f.button("btnNext")->isEnabled());
            f.line("edtPages")->setText(s("300"));
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    // A double click on the books list opens the editor when details are shown.
    w.library.configuration().ShowDetails = true;
    // With details shown, a double click on the books list opens the editor on the selected book.
    w.main->commands().listDoubleClicked(TGridKind::Books);
    QCOMPARE(a->PagesNb(), s("100"));
    QCOMPARE(b->PagesNb(), s("200"));
    QCOMPARE(c->PagesNb(), s("300"));
    // The book shown when OK was pressed becomes the grid's current book.
    QCOMPARE(w.currentBook(), c);
}

void TestEditBookForm::duplicateOne()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Hugo", "Un", "5");
    a->SetCode(s("2070360024"));
    w.select({a});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            QCOMPARE(dialog.windowTitle(), s("Duplication du livre"));
            QCOMPARE(f.line("edtTitle")->text(), s("Un"));
            // The book it comes from is named, quietly.
            QVERIFY(f.label("lblDuplicate")->isVisible());
            QVERIFY(f.label("lblDuplicate")->text().contains(s("« Un »")));
            f.line("edtCode")->setText(QString());
            f.line("edtTitle")->setText(s("Un, tome 2"));
            QVERIFY(!f.label("lblDuplicate")->isVisible());
            f.button("btnOk")->click();
        }();
        return dialog.result();
    });
    w.trigger("actBookDuplicate");
    QCOMPARE(w.library.collections().books().count(), 2);
    QCOMPARE(w.currentBook()->Title(), s("Un, tome 2"));
    // The number is carried over from the source book.
    QCOMPARE(w.currentBook()->Number(), s("5"));
}

// Add, edit three at once, duplicate, save: the book file holds the values,
// as tomary-cli reads them.
void TestEditBookForm::savedAndDumped()
{
    Window w(m_folder->path());
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.combo("cbxLastName")->setEditText(s("Hugo"));
        f.line("edtTitle")->setText(s("Les Contemplations"));
        f.line("edtNumber")->setText(s("17"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookAdd");
    TBook *added = w.currentBook();
    TBook *b = w.addBook("Zola", "Germinal");
    TBook *c = w.addBook("Verne", "Michel Strogoff");
    w.select({added, b, c});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.combo("cbxLocation")->setEditText(s("Bibliothèque du salon"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookUpdate");
    w.select({b});
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        f.line("edtTitle")->setText(s("Germinal (poche)"));
        f.button("btnOk")->click();
        return dialog.result();
    });
    w.trigger("actBookDuplicate");
    QCOMPARE(w.library.collections().books().count(), 4);

    const QString path = m_folder->path() + QStringLiteral("/Essai.LIV");
    // The collection is saved to a real file, and the dump command reads it back as tab-separated
    // lines.
    QVERIFY(w.library.collections().books().SaveFile(path, false, true) == TBookFile::SaveResult::Saved);
    const TCliRun dump = runCli({QStringLiteral("dump"), path});
    QCOMPARE(dump.code, 0);
    const QStringList lines = dump.outText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Matches the title only as a whole field between tabs, so "Germinal" does not pick up
    // "Germinal (poche)". It returns an empty string when no line matches, which then fails the
    // contains check.
    auto line = [&lines](const QString &title) {
        for (const QString &l : lines) {
            if (l.contains(QLatin1Char('\t') + title + QLatin1Char('\t')))
                return l;
        }
        return QString();
    };
    QVERIFY(line(s("Les Contemplations")).contains(s("Hugo")));
    QVERIFY(line(s("Les Contemplations")).contains(s("\t17\t")));
    QVERIFY(line(s("Michel Strogoff")).contains(s("Bibliothèque du salon")));
    QVERIFY(line(s("Germinal")).contains(s("Bibliothèque du salon")));
    // The duplicate carries the location set by the three-book edit on its source.
    QVERIFY(line(s("Germinal (poche)")).contains(s("Bibliothèque du salon")));
}

void TestEditBookForm::duplicateSeveral()
{
    Window w(m_folder->path());
    TBook *a = w.addBook("Hugo", "Un");
    TBook *b = w.addBook("Zola", "Deux");
    w.select({a, b});
    // The question asked before copying several books is answered Yes, and no editor is expected
    // for these copies.
    w.answers.expect(s("Souhaitez-vous dupliquer 2 entrées"), TUserInteraction::Answer::Yes);
    w.trigger("actBookDuplicate");
    TGrid &grid = w.main->grid(TGridKind::Books);
    QCOMPARE(grid.RecordCount(), 4);
    QCOMPARE(grid.DisplayRowCount(), 4);
    // The copies are in the list; the originals stay selected.
    const TBookCollection &books = w.library.collections().books();
    // The copies are at positions 2 and 3 in the collection, and each has its own display row.
    QVERIFY(grid.DisplayRowOf(books.at(2)) > 0);
    QVERIFY(grid.DisplayRowOf(books.at(3)) > 0);
    // After duplication the two originals are still the selection.
    const TGridRowList selected = grid.SelectionModel().SelectedRecords();
    QCOMPARE(selected.size(), 2);
    QVERIFY(selected.contains(a) && selected.contains(b));
    QVERIFY(w.answers.done());
}

void TestEditBookForm::okWithoutChangeKeepsEveryValue_data()
{
    QTest::addColumn<int>("ratingType");
    QTest::addColumn<bool>("several");
    // The rating type is 0 for the list and 1 for marks, and each is run with one book per edit
    // and with several.
    QTest::newRow("list, one book") << 0 << false;
    QTest::newRow("list, several books") << 0 << true;
    QTest::newRow("marks, one book") << 1 << false;
    QTest::newRow("marks, several books") << 1 << true;
}

// Books whose ratings are empty, unknown or set, and whose other fields are
// filled or not: OK in the editor without touching anything changes no value
// (an empty rating shows "Non défini" but stays empty), for one book and for
// several, whose ratings differ or are all empty.
void TestEditBookForm::okWithoutChangeKeepsEveryValue()
{
    QFETCH(int, ratingType);
    QFETCH(bool, several);
    Window w(m_folder->path());
    w.library.configuration().RatingType = ratingType;
    TBook *a = w.addBook("Hugo", "Un", "1");
    TBook *b = w.addBook("Hugo", "Deux");
    TBook *c = w.addBook("Hugo", "Trois", "3");
    b->SetRating(s("Super"));
    // The third book's rating is in the form of the chosen rating type.
    c->SetRating(ratingType == 0 ? s("Bien") : s("12/20"));
    c->SetPublishedYear(s("1862"));
    c->SetCategory(s("Roman"));
    TBook *d = w.addBook("Zola", "Quatre", "4");
    const QList<TBook *> all{a, b, c, d};
    auto snapshot = [&all] {
        QList<QStringList> texts;
        for (const TBook *book : all)
            texts << recordTexts(*book, BookColumnCount);
        return texts;
    };
    const QList<QStringList> before = snapshot();
    int opened = 0;
    TModalRunner::setDriver([&](QDialog &dialog) {
        ++opened;
        Form{dialog}.button("btnOk")->click();
        return dialog.result();
    });
    const QList<QList<TBook *>> edits =
        several ? QList<QList<TBook *>>{all, {a, b}, {a, d}} : QList<QList<TBook *>>{{a}, {b}, {c}};
    for (const QList<TBook *> &books : edits) {
        w.select(books);
        w.trigger("actBookUpdate");
    }
    // One dialog per edit, so no edit closed without showing the editor.
    QCOMPARE(opened, int(edits.size()));
    const QList<QStringList> after = snapshot();
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(after.at(i), before.at(i));
    // The empty rating stays empty even though the editor showed a value for it.
    QCOMPARE(a->Rating(), QString());
    QVERIFY(w.answers.done());
}

// The author dialog the web lookup borrows: the books' and the author base's
// names to choose from, the same completion, the entry given back on OK only.
void TestEditBookForm::authorDialogOutsideTheEditor()
{
    Window w(m_folder->path());
    w.addBook("Zola", "Germinal");
    w.library.collections().authors().addNew(s("Pratchett"), s("Terry"), QString());
    // The entry's values are shown when the dialog opens, and written back only on OK.
    TAuthorEntry entry{s("Rowling"), s("J. K."), QString(), s("Auteur")};
    bool shown = false;
    TModalRunner::setDriver([&](QDialog &dialog) {
        const Form f{dialog};
        [&] {
            shown = true;
            QCOMPARE(f.combo("cbxLastName")->currentText(), s("Rowling"));
            // The drop-down offers both the books' last names and the author base's names.
            QVERIFY(f.combo("cbxLastName")->findText(s("Zola")) >= 0);
            QVERIFY(f.combo("cbxLastName")->findText(s("Pratchett")) >= 0);
            f.combo("cbxLastName")->lineEdit()->clear();
            // Typing a last name known to the author base fills in that author's first name.
            QTest::keyClicks(f.combo("cbxLastName")->lineEdit(), s("Pratchett"));
            QCOMPARE(f.combo("cbxFirstName")->currentText(), s("Terry"));
            f.combo("cbxRole")->setEditText(s("Préface"));
        }();
        return int(QDialog::Accepted);
    });
    QVERIFY(TAuthorForm::editOutside(w.library.collections(), entry, true, w.main.get()));
    QVERIFY(shown);
    QCOMPARE(entry.lastName, s("Pratchett"));
    QCOMPARE(entry.firstName, s("Terry"));
    QCOMPARE(entry.role, s("Préface"));

    TModalRunner::setDriver([&](QDialog &dialog) {
        Form{dialog}.combo("cbxLastName")->setEditText(s("Autre"));
        return int(QDialog::Rejected);
    });
    // Rejected returns false and leaves the entry as the first call wrote it.
    QVERIFY(!TAuthorForm::editOutside(w.library.collections(), entry, false, w.main.get()));
    QCOMPARE(entry.lastName, s("Pratchett"));
}

QTEST_MAIN(TestEditBookForm)
#include "tst_editbookform.moc"
