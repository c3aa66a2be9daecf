#pragma once

#include "editing/TLinkRules.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QToolButton;
class TConfiguration;
class TDesktopOpener;
class TUserInteraction;

// The link dialog: a web address, a file or a folder. The file and folder
// choices store the path as the settings ask (relative to the program folder
// with relative storage, refused on another drive); OK checks that the link
// is what its type says.
class TLinkForm : public QDialog
{
    Q_OBJECT
public:
    TLinkForm(const TConfiguration &config, TUserInteraction &interaction, TDesktopOpener &opener,
              QWidget *parent = nullptr);

    // Runs the dialog modally (TModalRunner) on the link and its type; true
    // on OK with the new link and type.
    bool execute(const QString &caption, QString &link, TLinkType &type, int viewCode);

    TLinkType type() const;
    void setType(TLinkType type);
    QString link() const;
    void setLink(const QString &link);

    // The buttons, by the actions they start (used by the frames' tests).
    void select();
    void showLink();

    void accept() override;

private:
    void updateButtons();

    const TConfiguration &m_config;
    TUserInteraction &m_interaction;
    TDesktopOpener &m_opener;
    QRadioButton *m_url = nullptr;
    QRadioButton *m_file = nullptr;
    QRadioButton *m_folder = nullptr;
    QLineEdit *m_link = nullptr;
    QToolButton *m_show = nullptr;
    QToolButton *m_select = nullptr;
};
