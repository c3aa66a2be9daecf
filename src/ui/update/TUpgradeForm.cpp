/*
 * Shows an upgrade step's progress and lets the user stop it. attach() points the step's progress
 * callbacks at this form. While the form is attached and the step has not signalled its closing,
 * closing the window or pressing Escape asks the step to abort instead of closing.
 */
#include "TUpgradeForm.h"

#include "ui_TUpgradeForm.h"

#include "update/TUpgrade.h"

#include <QCloseEvent>

#include <limits>

TUpgradeForm::TUpgradeForm(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::TUpgradeForm>())
{
    m_ui->setupUi(this);
    setWindowTitle(TUpgrade::title(QStringLiteral("Tomary")));
    connect(m_ui->btnAbort, &QPushButton::clicked, this, &TUpgradeForm::abort);
}

TUpgradeForm::~TUpgradeForm() = default;

QLabel *TUpgradeForm::statusLabel() const { return m_ui->lblStatus; }
QProgressBar *TUpgradeForm::progressBar() const { return m_ui->pgbProgress; }
QPushButton *TUpgradeForm::abortButton() const { return m_ui->btnAbort; }

void TUpgradeForm::attach(TUpgrade &upgrade)
{
    // Attaching resets the finished flag and re-enables the button, so the form can follow another
    // step.
    m_upgrade = &upgrade;
    m_finished = false;
    m_ui->btnAbort->setEnabled(true);
    upgrade.progress.status = [this](const QString &status) { setStatus(status); };
    upgrade.progress.range = [this](qint64 minimum, qint64 maximum) { setRange(minimum, maximum); };
    upgrade.progress.position = [this](qint64 value) { setPosition(value); };
    upgrade.progress.closing = [this] {
        // The flag is set before close(), so closeEvent accepts this close.
        m_finished = true;
        close();
    };
}

void TUpgradeForm::setStatus(const QString &status)
{
    m_ui->lblStatus->setText(status);
}

void TUpgradeForm::setRange(qint64 minimum, qint64 maximum)
{
    m_shift = 0;
    // The range is shifted until the maximum fits an int. For example, a maximum of 5,000,000,000
    // gives shift 2, and the bar runs up to 1,250,000,000.
    while ((maximum >> m_shift) > std::numeric_limits<int>::max())
        ++m_shift;
    m_ui->pgbProgress->setRange(int(minimum >> m_shift), int(qMax(minimum, maximum) >> m_shift));
}

void TUpgradeForm::setPosition(qint64 value)
{
    // The same shift as the range applies, so positions stay in scale.
    m_ui->pgbProgress->setValue(int(value >> m_shift));
}

void TUpgradeForm::abort()
{
    // The button is disabled after the first click, so abort reaches the step once from here.
    m_ui->btnAbort->setEnabled(false);
    if (m_upgrade)
        m_upgrade->abort();
}

void TUpgradeForm::closeEvent(QCloseEvent *event)
{
    // With no step attached, or once it has finished, the window closes normally.
    if (m_finished || !m_upgrade) {
        event->accept();
        return;
    }
    // The step closes the window itself once it has stopped.
    event->ignore();
    abort();
}

void TUpgradeForm::reject()
{
    // Escape follows the same rule as closing the window.
    if (m_finished || !m_upgrade)
        QDialog::reject();
    else
        abort();
}
