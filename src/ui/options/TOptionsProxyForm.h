#pragma once

#include <QDialog>

#include <memory>

class TOptionsModel;

namespace Ui {
class TOptionsProxyForm;
}

// "Configuration du proxy": the four proxy settings of the options' draft.
// OK keeps them in the draft (store()); Annuler or Escape drops them.
class TOptionsProxyForm : public QDialog
{
    Q_OBJECT
public:
    // persistentSecrets: false when the keyring did not answer; the dialog
    // then says the password is kept for this run only.
    TOptionsProxyForm(TOptionsModel &model, bool persistentSecrets, QWidget *parent = nullptr);
    ~TOptionsProxyForm() override;
    void store();

private:
    TOptionsModel &m_model;
    std::unique_ptr<Ui::TOptionsProxyForm> ui;
};
