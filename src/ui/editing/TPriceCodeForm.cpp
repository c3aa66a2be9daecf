/*
 * Implements the price-code dialog over a TPriceCodeDraft built from the codes and books, so the
 * real collection changes only when run() gets OK. Picking a publisher fills the collection list
 * again, and picking a collection fills the grid again. Before either, the grid's rows are stored
 * into the draft under the pair the grid was showing. m_filling mutes the list signals while the
 * fill functions rebuild the lists, and those functions then set m_publisher and m_collection
 * themselves. paintLists colours the entries that have codes after each grid change.
 */
#include "TPriceCodeForm.h"

#include "ui_TPriceCodeForm.h"

#include "data/TPriceCode.h"
#include "ui/widgets/TModalRunner.h"

#include <QInputDialog>
#include <QScopedValueRollback>

namespace {
// Marks list entries whose draft has codes; all other entries use the palette's text colour.
const QColor CodesColour(0x00, 0x80, 0x00);
}

TPriceCodeForm::TPriceCodeForm(const TPriceCodeCollection &codes, const TBookCollection &books, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TPriceCodeForm>())
    , m_draft(codes, books)
{
    m_ui->setupUi(this);
    // Both columns share the grid's width: a long price never scrolls the
    // sizes out of view.
    m_ui->grdCodes->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_ui->grdCodes->addAction(m_ui->actDeleteShown);
    m_ui->grdCodes->addAction(m_ui->actDeleteAll);
    // The default prompt; QInputDialog::getText returns an empty string when cancelled, and the
    // handlers below stop on an empty name.
    askName = [this](const QString &title, const QString &prompt) {
        return QInputDialog::getText(this, title, prompt);
    };
    connect(m_ui->lstPublishers, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (m_filling)
            return;
        // The grid is stored under the old pair before m_publisher changes; swapping these two
        // steps would file the rows under the new publisher.
        storeGrid();
        m_publisher = text;
        // An empty name selects row 0, the first collection.
        fillCollections(QString());
    });
    connect(m_ui->lstCollections, &QListWidget::currentTextChanged, this, [this](const QString &text) {
        if (m_filling)
            return;
        storeGrid();
        m_collection = text;
        fillGrid();
    });
    connect(m_ui->btnNewPublisher, &QPushButton::clicked, this, [this] {
        // The name that addPublisher returns is the one selected; an empty result, such as from a
        // cancelled prompt, leaves everything as it was.
        const QString name = m_draft.addPublisher(askName(tr("Nouvel éditeur"),
                                                          tr("Veuillez saisir le nom du nouvel éditeur")));
        if (name.isEmpty())
            return;
        storeGrid();
        fillPublishers(name);
    });
    connect(m_ui->btnNewCollection, &QPushButton::clicked, this, [this] {
        // Without a publisher there is nowhere to add a collection.
        if (m_publisher.isEmpty())
            return;
        const QString name = m_draft.addCollection(
            m_publisher, askName(tr("Nouvelle collection"), tr("Veuillez saisir le nom de la nouvelle collection")));
        if (name.isEmpty())
            return;
        storeGrid();
        fillCollections(name);
    });
    connect(m_ui->btnAddRow, &QToolButton::clicked, this, &TPriceCodeForm::addRow);
    connect(m_ui->btnDeleteRow, &QToolButton::clicked, this, &TPriceCodeForm::deleteRow);
    connect(m_ui->actDeleteShown, &QAction::triggered, this, [this] {
        // Removes the shown pair's codes from the draft, then rebuilds the grid and the colours
        // from it.
        m_draft.deleteShown(m_publisher, m_collection);
        fillGrid();
        paintLists();
    });
    connect(m_ui->actDeleteAll, &QAction::triggered, this, [this] {
        m_draft.deleteAll();
        fillGrid();
        paintLists();
    });
    connect(m_ui->btnOk, &QPushButton::clicked, this, &TPriceCodeForm::accept);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &TPriceCodeForm::reject);
    fillPublishers(QString());
}

TPriceCodeForm::~TPriceCodeForm() = default;

bool TPriceCodeForm::run(TPriceCodeCollection &codes, const TBookCollection &books, QWidget *parent)
{
    // The draft is built from the codes, so a cancelled dialog leaves the codes as they were.
    TPriceCodeForm form(codes, books, parent);
    if (TModalRunner::exec(form) != QDialog::Accepted)
        return false;
    // Runs after exec has returned, by which time accept() has stored the grid one last time.
    form.draft().acceptInto(codes);
    return true;
}

void TPriceCodeForm::accept()
{
    // Stores the grid first, so edits to the pair still on screen reach the draft; Cancel skips
    // this step.
    storeGrid();
    QDialog::accept();
}

void TPriceCodeForm::fillPublishers(const QString &select)
{
    {
        // The rollback resets m_filling when the block ends, so the currentTextChanged signals
        // fired by clear and setCurrentRow are ignored.
        const QScopedValueRollback filling(m_filling, true);
        m_ui->lstPublishers->clear();
        m_ui->lstPublishers->addItems(m_draft.publishers());
        const auto found = m_ui->lstPublishers->findItems(select, Qt::MatchFixedString);
        // A name that is not found, including an empty one, falls back to row 0; on an empty list
        // nothing is selected and currentItem is null.
        m_ui->lstPublishers->setCurrentRow(found.isEmpty() ? 0 : m_ui->lstPublishers->row(found.first()));
    }
    // Read here because the signal handler ignored the change; a null item gives an empty
    // publisher.
    m_publisher = m_ui->lstPublishers->currentItem() ? m_ui->lstPublishers->currentItem()->text() : QString();
    fillCollections(QString());
}

void TPriceCodeForm::fillCollections(const QString &select)
{
    {
        const QScopedValueRollback filling(m_filling, true);
        m_ui->lstCollections->clear();
        // With no publisher the list stays empty, so m_collection becomes empty as well.
        if (!m_publisher.isEmpty())
            m_ui->lstCollections->addItems(m_draft.collections(m_publisher));
        const auto found = m_ui->lstCollections->findItems(select, Qt::MatchFixedString);
        m_ui->lstCollections->setCurrentRow(found.isEmpty() ? 0 : m_ui->lstCollections->row(found.first()));
    }
    m_collection = m_ui->lstCollections->currentItem() ? m_ui->lstCollections->currentItem()->text() : QString();
    fillGrid();
}

void TPriceCodeForm::fillGrid()
{
    const QList<TPriceCodeDraft::Row> rows = m_draft.rows(m_publisher, m_collection);
    QTableWidget *grid = m_ui->grdCodes;
    // At least one row is always shown, blank when the pair has none, so there is always a cell to
    // type in: zero draft rows give one empty row, three give three.
    grid->setRowCount(qMax(1, int(rows.size())));
    for (int r = 0; r < grid->rowCount(); ++r) {
        const TPriceCodeDraft::Row row = r < rows.size() ? rows.at(r) : TPriceCodeDraft::Row();
        grid->setItem(r, 0, new QTableWidgetItem(row.first));
        grid->setItem(r, 1, new QTableWidgetItem(row.second));
    }
    paintLists();
}

QList<TPriceCodeDraft::Row> TPriceCodeForm::gridRows() const
{
    QList<TPriceCodeDraft::Row> rows;
    const QTableWidget *grid = m_ui->grdCodes;
    for (int r = 0; r < grid->rowCount(); ++r) {
        // A missing item reads as empty text, so a row that was never filled still gives two empty
        // strings.
        const auto text = [grid, r](int c) { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); };
        rows.append({text(0), text(1)});
    }
    return rows;
}

void TPriceCodeForm::storeGrid()
{
    // A cell being typed in counts: leaving it commits it.
    m_ui->grdCodes->setCurrentItem(nullptr);
    // Every grid row, blank ones included, goes to the draft; the draft decides what it keeps.
    m_draft.store(m_publisher, m_collection, gridRows());
}

void TPriceCodeForm::paintLists()
{
    for (int i = 0; i < m_ui->lstPublishers->count(); ++i) {
        QListWidgetItem *item = m_ui->lstPublishers->item(i);
        item->setForeground(m_draft.hasCodes(item->text()) ? CodesColour : palette().color(QPalette::Text));
    }
    for (int i = 0; i < m_ui->lstCollections->count(); ++i) {
        QListWidgetItem *item = m_ui->lstCollections->item(i);
        item->setForeground(m_draft.hasCodes(m_publisher, item->text()) ? CodesColour
                                                                        : palette().color(QPalette::Text));
    }
}

void TPriceCodeForm::addRow()
{
    QTableWidget *grid = m_ui->grdCodes;
    int row = -1;
    // Takes the first row whose two cells are missing or only whitespace; the loop stops as soon
    // as a row is found.
    for (int r = 0; r < grid->rowCount() && row < 0; ++r) {
        const auto blank = [grid, r](int c) { return !grid->item(r, c) || grid->item(r, c)->text().trimmed().isEmpty(); };
        if (blank(0) && blank(1))
            row = r;
    }
    // With no blank row, one is added with two empty items, so editItem below has an item to open.
    if (row < 0) {
        row = grid->rowCount();
        grid->insertRow(row);
        grid->setItem(row, 0, new QTableWidgetItem());
        grid->setItem(row, 1, new QTableWidgetItem());
    }
    grid->setCurrentCell(row, 0);
    grid->editItem(grid->item(row, 0));
}

void TPriceCodeForm::deleteRow()
{
    QTableWidget *grid = m_ui->grdCodes;
    const int row = grid->currentRow();
    if (row < 0)
        return;
    // The last row is cleared rather than removed, which keeps the one-row minimum that fillGrid
    // sets.
    if (grid->rowCount() == 1) {
        grid->setItem(0, 0, new QTableWidgetItem());
        grid->setItem(0, 1, new QTableWidgetItem());
    } else {
        grid->removeRow(row);
    }
}
