#pragma once

#include "editing/TReplace.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TReplacePreviewForm;
}

// "Aperçu du remplacement": each value a replace would change, with its
// record and field, before and after; the count above. Read only.
class TReplacePreviewForm : public QDialog
{
    Q_OBJECT
public:
    TReplacePreviewForm(TReplace::Target target, const QList<TReplace::Edit> &edits, QWidget *parent = nullptr);
    ~TReplacePreviewForm() override;

    // The dialog over these edits (TModalRunner).
    static void show(TReplace::Target target, const QList<TReplace::Edit> &edits, QWidget *parent);

private:
    std::unique_ptr<Ui::TReplacePreviewForm> m_ui;
};
