#pragma once

#include "editing/TAuthorEditor.h"

#include <QDialog>
#include <QList>

#include <memory>

class TLinkFrame;
class TMediaServices;
class TPictureFrame;

namespace Ui {
class TEditAuthorForm;
}

// The author editor: adds an author or modifies one or several at once. The
// rules are TAuthorEditor's; this window shows its values and hands back
// what is typed. Escape cancels.
class TEditAuthorForm : public QDialog
{
    Q_OBJECT
public:
    explicit TEditAuthorForm(TAuthorEditor &editor, QWidget *parent = nullptr);
    ~TEditAuthorForm() override;

    // Shows the editor's values: call after one of the editor's open*().
    void load();
    // Runs the dialog (TModalRunner::exec).
    int run();
    // The authors created or changed by OK.
    const QList<TAuthor *> &changedAuthors() const { return m_changed; }

private:
    struct Field
    {
        AuthorColumn column;
        QWidget *widget;
    };
    void fillChoices();
    void showFields();
    void readFields();
    // A field was typed in: completion for the names, the age for the dates,
    // then the backgrounds.
    void edited(const Field &field);
    void updateMarks();
    void chooseStyle();
    void ok();

    std::unique_ptr<Ui::TEditAuthorForm> ui;
    TAuthorEditor &m_editor;
    QList<Field> m_fields;
    std::unique_ptr<TMediaServices> m_media;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
    QList<TAuthor *> m_changed;
    bool m_showing = false;
};
