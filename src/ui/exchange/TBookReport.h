#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;
class TBook;
class TConfiguration;

// One book sheet: every field of a book under its caption, its first picture,
// its flags, a line per link, then its comments and summary flowing onto
// further pages when they are long, and "page n" at the foot of each page.
// Positions are layout pixels inside 10 mm margins of an A4 portrait page.
class TBookReport
{
public:
    // Takes what it prints from the book and the settings at once (the sheet
    // keeps no pointer to either).
    TBookReport(const TBook &book, const TConfiguration &config);

    // The sheet is followed by another: it ends with a page break.
    bool HasNextBook = false;

    // Lays the sheet out for a printable area.
    void layout(const QSizeF &area);
    int pageCount() const { return m_pageCount; }
    // Draws page `index` of the sheet, numbered `number` in the document.
    void paintPage(QPainter &painter, int index, int number) const;

    // Whether the picture was found (a missing file is left out).
    bool hasPicture() const { return !m_picture.isNull(); }

    static constexpr double CaptionRight = 121;
    static constexpr double CaptionWidth = 113;
    static constexpr double ValueLeft = 125;
    static constexpr double TextWidth = 587;
    static constexpr double TitleBandHeight = 476;
    static constexpr double LineBandHeight = 21;
    static constexpr double FooterHeight = 23;
    static constexpr QRectF PictureBox{504, 82, 200, 270};

private:
    enum class Style { Caption, Value, Bold };
    struct Op
    {
        int page = 0;
        QRectF rect;
        QString text;
        Style style = Style::Value;
    };
    void add(int page, const QRectF &rect, const QString &text, Style style);
    // Places a captioned text that may grow over several lines and pages.
    void flow(const QString &caption, const QString &text, int &page, double &y, double bottom);

    QFont m_font;
    QFont m_captionFont;
    QFont m_boldFont;
    // The title band's captions and values, top to bottom.
    std::vector<std::pair<QString, QString>> m_fields;
    QStringList m_flagLines;
    QStringList m_links;
    QString m_comments;
    QString m_summary;
    QImage m_picture;
    bool m_footer = true;
    std::vector<Op> m_ops;
    int m_pageCount = 0;
    double m_pageHeight = 0;
};
