/*
 * Shows statistics about the open collections in a tabbed dialog: totals for books, authors,
 * loans, borrowers and search results, the file names, and the elapsed use time. refresh computes
 * every total through the TStatistics functions and writes the labels; run calls it before the
 * modal loop. While the dialog is visible, a one-second timer rewrites the use time; showEvent
 * starts it and hideEvent stops it. The authors-without-books check box writes straight into the
 * author collection's display mode and signals the change.
 */
#include "TInformationsForm.h"

#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TModalRunner.h"
#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "ui_TInformationsForm.h"

#include <QApplication>
#include <QTimer>

TInformationsForm::TInformationsForm(TConfiguration &configuration, TCollections &collections, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TInformationsForm>())
    , m_configuration(configuration)
    , m_collections(collections)
    , m_timer(new QTimer(this))
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::InformationDialog, configuration);
    // Each tick recomputes only the use time from the clock; the other labels change only on
    // refresh.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &TInformationsForm::refreshUseTime);
    connect(ui->chkAuthorsWithoutBooks, &QCheckBox::toggled, this, &TInformationsForm::showAuthorsWithoutBooks);
}

TInformationsForm::~TInformationsForm() = default;

QTabWidget *TInformationsForm::tabs() const
{
    return ui->pgcInformations;
}

QLabel *TInformationsForm::value(const char *objectName) const
{
    return findChild<QLabel *>(QLatin1String(objectName));
}

bool TInformationsForm::useTimeTicking() const
{
    return m_timer->isActive();
}

void TInformationsForm::refreshUseTime()
{
    ui->lblUseTime->setText(TStatistics::useTimeText(TStatistics::useTimeDays(m_configuration, appClock().now())));
}

void TInformationsForm::refresh()
{
    using namespace TStatistics;
    // The wait cursor covers the whole computation and is restored at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TConfiguration &config = m_configuration;
    const QString currency = config.Monaie;

    refreshUseTime();
    ui->lblProgramFolder->setText(config.programFolder());

    const BookTotals books = ofBooks(m_collections.books(), currency, m_converter);
    ui->lblBookCount->setText(countText(books.count));
    ui->lblBookValue->setText(amountText(books.value, currency));
    ui->lblBookQuote->setText(amountText(books.quote, currency));
    ui->lblBookPages->setText(pagesText(books.pages));
    ui->lblBookWeight->setText(weightText(books.grams));
    QLabel *flagCaptions[4] = {ui->lblFlag1Caption, ui->lblFlag2Caption, ui->lblFlag3Caption, ui->lblFlag4Caption};
    QLabel *flagValues[4] = {ui->lblFlag1, ui->lblFlag2, ui->lblFlag3, ui->lblFlag4};
    for (int i = 0; i < 4; ++i) {
        // A flag without a label still has its count.
        const QString label = config.Database.FlagLabels[i].trimmed();
        // An empty or blank label falls back to "Indicateur n", so the third flag reads
        // "Indicateur 3 :".
        flagCaptions[i]->setText((label.isEmpty() ? tr("Indicateur %1").arg(i + 1) : label) + QStringLiteral(" :"));
        flagValues[i]->setText(countText(books.flags[size_t(i)]));
    }
    ui->lblBookFile->setText(bookFileText(config.bookFile()));

    const AuthorTotals authors = ofAuthors(m_collections.authors());
    ui->lblAuthorCount->setText(countText(authors.count));
    ui->lblAuthorsWithoutBooks->setText(percentText(authors.withoutBooks, authors.count));
    ui->lblBooksPerAuthor->setText(ratioText(authors.books, authors.count));
    ui->lblAuthorFile->setText(config.authorFile());
    {
        // The toggled signal is blocked while the box is synced to the collection's mode, so
        // refresh never triggers showAuthorsWithoutBooks.
        const QSignalBlocker blocker(ui->chkAuthorsWithoutBooks);
        ui->chkAuthorsWithoutBooks->setChecked(m_collections.authors().displayMode
                                               == TAuthorCollection::AuthorsWithoutBooksDisplay);
    }

    const int loansTab = ui->pgcInformations->indexOf(ui->tabLoans);
    ui->pgcInformations->setTabVisible(loansTab, config.ModePret);
    // Outside loan mode the tab is hidden and its totals are not computed, so its labels keep
    // their earlier text.
    if (config.ModePret) {
        const LoanTotals loans = ofLoans(m_collections.loans());
        ui->lblLoanCount->setText(countText(loans.count));
        ui->lblOpenLoans->setText(percentText(loans.open, loans.count));
        ui->lblOverdueLoans->setText(percentText(loans.overdue, loans.count));
        // The reserved-books row shows only when reservations are on; its count comes from the
        // book totals.
        ui->layLoans->setRowVisible(ui->lblReservedBooks, config.Reservation);
        ui->lblReservedBooks->setText(countText(books.reserved));
        ui->lblLoanFile->setText(bookFileText(config.loanFile()));
    }

    const int borrowersTab = ui->pgcInformations->indexOf(ui->tabBorrowers);
    ui->pgcInformations->setTabVisible(borrowersTab, config.ModeEmprunteur);
    if (config.ModeEmprunteur) {
        const BorrowerTotals borrowers = ofBorrowers(m_collections.borrowers(), m_collections.loans());
        ui->lblBorrowerCount->setText(countText(borrowers.count));
        ui->lblBorrowersWithLoans->setText(percentText(borrowers.withOpenLoans, borrowers.count));
        ui->lblBorrowersOverdue->setText(percentText(borrowers.withOverdueLoans, borrowers.count));
        ui->lblBorrowerFile->setText(config.borrowerFile());
    }

    // Without search results, the search labels show default-constructed totals.
    const BookTotals found = m_searchResults ? ofBooks(*m_searchResults, currency, m_converter) : BookTotals();
    ui->lblSearchCount->setText(countText(found.count));
    ui->lblSearchValue->setText(amountText(found.value, currency));
    ui->lblSearchQuote->setText(amountText(found.quote, currency));
    ui->lblSearchPages->setText(pagesText(found.pages));
    ui->lblSearchWeight->setText(weightText(found.grams));
    QApplication::restoreOverrideCursor();
}

int TInformationsForm::run()
{
    // Refreshing first means the labels are current when the modal dialog appears.
    refresh();
    return TModalRunner::exec(*this);
}

void TInformationsForm::showAuthorsWithoutBooks(bool on)
{
    TAuthorCollection &authors = m_collections.authors();
    const int mode = on ? TAuthorCollection::AuthorsWithoutBooksDisplay : TAuthorCollection::NormalDisplay;
    // An unchanged mode returns early, so the collection is not filtered again and no signal is
    // sent.
    if (authors.displayMode == mode)
        return;
    authors.displayMode = mode;
    authors.ApplyDisplayMode();
    Q_EMIT authorsDisplayChanged();
}

void TInformationsForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The use time is written at once instead of one second later at the first tick.
    refreshUseTime();
    m_timer->start();
}

void TInformationsForm::hideEvent(QHideEvent *event)
{
    // The timer stops before the dialog hides, so it never ticks while the dialog is hidden.
    m_timer->stop();
    QDialog::hideEvent(event);
}
