#pragma once

#include "data/TBook.h"
#include "editing/TBookEditor.h"
#include "editing/TBookFieldRules.h"
#include "editing/TDuplicateFinder.h"
#include "lookup/TLookupMerge.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <memory>

class TMediaServices;
class QIcon;
class TPictureFrame;
class TLinkFrame;
class TKeywordsFrame;
class QComboBox;
class QLineEdit;
class QListWidgetItem;
class QPlainTextEdit;

namespace Ui {
class TEditBookForm;
}

// The book editor: adds, modifies (one book or several at once) and
// duplicates books. The rules are TBookEditor's; this window shows its values
// and hands back what is typed.
class TEditBookForm : public QDialog
{
    Q_OBJECT
public:
    explicit TEditBookForm(TBookEditor &editor, QWidget *parent = nullptr);
    ~TEditBookForm() override;

    // The duplicate index of the books, kept by whoever opens the editor
    // from one opening to the next (set before load()); without one the
    // dialog makes its own.
    void setDuplicateFinder(TDuplicateFinder *finder) { m_duplicates = finder; }
    // Shows the editor's values: call after one of the editor's open*().
    void load();
    // Runs the dialog (TModalRunner::exec).
    int run();
    // The books created or changed while the dialog was open: OK, OK-again,
    // Previous/Next. The last one is the one OK stored, if any.
    const QList<TBook *> &changedBooks() const { return m_changed; }

    Ui::TEditBookForm *form() const { return ui.get(); }

    // The backgrounds: a field standing for differing values, a code that
    // fails the checks.
    static QColor multipleValuesColor();
    static QColor badCodeColor();
    // The picture of a rating choice (stars, "Nul", "Non défini"); a null
    // icon for the choices shown as text.
    // Paints a field's background (an editable drop-down's line too).
    static void setBase(QWidget *widget, const QColor &color);
    // The OK button that stores and clears for the next book (Shift held in
    // add mode).
    void showOkAgain(bool shown);
    // The explanation of OK-again (OK's tool tip and the help balloon).
    static QString okAgainHelp();

    // The web button's look-up: given the code, the first author formatted,
    // the title, the caption and what the editor holds, fills the merge and
    // says whether to apply it. Set by whoever offers the lookup dialog; the
    // button is greyed while none is set.
    using WebLookup = std::function<bool(const QString &code, const QString &author, const QString &title,
                                         const QString &caption, const TEditorValues &values, TEditorMerge &merge)>;
    static void setWebLookup(WebLookup lookup);
    // The web button: the look-up, then its changes all at once.
    void lookUpOnWeb();
    // What the editor holds, for a merge.
    TEditorValues lookupValues();
    void applyLookup(const TEditorMerge &merge);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Leaving the publisher, collection, size or format: the price code's price in an empty cost.
    void proposePrice();

private:
    // "Couleurs & format": the book's style in the display-style dialog.
    void chooseStyle();
    struct Field
    {
        BookColumn column;
        QWidget *widget;
    };
    void buildFields();
    void fillChoices();
    void fillRatings();
    QString fieldText(const Field &field) const;
    void setFieldText(const Field &field, const QString &text);
    // Widgets to editor and back.
    void readFields();
    void showFields();
    // The duplicate index brought up to date, or its first build started.
    void prepareDuplicates();
    // The backgrounds, the code colour, the notes under the pages.
    void updateMarks();
    void ok();
    void okAgain();
    void go(int delta);

    std::unique_ptr<Ui::TEditBookForm> ui;
    TBookEditor &m_editor;
    QList<Field> m_fields;
    class TEditBookAuthors *m_authors = nullptr;
    std::array<QStringList, 4> m_authorChoices;
    QList<TBook *> m_changed;
    TDuplicateFinder *m_duplicates = nullptr;
    std::unique_ptr<TDuplicateFinder> m_ownDuplicates;
    bool m_building = false; // the index is being made in steps
    // The picture, link and keyword frames and what they need from here.
    std::unique_ptr<TMediaServices> m_media;
    TPictureFrame *m_pictures = nullptr;
    TLinkFrame *m_links = nullptr;
    TKeywordsFrame *m_keywords = nullptr;
    bool m_showing = false;
};
