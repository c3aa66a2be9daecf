#pragma once

#include <QDialog>

#include <memory>

class TOptionsModel;

namespace Ui {
class TOptionsMailForm;
}

// "Modèles": the subjects and texts of the two reminder e-mails and the
// SMTP server they are sent through, on the options' draft. OK keeps them
// in the draft (store()); Annuler or Escape drops them.
class TOptionsMailForm : public QDialog
{
    Q_OBJECT
public:
    TOptionsMailForm(TOptionsModel &model, QWidget *parent = nullptr);
    ~TOptionsMailForm() override;
    void store();
    void accept() override;

private:
    TOptionsModel &m_model;
    std::unique_ptr<Ui::TOptionsMailForm> ui;
};
