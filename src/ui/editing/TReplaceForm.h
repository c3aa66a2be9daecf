#pragma once

#include "editing/TReplace.h"

#include <QDialog>

#include <functional>
#include <memory>

class QButtonGroup;

namespace Ui {
class TReplaceForm;
}

// "Remplacer du texte": the texts, the target (books or authors) with its
// group of fields, confirmation, the quick filter, partial matching and
// letter case. Made once and reset at each opening.
class TReplaceForm : public QDialog
{
    Q_OBJECT
public:
    explicit TReplaceForm(QWidget *parent = nullptr);
    ~TReplaceForm() override;

    // Both texts empty, confirmation on, the first field of each group, the
    // three boxes clear, the books in front.
    void reset();
    // reset(), then the dialog (TModalRunner). True on OK.
    bool ask();
    // What the dialog's choices ask for.
    TReplace::Request request() const;

    Ui::TReplaceForm &form() { return *m_ui; }

    // "Aperçu...": what the current choices would replace, shown in its
    // own dialog; the dialog stays open.
    std::function<QList<TReplace::Edit>(const TReplace::Request &)> previewer;
    // "Annuler le dernier remplacement" enabled; when clicked the dialog
    // closes, ask() returns false and undoChosen() holds.
    void setUndoAvailable(bool available);
    bool undoChosen() const { return m_undoChosen; }

private:
    void showFields();

    std::unique_ptr<Ui::TReplaceForm> m_ui;
    QButtonGroup *m_bookFields = nullptr;
    QButtonGroup *m_authorFields = nullptr;
    bool m_undoChosen = false;
};
