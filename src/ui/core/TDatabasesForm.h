#pragma once

#include "library/TRecentDatabaseList.h"

#include <QDialog>
#include <QString>

#include <memory>

class QListWidget;
class QPushButton;
class TConfiguration;
class TDatabaseSet;

namespace Ui {
class TDatabasesForm;
}

// The recent book databases: managed ("Gérer les bases récentes...") or
// offered at start-up (the launcher). The dialog never opens a database
// itself: it remembers the chosen path and the caller opens it once the
// dialog is closed. Changes to the list are written to the recent slots only
// by OK.
class TDatabasesForm : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Manage, Launcher };

    TDatabasesForm(TConfiguration &configuration, TDatabaseSet &databases, QWidget *parent = nullptr);
    ~TDatabasesForm() override;

    // Reads the recent slots (headers included) and sets the dialog up for
    // the mode. Called by the run functions before showing.
    void prepare(Mode mode);
    Mode mode() const { return m_mode; }

    // After Open: the path to open, as stored in the list; empty otherwise.
    QString chosenPath() const { return m_chosenPath; }
    const TRecentDatabaseList &list() const { return m_list; }
    int currentRow() const;
    void setCurrentRow(int row);

    // Start-up: the path the user picked, or empty (nothing picked, or not
    // more than one recent database: the dialog is then not shown).
    static QString runLauncher(TConfiguration &configuration, TDatabaseSet &databases, QWidget *parent = nullptr);

    struct ManageResult
    {
        // OK was pressed: the recent slots were rewritten, refresh the
        // recent commands.
        bool listWritten = false;
        // Open was chosen: open this path (the keep-current question has
        // already been answered).
        QString pathToOpen;
    };
    static ManageResult runManage(TConfiguration &configuration, TDatabaseSet &databases, QWidget *parent = nullptr);

    // The controls, for tests and the gallery.
    QListWidget *databaseList() const;
    QPushButton *openButton() const;
    QPushButton *deleteButton() const;
    QPushButton *upButton() const;
    QPushButton *downButton() const;
    QPushButton *cleanButton() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

public Q_SLOTS:
    // Asks to keep the current database; on anything but Cancel remembers
    // the current row's path and closes with Accepted.
    void openCurrent();
    void removeCurrent();
    void moveCurrentUp();
    void moveCurrentDown();
    void cleanMissing();
    // OK: writes the list into the recent slots and closes.
    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild(int current);
    void updateButtons();

    std::unique_ptr<Ui::TDatabasesForm> ui;
    TConfiguration &m_configuration;
    TDatabaseSet &m_databases;
    TRecentDatabaseList m_list;
    Mode m_mode = Mode::Manage;
    QString m_chosenPath;
};
