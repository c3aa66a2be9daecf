#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace Ui {
class TUnlockForm;
}

// "Déverrouillage": the password asked to lift the lock.
class TUnlockForm : public QDialog
{
    Q_OBJECT
public:
    explicit TUnlockForm(QWidget *parent = nullptr);
    ~TUnlockForm() override;

    // Shows the box with an empty field; the typed text, or nothing after
    // Annuler.
    std::optional<QString> ask();

    static QString wrongPasswordWarning();

    QLineEdit *passwordEdit() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

private:
    std::unique_ptr<Ui::TUnlockForm> m_ui;
};
