#pragma once

#include "library/TBackup.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TUserInteraction;

namespace Ui {
class TBackupForm;
}

// "Sauvegarder les bases de données": the folder and the two flags. OK
// checks the folder before closing: not a source nor a folder holding one; a
// folder that is not empty is replaced only when the user says so; the
// folder must exist or be made. The folder text is kept between uses.
class TBackupForm : public QDialog
{
    Q_OBJECT
public:
    TBackupForm(TUserInteraction &interaction, QWidget *parent = nullptr);
    ~TBackupForm() override;

    // Shows the dialog for these sources; true when it closed with OK.
    bool run(const TBackup::Sources &sources);

    QString folder() const;
    void setFolder(const QString &folder);
    TBackup::Options options() const;

    static QString browseCaption();
    static QString notEmptyQuestion();
    static QString cannotCreateWarning();

    // The controls, for tests and the gallery.
    QLineEdit *folderEdit() const;
    QToolButton *browseButton() const;
    QCheckBox *picturesBox() const;
    QCheckBox *configurationBox() const;
    QPushButton *okButton() const;
    QPushButton *cancelButton() const;

    void accept() override;

private:
    void browse();

    std::unique_ptr<Ui::TBackupForm> m_ui;
    TUserInteraction &m_interaction;
    TBackup::Sources m_sources;
};
