#pragma once

#include "editing/TBookTransfer.h"
#include "ui/widgets/TGradientBackground.h"

#include <QDialog>

#include <memory>

class TConfiguration;
class TUserInteraction;

namespace Ui {
class TTransferForm;
}

// "Transfert du livre" / "Transfert des livres": the target database (the
// recent ones, or browsed), move or copy, and what goes with the books.
// Created once and reused: the choices stay from one transfer to the next.
class TTransferForm : public QDialog
{
    Q_OBJECT
public:
    TTransferForm(const TConfiguration &config, TUserInteraction &ui, QWidget *parent = nullptr);
    ~TTransferForm() override;

    // Fills the dialog for `count` books over the colours of `surface`.
    void prepare(int count, TGradientBackground::Surface surface);
    // prepare() then the dialog (TModalRunner); false on Cancel.
    bool ask(int count, TGradientBackground::Surface surface);

    QString target() const;
    void setTarget(const QString &path);
    TBookTransfer::Options options() const;
    bool openTargetAfter() const;

    Ui::TTransferForm &form() { return *m_ui; }

public Q_SLOTS:
    void accept() override;

private:
    void browse();

    std::unique_ptr<Ui::TTransferForm> m_ui;
    const TConfiguration &m_config;
    TUserInteraction &m_interaction;
};
