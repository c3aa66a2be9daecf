#pragma once

#include "ui/widgets/TGradientBackground.h"

#include <QDialog>

#include <memory>

class TAuthor;
class TConfiguration;
class TLinkFrame;
class TMediaServices;
class TPictureFrame;

namespace Ui {
class TViewAuthorForm;
}

// One author, read-only: the name with the nickname first, the dates and
// places, the age, nationality, custom field, comment, pictures and links.
class TViewAuthorForm : public QDialog
{
    Q_OBJECT
public:
    explicit TViewAuthorForm(const TConfiguration &config, QWidget *parent = nullptr);
    ~TViewAuthorForm() override;

    // Fills every field from the author, over the gradient of `surface`.
    void load(const TAuthor &author, TGradientBackground::Surface surface);
    // Runs the dialog (TModalRunner::exec).
    int run();

    Ui::TViewAuthorForm *form() const { return ui.get(); }
    TPictureFrame *pictures() const { return m_pictures; }
    TLinkFrame *links() const { return m_links; }

private:
    std::unique_ptr<Ui::TViewAuthorForm> ui;
    const TConfiguration &m_config;
    std::unique_ptr<TMediaServices> m_media;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
};
