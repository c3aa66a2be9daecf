/*
 * Builds a read-only table of the edits a replace would make, one row per edit with four cells
 * (record, field label for the target, before, after), and puts a count line above it. show()
 * makes the dialog on its own stack and runs it modally, so the dialog lives only for that call.
 */
#include "TReplacePreviewForm.h"

#include "ui_TReplacePreviewForm.h"

#include "ui/widgets/TModalRunner.h"

#include <QHeaderView>
#include <QTableWidgetItem>

TReplacePreviewForm::TReplacePreviewForm(TReplace::Target target, const QList<TReplace::Edit> &edits, QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TReplacePreviewForm>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnClose, &QPushButton::clicked, this, &QDialog::accept);
    // An empty list still opens the dialog, with this message in place of a count and a table with
    // no rows.
    m_ui->lblCount->setText(edits.isEmpty() ? tr("Aucune valeur ne serait remplacée.")
                                            : tr("Valeurs qui seraient remplacées : %1").arg(edits.size()));
    QTableWidget *grid = m_ui->grdEdits;
    grid->setRowCount(int(edits.size()));
    for (int row = 0; row < edits.size(); ++row) {
        const TReplace::Edit &e = edits.at(row);
        // The cell order fixes the column order and must match the four columns of grdEdits.
        const QString cells[] = {e.record, TReplace::fieldLabel(target, e.field), e.before, e.after};
        for (int column = 0; column < 4; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            // The tooltip carries the whole text because the first three columns may be narrowed
            // below.
            item->setToolTip(cells[column]);
            grid->setItem(row, column, item);
        }
    }
    grid->resizeColumnsToContents();
    // Only the first three columns are capped at 220 pixels after sizing to their contents; the
    // "after" column keeps its full width. For example, a 400-pixel record column becomes 220 and
    // a 90-pixel field column stays 90.
    for (int column = 0; column < 3; ++column)
        grid->setColumnWidth(column, qMin(grid->columnWidth(column), 220));
}

TReplacePreviewForm::~TReplacePreviewForm() = default;

void TReplacePreviewForm::show(TReplace::Target target, const QList<TReplace::Edit> &edits, QWidget *parent)
{
    TReplacePreviewForm dialog(target, edits, parent);
    TModalRunner::exec(dialog);
}
