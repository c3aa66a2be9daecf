#include "TDetailPanel.h"

#include "core/TCodes.h"
#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "grid/TGrid.h"
#include "grid/TGridColumn.h"
#include "grid/TGridRow.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

TDetailPanel::TDetailPanel(const TGrid &grid, const TConfiguration &configuration, int firstDetailIndex,
                           QWidget *parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_configuration(configuration)
    , m_firstDetailIndex(firstDetailIndex)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pages = new QTabWidget(this);
    m_pages->setDocumentMode(true);
    layout->addWidget(m_pages);
    addPage(QStringLiteral("Général"));
    if (firstDetailIndex >= 0)
        addPage(QStringLiteral("Détails"));
    else
        m_pages->tabBar()->hide();
    setMinimumWidth(330);
}

QFormLayout *TDetailPanel::addPage(const QString &title)
{
    auto *scroll = new QScrollArea(m_pages);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *form = new QFormLayout(content);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    scroll->setWidget(content);
    m_pages->addTab(scroll, title);
    m_forms << form;
    return form;
}

bool TDetailPanel::codeLooksInvalid(const QString &code, bool checkOn)
{
    if (!checkOn || code.isEmpty() || code == TMultipleValues)
        return false;
    QString ean = code;
    return !isIsbnValid(code) && !isEanValid(ean);
}

void TDetailPanel::showRecord(const TGridRow *record)
{
    for (QFormLayout *form : std::as_const(m_forms)) {
        while (form->rowCount() > 0)
            form->removeRow(0);
    }
    if (!record)
        return;
    // Columns in data order, under the names of the grid's own columns. A
    // column without a name (a flag the database leaves unlabelled) is not
    // shown, nor one whose header only shortens a combination of fields shown
    // on their own ("Cycle + Tome").
    for (int dataIndex = 1; dataIndex <= m_grid.ColumnCount(); ++dataIndex) {
        const TGridColumn *column = m_grid.ColumnByDataIndex(dataIndex);
        if (!column || !column->Available || column->Caption != column->Name)
            continue;
        const int index = column->valueIndex();
        const QString value = record->Values.text(index);
        const bool yesNo = column->CompareKind == ckYesNo;
        if (value.isEmpty() && index != m_codeIndex && !yesNo)
            continue;
        QFormLayout *form = (m_firstDetailIndex >= 0 && index >= m_firstDetailIndex) ? m_forms.last() : m_forms.first();
        const QString name = QStringLiteral("fld") + QString::number(index);
        if (yesNo) {
            // A check box that only shows the value.
            auto *box = new QCheckBox(column->Name, form->parentWidget());
            box->setChecked(value == QLatin1String("1"));
            box->setFocusPolicy(Qt::NoFocus);
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            box->setObjectName(name);
            form->addRow(box);
            continue;
        }
        QWidget *field = nullptr;
        if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'))) {
            auto *text = new QPlainTextEdit(value, form->parentWidget());
            text->setReadOnly(true);
            text->setMaximumHeight(110);
            field = text;
        } else {
            auto *line = new QLineEdit(value, form->parentWidget());
            line->setReadOnly(true);
            line->setCursorPosition(0);
            if (index == m_codeIndex && codeLooksInvalid(value, m_configuration.CheckIsbnCode))
                line->setStyleSheet(QStringLiteral("QLineEdit { background: #ff8080; }"));
            field = line;
        }
        field->setObjectName(name);
        form->addRow(column->Name, field);
    }
}
