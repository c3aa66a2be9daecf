#pragma once

#include "library/TOptionsModel.h"
#include "lookup/TLookupChain.h"

#include <QDialog>

class QListWidgetItem;

#include <memory>

class QAbstractButton;
class QTabWidget;
class TLibrary;

namespace Ui {
class TOptionsForm;
}

// "Options": the settings, page by page, edited on a draft (TOptionsModel)
// and written back only on OK, once the checks pass. Each setting's control
// carries the setting's name.
class TOptionsForm : public QDialog
{
    Q_OBJECT
public:
    TOptionsForm(TLibrary &library, TOptionsModel::Page page, QWidget *parent = nullptr);
    ~TOptionsForm() override;

    // Opens the dialog on a page; true when the user left it with OK (the
    // settings are then stored and their consequences carried out).
    static bool run(TLibrary &library, TOptionsModel::Page page, QWidget *parent,
                    TOptionsModel::Outcome *outcome = nullptr);

    TOptionsModel &model() { return m_model; }
    QTabWidget *pages() const;
    // The control of a setting or any child by its object name (tests).
    QWidget *control(const QString &name) const;

    void accept() override;

private:
    void bindControls();
    void showValues();
    void refreshEnabling();
    void refreshHints();
    void readControl(const QString &name);
    void chooseFolder(const QString &name);
    void chooseFlagPicture(int flag);
    void chooseStyle(const QString &name);
    void editProxy();
    void editServiceKeys();
    void editTemplates();
    void chooseFont();
    void sharedDatabaseToggled(bool on);
    void showFailure(const TOptionsModel::Failure &failure);
    void showFlagPicture(int flag);
    // The "Services Web" list of the sources, in the order of LookupSources.
    void showLookupSources(int current);
    void moveLookupSource(int delta);
    void lookupSourceChecked(QListWidgetItem *item);

    TLibrary &m_library;
    TOptionsModel m_model;
    std::unique_ptr<Ui::TOptionsForm> ui;
    bool m_showing = false;
    QList<TLookupSources::Entry> m_lookupSources;
    TOptionsModel::Outcome m_outcome;
};
