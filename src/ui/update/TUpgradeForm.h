#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class TUpgrade;

namespace Ui {
class TUpgradeForm;
}

// The upgrade's progress window: "Mise à jour de Tomary", the status line,
// the progress bar and "Interrompre", which asks the step to stop (once: the
// button is then disabled). Closing the window asks the same. It follows the
// step it is attached to and closes before the step's closing message.
class TUpgradeForm : public QDialog
{
    Q_OBJECT
public:
    explicit TUpgradeForm(QWidget *parent = nullptr);
    ~TUpgradeForm() override;

    // Follows this step: its status, its progress, its end.
    void attach(TUpgrade &upgrade);

    void setStatus(const QString &status);
    void setRange(qint64 minimum, qint64 maximum);
    void setPosition(qint64 value);

    // The controls, for tests and the gallery.
    QLabel *statusLabel() const;
    QProgressBar *progressBar() const;
    QPushButton *abortButton() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void abort();

    std::unique_ptr<Ui::TUpgradeForm> m_ui;
    TUpgrade *m_upgrade = nullptr;
    bool m_finished = false;
    int m_shift = 0; // a range past int is shown divided by 2^shift
};
