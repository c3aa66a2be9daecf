#pragma once

#include "library/TLocks.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TConfiguration;
class TUserInteraction;

namespace Ui {
class TLockForm;
}

// "Configuration des verrouillages": the password (a stand-in while one is
// set), the seven locks — those of the authors, loans and borrowers only while
// their mode is on, the others closing up — and the automatic re-lock.
// "Sauver" keeps the settings, "Verrouiller" keeps them and locks, "Annuler"
// changes nothing.
class TLockForm : public QDialog
{
    Q_OBJECT
public:
    enum Outcome { Cancelled = QDialog::Rejected, Saved = QDialog::Accepted, Locked = 2 };

    TLockForm(TUserInteraction &interaction, QWidget *parent = nullptr);
    ~TLockForm() override;

    // Fills the dialog from the configuration.
    void prepare(const TConfiguration &configuration);
    // Shows it; on Saved or Locked the settings are written back.
    Outcome run(TConfiguration &configuration);

    TLocks::Draft draft() const;
    static QString mismatchWarning();

    // The controls, for tests and the gallery.
    QLineEdit *passwordEdit() const;
    QLineEdit *confirmationEdit() const;
    QCheckBox *lockBox(const char *setting) const; // "LockPrint", ...
    QPushButton *saveButton() const;
    QPushButton *lockButton() const;
    QPushButton *cancelButton() const;

private:
    void close(Outcome outcome);

    std::unique_ptr<Ui::TLockForm> m_ui;
    TUserInteraction &m_interaction;
};
