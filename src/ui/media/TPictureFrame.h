#pragma once

#include "TMediaSupport.h"
#include "editing/TMediaList.h"

#include <QWidget>

class QLabel;
class QToolButton;
class TMediaServices;
class TPictureArea;
class TPictureForm;

// The pictures of a book or an author: the current picture scaled into its
// area, buttons to show it large, browse, and in edit mode add (chooser),
// download, remove, rename and reverse. The list is a copy: the editor reads
// Pictures() back on OK, and only when the frame is not in the several-values
// state. Files downloaded or renamed stay so even when the editor is then
// cancelled.
class TPictureFrame : public QWidget
{
    Q_OBJECT
public:
    explicit TPictureFrame(TMediaServices &services, QWidget *parent = nullptr);
    ~TPictureFrame() override;

    void SetEditMode(bool edit);
    bool editMode() const { return m_edit; }
    // A copy of the list and the folder where new pictures are chosen and
    // downloaded; "..." alone is the several-values state.
    void fill(const QStringList &pictures, const QString &folder);
    void clear(const QString &folder);

    QStringList Pictures() const { return m_list.list(); }
    bool Multiple() const { return m_list.isMultiple(); }
    bool isTouched() const { return m_list.isTouched(); }
    QString folder() const { return m_folder; }
    QString currentPicture() const { return m_list.current(); }
    int currentIndex() const { return m_list.index(); }
    // The name proposed for a downloaded picture (the author editor sets it).
    void setProposedName(const QString &name) { m_proposedName = name; }
    // Keeps the empty picture area in read-only mode.
    void setKeepVisible(bool keep);
    void setLabelVisible(bool visible);

    // The buttons' actions.
    void addPicture();
    void downloadPicture();
    void removePicture();
    void renamePicture();
    void reversePictures();
    void showPicture();
    void previousPicture();
    void nextPicture();

    // The download dialog (tests work it through TModalRunner).
    TPictureForm &pictureForm();
    // The path of the current picture as it can be opened.
    QString currentFile() const;
    // The tool tip of the picture area (the picture's description).
    QString pictureToolTip() const;

Q_SIGNALS:
    void changed();

private:
    void refresh();
    QString openable(const QString &path) const;

    TMediaServices &m_services;
    TMediaList m_list;
    QString m_folder;
    QString m_proposedName;
    bool m_edit = false;
    bool m_keepVisible = false;
    bool m_labelVisible = true;
    QLabel *m_label = nullptr;
    TPictureArea *m_area = nullptr;
    QWidget *m_navigation = nullptr;
    QToolButton *m_show = nullptr;
    QToolButton *m_remove = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_add = nullptr;
    QToolButton *m_download = nullptr;
    QToolButton *m_rename = nullptr;
    QToolButton *m_reverse = nullptr;
    TPictureForm *m_form = nullptr;
};
