/*
 * Shows the recently opened databases from the configuration in a dialog with two uses: a launcher
 * that only lets the user pick a database to open, and a manager that reorders, removes or cleans
 * entries and writes the list back on OK. The form keeps a working copy of the list in m_list. The
 * list widget holds one item per row only for selection and tool tips, while a delegate paints
 * each row from that same copy. Every edit goes to m_list, which returns the row to select, and
 * rebuild then refills the widget and sets the buttons.
 */
#include "TDatabasesForm.h"

#include "ui/widgets/TGradientBackground.h"
#include "ui/widgets/TModalRunner.h"
#include "core/TConfiguration.h"
#include "library/TDatabaseSet.h"
#include "ui_TDatabasesForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int Padding = 4;
// The widest the folder line may get, and also the width each row asks for.
constexpr int FolderWidth = 400;

// Two lines per database: name (bold), description and date; folder and
// number of books in grey.
class TRecentDatabaseDelegate : public QStyledItemDelegate
{
public:
    // The delegate holds a reference to the form's own list, so it always paints the current copy;
    // it must not outlive the form.
    TRecentDatabaseDelegate(const TRecentDatabaseList &list, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_list(list)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const QFontMetrics metrics(option.font);
        // Two text lines and three paddings: with a line spacing of 16, a row is 2 * 16 + 3 * 4 =
        // 44 pixels high and 400 wide.
        return QSize(FolderWidth, 2 * metrics.lineSpacing() + 3 * Padding);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The widget and m_list are rebuilt together, but a row outside the list is left unpainted
        // rather than read.
        if (index.row() < 0 || index.row() >= m_list.count())
            return;
        const TRecentDatabase &row = m_list.at(index.row());
        painter->save();
        const QRect area = option.rect;
        if (option.state & QStyle::State_Selected) {
            QLinearGradient gradient(area.topLeft(), area.bottomLeft());
            gradient.setColorAt(0.0, QColor(0xEE, 0xF5, 0xFF));
            gradient.setColorAt(1.0, QColor(0xB9, 0xD7, 0xFC));
            painter->fillRect(area, gradient);
            painter->setPen(QColor(0x84, 0xAC, 0xDD));
            painter->drawRect(area.adjusted(0, 0, -1, -1));
        } else {
            painter->fillRect(area, option.palette.base());
        }

        const QColor textColor = option.palette.color(QPalette::WindowText);
        const QColor grey(0x80, 0x80, 0x80);
        QFont normal = option.font;
        QFont bold = normal;
        bold.setBold(true);
        const QFontMetrics normalMetrics(normal);
        const QFontMetrics boldMetrics(bold);
        // Text keeps 6 pixels from the left and right edges and 4 from the top and bottom.
        const QRect inner = area.adjusted(Padding + 2, Padding, -Padding - 2, -Padding);
        const int lineHeight = normalMetrics.lineSpacing();
        const QRect first(inner.left(), inner.top(), inner.width(), lineHeight);
        // The second line starts one line height plus one padding below the first.
        const QRect second(inner.left(), inner.top() + lineHeight + Padding, inner.width(), lineHeight);

        // First line: the date at the right, the name and description before it.
        const QString date = row.modifiedText();
        // An empty date takes no room; a date 70 pixels wide reserves 70 + 8 = 78.
        const int dateWidth = date.isEmpty() ? 0 : normalMetrics.horizontalAdvance(date) + 2 * Padding;
        int left = first.left();
        const int nameRoom = first.width() - dateWidth;
        const QString name = boldMetrics.elidedText(row.displayName, Qt::ElideRight, nameRoom);
        painter->setFont(bold);
        // A database whose file no longer exists has its name in grey and no description.
        painter->setPen(row.exists ? textColor : grey);
        painter->drawText(QRect(left, first.top(), nameRoom, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, name);
        // The description starts right after the name as drawn, elided or not.
        left += boldMetrics.horizontalAdvance(name);
        painter->setFont(normal);
        painter->setPen(textColor);
        if (row.exists && !row.description.isEmpty()) {
            // The description gets what is left between the end of the name and the date's
            // reserved room.
            const int room = first.right() - dateWidth - left;
            const QString description
                = normalMetrics.elidedText(QStringLiteral(" - ") + row.description, Qt::ElideRight, room);
            painter->drawText(QRect(left, first.top(), room, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                              description);
        }
        if (!date.isEmpty())
            painter->drawText(first, Qt::AlignRight | Qt::AlignVCenter, date);

        // Second line: the folder, and the number of books at the right.
        painter->setPen(grey);
        const QString count = row.countText();
        const int countWidth = count.isEmpty() ? 0 : normalMetrics.horizontalAdvance(count) + 2 * Padding;
        const int folderRoom = std::min(FolderWidth, second.width() - countWidth);
        painter->drawText(QRect(second.left(), second.top(), folderRoom, lineHeight),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          normalMetrics.elidedText(row.folderText, Qt::ElideMiddle, folderRoom));
        if (!count.isEmpty())
            painter->drawText(second, Qt::AlignRight | Qt::AlignVCenter, count);
        painter->restore();
    }

private:
    const TRecentDatabaseList &m_list;
};

} // namespace

TDatabasesForm::TDatabasesForm(TConfiguration &configuration, TDatabaseSet &databases, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TDatabasesForm>())
    , m_configuration(configuration)
    , m_databases(databases)
{
    ui->setupUi(this);
    TGradientBackground::apply(this, TGradientBackground::Surface::InformationDialog, configuration);
    // The delegate receives m_list before prepare fills it, and draws whatever the list holds at
    // paint time.
    ui->lstDatabases->setItemDelegate(new TRecentDatabaseDelegate(m_list, ui->lstDatabases));
    // The filter turns Space, and Enter in launcher mode, into opening the current database.
    ui->lstDatabases->installEventFilter(this);
    connect(ui->lstDatabases, &QListWidget::currentRowChanged, this, &TDatabasesForm::updateButtons);
    connect(ui->lstDatabases, &QListWidget::itemDoubleClicked, this, &TDatabasesForm::openCurrent);
    connect(ui->btnOpen, &QPushButton::clicked, this, &TDatabasesForm::openCurrent);
    connect(ui->btnDelete, &QPushButton::clicked, this, &TDatabasesForm::removeCurrent);
    connect(ui->btnUp, &QPushButton::clicked, this, &TDatabasesForm::moveCurrentUp);
    connect(ui->btnDown, &QPushButton::clicked, this, &TDatabasesForm::moveCurrentDown);
    connect(ui->btnClean, &QPushButton::clicked, this, &TDatabasesForm::cleanMissing);
    connect(ui->btnOk, &QPushButton::clicked, this, &TDatabasesForm::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TDatabasesForm::reject);
}

TDatabasesForm::~TDatabasesForm() = default;

// Every call starts afresh: the chosen path is cleared and the list is reloaded from the
// configuration. In launcher mode all buttons are hidden, so only a double-click or a key opens a
// database.
void TDatabasesForm::prepare(Mode mode)
{
    m_mode = mode;
    m_chosenPath.clear();
    const bool manage = mode == Mode::Manage;
    setWindowTitle(manage ? tr("Gestion des bases récentes") : tr("Choix de la base de livres à ouvrir"));
    ui->lblInfo->setText(manage ? tr("Liste des dernières bases de livres ouvertes")
                                : tr("Double-cliquez sur la base de livres que vous souhaitez ouvrir"));
    for (QPushButton *button : {ui->btnOpen, ui->btnDelete, ui->btnUp, ui->btnDown, ui->btnClean, ui->btnOk,
                                ui->btnCancel})
        button->setVisible(manage);
    ui->btnOk->setDefault(manage);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_list = TRecentDatabaseList::fromConfiguration(m_configuration);
    QApplication::restoreOverrideCursor();
    // The first row is selected, or none when the list is empty.
    rebuild(m_list.isEmpty() ? -1 : 0);
}

void TDatabasesForm::rebuild(int current)
{
    // The blocker stops currentRowChanged while the items are cleared and refilled, so
    // updateButtons runs once, at the end, for the final row.
    const QSignalBlocker blocker(ui->lstDatabases);
    ui->lstDatabases->clear();
    for (const TRecentDatabase &row : m_list.rows()) {
        auto *item = new QListWidgetItem(row.displayName, ui->lstDatabases);
        item->setToolTip(row.path);
    }
    // current may be -1, which leaves no row selected and all row buttons disabled.
    ui->lstDatabases->setCurrentRow(current);
    updateButtons();
}

void TDatabasesForm::updateButtons()
{
    const int row = currentRow();
    ui->btnOpen->setEnabled(m_list.canOpen(row));
    ui->btnDelete->setEnabled(m_list.canRemove(row));
    ui->btnUp->setEnabled(m_list.canMoveUp(row));
    ui->btnDown->setEnabled(m_list.canMoveDown(row));
    ui->btnClean->setEnabled(m_list.canClean());
}

int TDatabasesForm::currentRow() const
{
    return ui->lstDatabases->currentRow();
}

void TDatabasesForm::setCurrentRow(int row)
{
    ui->lstDatabases->setCurrentRow(row);
}

void TDatabasesForm::openCurrent()
{
    const int row = currentRow();
    if (!m_list.canOpen(row))
        return;
    // If the user does not agree to leave the open database, the dialog stays as it is.
    if (!m_databases.askToKeepCurrent())
        return;
    m_chosenPath = m_list.at(row).path;
    // done is called directly, so accept is skipped and the edited list is not written when a
    // database is opened.
    done(Accepted);
}

void TDatabasesForm::removeCurrent()
{
    // Each edit returns the row to select next, and rebuild refills the widget from the changed
    // list.
    rebuild(m_list.remove(currentRow()));
}

void TDatabasesForm::moveCurrentUp()
{
    rebuild(m_list.moveUp(currentRow()));
}

void TDatabasesForm::moveCurrentDown()
{
    rebuild(m_list.moveDown(currentRow()));
}

void TDatabasesForm::cleanMissing()
{
    rebuild(m_list.clean(currentRow()));
}

void TDatabasesForm::accept()
{
    // In launcher mode accept does nothing, so the dialog closes only by opening a database or by
    // being rejected.
    if (m_mode != Mode::Manage)
        return;
    // The configuration is changed only here; a cancelled manager leaves it as it was.
    m_list.writeTo(m_configuration);
    QDialog::accept();
}

bool TDatabasesForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->lstDatabases && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Space opens the current database in both modes; Enter does so only in launcher mode and
        // is otherwise left to the dialog, where OK is the default button.
        if (key == Qt::Key_Space || (enter && m_mode == Mode::Launcher)) {
            openCurrent();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString TDatabasesForm::runLauncher(TConfiguration &configuration, TDatabaseSet &databases, QWidget *parent)
{
    TDatabasesForm form(configuration, databases, parent);
    form.prepare(Mode::Launcher);
    // With no recent database or only one, the dialog is never shown and the result is empty.
    if (form.list().count() <= 1)
        return QString();
    // The exec result is not needed: a cancel leaves the chosen path empty.
    TModalRunner::exec(form);
    return form.chosenPath();
}

TDatabasesForm::ManageResult TDatabasesForm::runManage(TConfiguration &configuration, TDatabaseSet &databases,
                                                       QWidget *parent)
{
    TDatabasesForm form(configuration, databases, parent);
    form.prepare(Mode::Manage);
    const int result = TModalRunner::exec(form);
    ManageResult outcome;
    outcome.pathToOpen = form.chosenPath();
    // Opening a database also ends with Accepted, but then the path is not empty, so listWritten
    // is true only for OK.
    outcome.listWritten = result == Accepted && outcome.pathToOpen.isEmpty();
    return outcome;
}

QListWidget *TDatabasesForm::databaseList() const { return ui->lstDatabases; }
QPushButton *TDatabasesForm::openButton() const { return ui->btnOpen; }
QPushButton *TDatabasesForm::deleteButton() const { return ui->btnDelete; }
QPushButton *TDatabasesForm::upButton() const { return ui->btnUp; }
QPushButton *TDatabasesForm::downButton() const { return ui->btnDown; }
QPushButton *TDatabasesForm::cleanButton() const { return ui->btnClean; }
QPushButton *TDatabasesForm::okButton() const { return ui->btnOk; }
QPushButton *TDatabasesForm::cancelButton() const { return ui->btnCancel; }
