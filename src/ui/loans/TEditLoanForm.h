#pragma once

#include "loans/TLending.h"
#include "loans/TLoanChecks.h"

#include <QDialog>
#include <QList>

#include <memory>

class QComboBox;
class QWidget;
class TBook;
class TBorrowerBoxes;
class TCollections;
class TLoan;

namespace Ui {
class TEditLoanForm;
}

// The loan editor: the book (or, for several, the list of books), the
// borrower and the loan itself. New loans for one or several books, or the
// changes of one or several loans; the checks of OK are the rules' own
// (checkLoanValues), the work is TLending's.
class TEditLoanForm : public QDialog
{
    Q_OBJECT
public:
    explicit TEditLoanForm(TCollections &collections, QWidget *parent = nullptr);
    ~TEditLoanForm() override;

    // Opens the editor on new loans of these books (none: any book chosen in
    // the editor) and makes them on OK. Returns the loans made.
    QList<TLoan *> lend(const QList<TBook *> &books);
    // Opens the editor on these loans and writes the changes back on OK.
    bool edit(const QList<TLoan *> &loans);

    // Fills the editor without running it (the two above, the gallery, tests).
    void prepareNew(const QList<TBook *> &books);
    void prepareModify(const QList<TLoan *> &loans);

    TLoanEditMode mode() const { return m_mode; }
    bool isDeployed() const { return m_deployed; }
    void setDeployed(bool deployed);
    // What the boxes hold now, and the book the title box names (none: a
    // title of no known book).
    TLoanValues values() const;
    TBook *chosenBook() const;

    // The colour the boxes holding "..." take in the multi modes (0xAAFFFF).
    static QColor multipleValuesColor();
    static constexpr int FoldedHeight = 428;
    static constexpr int DeployedHeight = 523;

public Q_SLOTS:
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void clear();
    void setMode(TLoanEditMode mode);
    void fillBookLists();
    // The book boxes show these books and select the first one's values.
    void showBooks(const QList<TBook *> &books);
    void selectBook(TBook *book);
    void authorChosen(const QString &text);
    void titleChosen(const QString &text);
    void cycleChosen(const QString &text);
    void volumeChosen(const QString &text);
    void numberTyped(const QString &text);
    void codeTyped(const QString &text);
    void updateDelay();
    void updateHighlights();
    void chooseColours();
    QWidget *fieldWidget(TLoanField field) const;

    std::unique_ptr<Ui::TEditLoanForm> ui;
    TCollections &m_c;
    TLending m_lending;
    TBorrowerBoxes *m_borrower = nullptr;
    TLoanEditMode m_mode = TLoanEditMode::NewSingle;
    bool m_deployed = true;
    bool m_filling = false;
    // The books the book boxes show (their lists follow this order) and the
    // one selected.
    QList<TBook *> m_shown;
    TBook *m_chosen = nullptr;
    // The loans being modified (none in the "new" modes).
    QList<TLoan *> m_loans;
    // The editor's colour set; whether it applies on OK.
    TDisplayStyle m_style;
    bool m_styleChosen = false;
    bool m_stylesDiffer = false;
};
