#pragma once

#include "exchange/TExportChoices.h"
#include "exchange/TExportList.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class TExportForm;
}
class QMenu;
class TUserInteraction;

// "Exportation de la base des ...": the type, the fields and their order,
// the options of the type, the profiles; its rules are a TExportChoices.
class TExportForm : public QDialog
{
    Q_OBJECT
public:
    explicit TExportForm(TUserInteraction &ui, QWidget *parent = nullptr);
    ~TExportForm() override;

    // Fills the dialog for a list: its caption and fields, the settings of
    // a fresh dialog; filterOffered: the quick filter is active.
    void prepare(TExportKind kind, const QStringList &fields, bool filterOffered);
    // prepare, then the dialog (TModalRunner): true when the export button
    // closed it (the checks passed); clipboard() tells which button.
    bool run(TExportKind kind, const QStringList &fields, bool filterOffered);
    bool clipboard() const { return m_clipboard; }

    TExportChoices &choices() { return *m_choices; }
    Ui::TExportForm &form() { return *ui; }

    // The template editor: given the current template and the default one,
    // returns the edited text (nothing when cancelled). Tests set their own.
    std::function<std::optional<QString>(const QString &text, const QString &defaultText)> editTemplate;

    // The buttons' work, for tests and the gallery as well.
    void addSelected();
    void removeSelected();
    void moveUp();
    void moveDown();
    void addSeparator();
    void loadProfile(const QString &path);
    void saveProfile(const QString &path);
    void accept() override;
    void acceptClipboard();
    // Shows the choices again (after a change made through choices()).
    void refresh() { showChoices(); }

private:
    void showChoices(bool keepRow = false);
    void readOptions();
    void setTypeFromBox(int index);

    std::unique_ptr<Ui::TExportForm> ui;
    TUserInteraction &m_interaction;
    std::unique_ptr<TExportChoices> m_choices;
    QMenu *m_configMenu = nullptr;
    bool m_filling = false;
    bool m_clipboard = false;
    // Load (false) or save (true): the configuration button's mode.
    bool m_saveMode = false;
};
