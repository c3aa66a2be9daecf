#pragma once

#include <QDialog>

class QRadioButton;

// "Attention": asked when results are already there, before a search: a new
// search, completing the results or refining them.
class TSearchExistsForm : public QDialog
{
    Q_OBJECT
public:
    enum Choice { NewSearch = 0, Complete = 1, Refine = 2 };

    explicit TSearchExistsForm(QWidget *parent = nullptr);

    // Shows the dialog (TModalRunner) with the first choice selected; false
    // on Cancel.
    bool ask(Choice &choice);

    Choice choice() const;
    void setChoice(Choice choice);
    QRadioButton *option(Choice choice) const { return m_options[choice]; }

private:
    QRadioButton *m_options[3] = {};
};
