#include "TAuthorBorrowerCommands.h"

#include "TEditAuthorForm.h"
#include "TEditBorrowerForm.h"
#include "data/TCollections.h"
#include "library/TLibrary.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"
#include "ui/core/TMainCommands.h"
#include "ui/grid/TGridView.h"

#include <QAction>
#include <QSet>
#include <QTabWidget>

TAuthorBorrowerCommands::TAuthorBorrowerCommands(TMain &main, TLibrary &library, TMainActions &actions, Hooks hooks)
    : QObject(&main)
    , m_main(main)
    , m_library(library)
    , m_actions(actions)
    , m_hooks(std::move(hooks))
{}

void TAuthorBorrowerCommands::connectCommands()
{
    const struct
    {
        const char16_t *name;
        std::function<void()> run;
    } commands[] = {
        {u"actAuthorAdd", [this] { addAuthor(); }},
        {u"actAuthorUpdate", [this] { editAuthors(); }},
        {u"actBorrowerAdd", [this] { addBorrower(); }},
        {u"actBorrowerUpdate", [this] { editBorrowers(); }},
    };
    for (const auto &c : commands) {
        const QString name = QString::fromUtf16(c.name);
        m_actions.setAvailable(name);
        connect(m_actions.action(name), &QAction::triggered, this, c.run);
    }
}

QList<TGridRow *> TAuthorBorrowerCommands::selection(TGridKind list) const
{
    QList<TGridRow *> records;
    QSet<const TGridRow *> seen;
    for (TGridRow *row : m_main.grid(list).SelectionModel().SelectedRecords()) {
        if (row && !seen.contains(row)) {
            seen.insert(row);
            records << row;
        }
    }
    return records;
}

void TAuthorBorrowerCommands::addAuthor()
{
    TAuthorEditor editor(m_library.collections());
    editor.openAdd();
    TEditAuthorForm form(editor, &m_main);
    form.load();
    form.run();
    const QList<TAuthor *> &added = form.changedAuthors();
    showChanged(TGridKind::Authors, QList<TGridRow *>(added.begin(), added.end()));
}

void TAuthorBorrowerCommands::editAuthors()
{
    QList<TAuthor *> authors;
    for (TGridRow *row : selection(TGridKind::Authors))
        authors << static_cast<TAuthor *>(row);
    if (authors.isEmpty())
        return;
    TAuthorEditor editor(m_library.collections());
    editor.openModify(authors);
    TEditAuthorForm form(editor, &m_main);
    form.load();
    form.run();
    const QList<TAuthor *> &changed = form.changedAuthors();
    showChanged(TGridKind::Authors, QList<TGridRow *>(changed.begin(), changed.end()));
}

void TAuthorBorrowerCommands::addBorrower()
{
    // The shared borrower file may be held by another program.
    if (!m_library.collections().borrowers().CanChange())
        return;
    TBorrowerEditor editor(m_library.collections());
    editor.openAdd();
    TEditBorrowerForm form(editor, &m_main);
    form.load();
    form.run();
    const QList<TBorrower *> &added = form.changedBorrowers();
    showChanged(TGridKind::Borrowers, QList<TGridRow *>(added.begin(), added.end()));
}

void TAuthorBorrowerCommands::editBorrowers()
{
    QList<TBorrower *> borrowers;
    for (TGridRow *row : selection(TGridKind::Borrowers))
        borrowers << static_cast<TBorrower *>(row);
    if (borrowers.isEmpty() || !m_library.collections().borrowers().CanChange())
        return;
    TBorrowerEditor editor(m_library.collections());
    editor.openModify(borrowers);
    TEditBorrowerForm form(editor, &m_main);
    form.load();
    form.run();
    const QList<TBorrower *> &changed = form.changedBorrowers();
    showChanged(TGridKind::Borrowers, QList<TGridRow *>(changed.begin(), changed.end()));
}

void TAuthorBorrowerCommands::showChanged(TGridKind list, const QList<TGridRow *> &records)
{
    if (records.isEmpty())
        return;
    // Names reach the books and the loans: every list is rebuilt and sorted
    // again, each keeping its selection.
    m_hooks.change([this] { m_hooks.refresh(); });
    m_main.tabs()->setCurrentIndex(
        int(list == TGridKind::Authors ? TCommandState::Tab::Authors : TCommandState::Tab::Borrowers));
    TGrid &grid = m_main.grid(list);
    const QSet<const TGridRow *> wanted(records.begin(), records.end());
    QList<int> rows;
    int current = -1;
    for (int row = 1; row <= grid.DisplayRowCount(); ++row) {
        const TGridRow *record = grid.RecordAt(row);
        if (record && wanted.contains(record)) {
            rows << row;
            if (record == records.last() || current < 0)
                current = row;
        }
    }
    if (!rows.isEmpty()) {
        grid.SelectionModel().SetCurrentRow(current);
        grid.SelectionModel().SetSelection(rows);
    }
    if (TGridView *view = m_main.gridView(list)) {
        view->viewport()->update();
        view->setFocus();
    }
    m_main.currentRecordChanged(list);
    m_main.commands().readSelection(list);
    m_main.commands().refreshCommands();
    m_main.refreshState();
}
