#pragma once

#include "editing/TBorrowerEditor.h"

#include <QDialog>
#include <QList>

#include <memory>

namespace Ui {
class TEditBorrowerForm;
}

// The borrower editor: adds a borrower or modifies one or several at once.
// The rules are TBorrowerEditor's. Escape cancels; OK has no checks.
class TEditBorrowerForm : public QDialog
{
    Q_OBJECT
public:
    explicit TEditBorrowerForm(TBorrowerEditor &editor, QWidget *parent = nullptr);
    ~TEditBorrowerForm() override;

    // Shows the editor's values: call after one of the editor's open*().
    void load();
    int run();
    // The borrowers created or changed by OK.
    const QList<TBorrower *> &changedBorrowers() const { return m_changed; }

private:
    struct Field
    {
        BorrowerColumn column;
        QWidget *widget;
    };
    void edited(const Field &field);
    void updateMarks();
    void chooseStyle();
    void ok();

    std::unique_ptr<Ui::TEditBorrowerForm> ui;
    TBorrowerEditor &m_editor;
    QList<Field> m_fields;
    QList<TBorrower *> m_changed;
    bool m_showing = false;
};
