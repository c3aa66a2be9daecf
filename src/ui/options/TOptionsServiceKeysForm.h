#pragma once

#include <QDialog>

#include <memory>

class TOptionsModel;

namespace Ui {
class TOptionsServiceKeysForm;
}

// "Clés du service": the access key and the secret key of the catalogue
// service, in the options' draft (TOptionsModel::serviceKeys, read from the
// keyring first). OK keeps them in the draft (store()); the options' OK puts
// them in the configuration and the keyring, never in the file. Annuler or
// Escape drops them.
class TOptionsServiceKeysForm : public QDialog
{
    Q_OBJECT
public:
    // persistentSecrets: false when the keyring did not answer; the dialog
    // then says the keys are kept for this run only.
    TOptionsServiceKeysForm(TOptionsModel &model, bool persistentSecrets, QWidget *parent = nullptr);
    ~TOptionsServiceKeysForm() override;
    // Copies the fields into the draft, trimmed (a key pasted with a blank
    // around it would be refused by the service).
    void store();

private:
    TOptionsModel &m_model;
    std::unique_ptr<Ui::TOptionsServiceKeysForm> ui;
};
