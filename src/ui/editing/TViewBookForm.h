#pragma once

#include "ui/widgets/TGradientBackground.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class TBook;
class TConfiguration;
class TKeywordsFrame;
class TLinkFrame;
class TMediaServices;
class TPictureFrame;

namespace Ui {
class TViewBookForm;
}

// One book, read-only, laid out as in the editor on its two pages: the
// authors with their roles, every field, the rating's pictures, the flags
// (a click puts them back), pictures, links and keywords. The code is
// coloured when it fails the ISBN and EAN checks.
class TViewBookForm : public QDialog
{
    Q_OBJECT
public:
    explicit TViewBookForm(const TConfiguration &config, QWidget *parent = nullptr);
    ~TViewBookForm() override;

    // Fills every field from the book and shows the first page, over the
    // gradient of `surface`.
    void load(const TBook &book, TGradientBackground::Surface surface);
    // Runs the dialog (TModalRunner::exec).
    int run();

    Ui::TViewBookForm *form() const { return ui.get(); }
    TPictureFrame *pictures() const { return m_pictures; }
    TLinkFrame *links() const { return m_links; }
    TKeywordsFrame *keywords() const { return m_keywords; }

private:
    void showRating(const QString &value);
    // The four flag boxes show the book's values again.
    void restoreFlags();

    std::unique_ptr<Ui::TViewBookForm> ui;
    const TConfiguration &m_config;
    std::unique_ptr<TMediaServices> m_media;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
    TKeywordsFrame *m_keywords = nullptr;
    std::array<QCheckBox *, 4> m_flagBoxes{};
    std::array<bool, 4> m_flags{};
};
