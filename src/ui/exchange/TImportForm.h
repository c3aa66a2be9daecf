#pragma once

#include "exchange/TImportWizard.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TImportForm;
}
class TImportPreviewModel;
class TImportRulerHeader;
class TUserInteraction;

// "Importation": the three steps of the import wizard over a TImportWizard
// (format and first line; separators or column widths; the mapping of the
// fields), with the profiles loaded and saved, and the ready profiles.
class TImportForm : public QDialog
{
    Q_OBJECT
public:
    explicit TImportForm(TUserInteraction &ui, QWidget *parent = nullptr);
    ~TImportForm() override;

    // RunImportWizard: the file read and shown at step 1, then the dialog
    // (TModalRunner); the result table, or nothing when cancelled or the
    // file cannot be read (the message told).
    std::optional<TImportTable> RunImportWizard(const QString &fileName, const QStringList &fields);
    // The file read and the dialog filled at step 1, without showing it
    // (RunImportWizard does this first). False with the message told.
    bool prepare(const QString &fileName, const QStringList &fields);

    TImportWizard &wizard() { return *m_wizard; }
    Ui::TImportForm &form() { return *ui; }
    TImportRulerHeader *rulerHeader() const { return m_ruler; }
    TImportPreviewModel *rawModel() const { return m_raw; }
    TImportPreviewModel *splitModel() const { return m_split; }
    TImportPreviewModel *resultModel() const { return m_result; }

    // The buttons' work, for tests and the gallery as well.
    void next();
    void back();
    void finish();
    void loadProfile(const QString &path);
    void saveProfile(const QString &path);
    void applyReadyProfile(const QString &name);

private:
    // Shows the wizard's step and settings; rebuilds the step's preview.
    void showStep();
    void showSettings();
    void readSettings();
    void refreshPreview();
    void refreshColumns();
    void fieldChosen(int row);
    void columnChosen(int row);

    std::unique_ptr<Ui::TImportForm> ui;
    TUserInteraction &m_interaction;
    std::unique_ptr<TImportWizard> m_wizard;
    TImportPreviewModel *m_raw = nullptr;
    TImportPreviewModel *m_split = nullptr;
    TImportPreviewModel *m_result = nullptr;
    TImportRulerHeader *m_ruler = nullptr;
    QStringList m_records;
    bool m_filling = false;
};
