#pragma once

#include <QList>
#include <memory>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class TConfiguration;
class TGrid;
class TGridRow;
class TKeywordsFrame;
class TLinkFrame;
class TMediaServices;
class TPictureFrame;

// The read-only detail panel beside a list: the fields of the current record
// laid out as in its editor (books on two pages, "Général" and "Détails"),
// empty ones included, the rating as stars, the database's flags as check
// boxes under their labels, and buttons that show the related record in its
// own tab. The widgets are built once; a record change only fills them.
class TDetailPanel : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Book, Author, Loan, Borrower };

    TDetailPanel(const TGrid &grid, const TConfiguration &configuration, Kind kind, QWidget *parent = nullptr);
    ~TDetailPanel() override;

    void showRecord(const TGridRow *record);

    // Light red (8421631) for a code that is neither ISBN nor EAN while the
    // check is on.
    static bool codeLooksInvalid(const QString &code, bool checkOn);
    static QColor invalidCodeColour();
    // The rating as shown: with stars on and the word list in use, one star
    // per rank ("Génial" 5 … "Bof" 1), a cross for "Nul" and a question mark
    // for any other word; otherwise the value itself. Empty for nothing or "...".
    static QString ratingText(const QString &value, int ratingType, bool stars);

Q_SIGNALS:
    // The related record of the current one, to select in its own tab.
    void showAuthorRequested();
    void showBookRequested();
    void showBorrowerRequested();
    void showLoanRequested();

private:
    // Links, Keywords and Pictures are the read-only frames of the editors.
    enum class Shape { Line, Memo, Rating, Flag, Links, Keywords, Pictures };
    struct Field
    {
        int index;
        Shape shape;
        int page;
        QLabel *label = nullptr;
        QWidget *editor = nullptr;
        QWidget *row = nullptr; // the field with its button, when it has one
    };

    void addField(int index, Shape shape, int page = 0, QToolButton *button = nullptr);
    QToolButton *addButton(const QString &tip);
    void refreshLabels(const TGridRow *record);
    void refreshButtons(const TGridRow *record);
    void flagClicked(QCheckBox *box);
    // The record's links or pictures.
    QStringList mediaList(const TGridRow *record, Shape shape) const;
    bool hasPictures(const TGridRow *record) const;

    const TGrid &m_grid;
    const TConfiguration &m_configuration;
    Kind m_kind;
    QTabWidget *m_pages = nullptr;
    QList<QFormLayout *> m_forms;
    QList<Field> m_fields;
    QToolButton *m_showAuthor = nullptr;
    QToolButton *m_showBook = nullptr;
    QToolButton *m_showBorrower = nullptr;
    QToolButton *m_showLoan = nullptr;
    std::unique_ptr<TMediaServices> m_media;
};
