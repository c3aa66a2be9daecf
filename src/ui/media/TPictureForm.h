#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;
class TMediaServices;
class TPictureDownload;

// The picture download dialog: a web address, an optional new name, then the
// download itself with its progress and a cancel button. The picture reaches
// the folder only whole and decoded (TPictureDownload), so a failed or
// cancelled download leaves the folder and the frame's list as they were.
class TPictureForm : public QDialog
{
    Q_OBJECT
public:
    struct Result
    {
        QString target; // as the list stores it
        QString folder; // the frame's folder from now on
    };

    explicit TPictureForm(TMediaServices &services, QWidget *parent = nullptr);
    ~TPictureForm() override;

    // Runs the dialog modally (TModalRunner); the downloaded picture, or
    // nothing.
    std::optional<Result> execute(const QString &folder, const QString &proposedName);

    QLineEdit *linkEdit() const { return m_link; }
    QLineEdit *nameEdit() const { return m_name; }
    QCheckBox *renameBox() const { return m_rename; }
    // True while a download runs.
    bool downloading() const { return m_downloading; }

    void accept() override;
    void reject() override;

private:
    void linkChanged();
    void paste();
    void download(const QString &target);

    TMediaServices &m_services;
    QString m_folder;
    std::optional<Result> m_result;
    QLineEdit *m_link = nullptr;
    QToolButton *m_paste = nullptr;
    QCheckBox *m_rename = nullptr;
    QLineEdit *m_name = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_progress = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    TPictureDownload *m_download = nullptr;
    bool m_downloading = false;
};
