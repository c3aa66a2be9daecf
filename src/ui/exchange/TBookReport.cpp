/*
 * Builds a printable sheet for one book in two steps. The constructor copies the captions and
 * values, flags, links, comments, summary and first picture, so no pointer to the book is kept.
 * layout() turns these into a list of positioned text operations, each tagged with a page, and
 * paintPage() draws the operations of one page. Page 0 holds a fixed title band of field lines at
 * FieldTops, with the picture and flag lines on the right. Links, comments and summary follow
 * below the band and flow onto more pages. layout() must run before pageCount() or paintPage()
 * give anything, and again whenever the area changes.
 */
#include "TBookReport.h"

#include "core/TConfiguration.h"
#include "data/TBook.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTextLayout>

namespace {
// Gives captions a translation context of "TBookReport", since the class is not a QObject.
QString tr(const char *text)
{
    return QCoreApplication::translate("TBookReport", text);
}

// The font has a fixed pixel size and no hinting, so text measures the same in the pixel layout on
// every device.
QFont sheetFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Tops of the title band's lines.
constexpr double FieldTops[] = {18,  38,  58,  78,  98,  117, 137, 157, 177, 197, 217, 237,
                                257, 277, 297, 317, 337, 357, 377, 397, 417, 437, 457};
// The left edge of the flag lines; values below the top of the picture stop 4 pixels short of it.
constexpr double FlagLeft = 501;
// The four flag lines sit at the same tops as the last four field lines, 357 to 417.
constexpr double FlagTops[] = {357, 377, 397, 417};
} // namespace

TBookReport::TBookReport(const TBook &book, const TConfiguration &config)
    : m_font(sheetFont())
    , m_captionFont(m_font)
    , m_boldFont(m_font)
{
    m_captionFont.setUnderline(true);
    m_boldFont.setBold(true);
    using C = BookColumn;
    // There are 23 entries, one per FieldTops value, and layout() reads FieldTops[i] for field i,
    // so a new entry needs a new top. The null caption takes the database's custom field label
    // followed by " :".
    const std::pair<const char *, C> fields[] = {
        {"Auteur :", C::AuthorsText},
        {"Titre :", C::Title},
        {"Titre original :", C::OriginalTitle},
        {"Format :", C::Format},
        {"Collection :", C::Collection},
        {"Note :", C::Rating},
        {"Genre :", C::Category},
        {"Code :", C::Code},
        {"Numéro :", C::Number},
        {"Taille :", C::Size},
        {"Année de parution :", C::PublishedYear},
        {"Maison d'édition :", C::Publisher},
        {"Date d'achat :", C::AcquisitionDate},
        {nullptr, C::PublishedPlace},
        {"Prix :", C::CostWithCurrency},
        {"Cote :", C::QuoteWithCurrency},
        {"Cycle :", C::Cycle},
        {"Tome :", C::Volume},
        {"Localisation :", C::Location},
        {"Pages :", C::PagesNb},
        {"Dimensions :", C::Dimensions},
        {"Poids :", C::Weight},
        {"Mots clés :", C::Keywords},
    };
    for (const auto &[caption, column] : fields)
        m_fields.emplace_back(caption ? tr(caption) : config.Database.CustomFieldLabel + QStringLiteral(" :"),
                              book.Text(column));
    // An unset flag still adds an empty line, so entry n - 1 stays matched to FlagTops; layout()
    // skips the empty ones.
    for (int n = 1; n <= 4; ++n)
        m_flagLines << (book.Flag(n) ? config.Database.FlagLabels[n - 1] : QString());
    for (int i = 0; i < book.Links.count(); ++i)
        m_links << book.Links.at(i);
    m_comments = book.Text(C::Comments);
    m_summary = book.Text(C::Summary);
    m_footer = config.ImprPiedPage;
    // A relative picture name is resolved against the program folder. When the result is not a
    // file, m_picture stays null and hasPicture() is false.
    const QString picture = book.Pictures.first();
    if (!picture.isEmpty()) {
        const QString path = QDir(config.programFolder()).absoluteFilePath(picture);
        if (QFileInfo(path).isFile()) {
            QImageReader reader(path);
            // Auto-transform applies the orientation stored in the image, so the picture is drawn
            // upright.
            reader.setAutoTransform(true);
            m_picture = reader.read(); // unreadable: left out as a missing one
        }
    }
}

void TBookReport::add(int page, const QRectF &rect, const QString &text, Style style)
{
    m_ops.push_back(Op{page, rect, text, style});
}

void TBookReport::layout(const QSizeF &area)
{
    // Clearing the operations first lets layout() run again without drawing everything twice.
    m_ops.clear();
    m_pageHeight = area.height();
    // The footer band is kept free at the foot of every page when the footer setting is on.
    const double bottom = area.height() - (m_footer ? FooterHeight : 0);
    const double line = 15;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        const double top = FieldTops[i];
        // Each caption is right-aligned in a box ending at CaptionRight, from x = 8 to 121.
        add(0, QRectF(CaptionRight - CaptionWidth, top, CaptionWidth, line), m_fields[i].first, Style::Caption);
        // Above the picture the value may run to the right edge.
        const double width = top + line <= PictureBox.top() ? TextWidth : FlagLeft - 4 - ValueLeft;
        // With a 15-pixel line, a field at top 58 ends at 73, at or above the picture's top of 82,
        // so it gets the full 587. The field at 78 ends at 93 and gets 501 - 4 - 125 = 372. The
        // first two fields, author and title, are bold.
        add(0, QRectF(ValueLeft, top, width, line), m_fields[i].second, i < 2 ? Style::Bold : Style::Value);
    }
    // Each set flag runs from FlagLeft to the right edge of the area.
    for (int n = 0; n < 4; ++n)
        if (!m_flagLines[n].isEmpty())
            add(0, QRectF(FlagLeft, FlagTops[n], area.width() - FlagLeft, line), m_flagLines[n], Style::Value);

    // Links start below the 476-pixel title band on page 0, one 21-pixel band each. A link that
    // would cross the bottom starts a new page at y = 0, and only the first link carries the
    // caption.
    int page = 0;
    double y = TitleBandHeight;
    for (int i = 0; i < m_links.size(); ++i) {
        if (y + LineBandHeight > bottom) {
            ++page;
            y = 0;
        }
        if (i == 0)
            add(page, QRectF(CaptionRight - CaptionWidth, y, CaptionWidth, line), tr("Liens :"), Style::Caption);
        add(page, QRectF(ValueLeft, y, TextWidth, line), m_links[i], Style::Value);
        y += LineBandHeight;
    }
    // Comments and summary share page and y by reference, so the summary continues where the
    // comments end.
    if (!m_comments.isEmpty())
        flow(tr("Commentaire :"), m_comments, page, y, bottom);
    if (!m_summary.isEmpty())
        flow(tr("Résumé :"), m_summary, page, y, bottom);
    // With no links, comments or summary the page stays 0, which gives one page.
    m_pageCount = page + 1;
}

void TBookReport::flow(const QString &caption, const QString &text, int &page, double &y, double bottom)
{
    // Both CRLF and a lone CR become LF, so every kind of line break splits the text into
    // paragraphs once.
    QString body = text;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\r', u'\n');
    const QFontMetricsF metrics(m_font);
    const double lineHeight = metrics.lineSpacing();
    // The caption needs room for at least one band; otherwise it moves to a new page rather than
    // sit alone at the bottom.
    if (y + std::max(lineHeight, LineBandHeight) > bottom) {
        ++page;
        y = 0;
    }
    add(page, QRectF(CaptionRight - CaptionWidth, y, CaptionWidth, lineHeight), caption, Style::Caption);
    const double start = y;
    const int startPage = page;
    for (const QString &paragraph : body.split(u'\n')) {
        QTextLayout textLayout(paragraph, m_font);
        QTextOption option;
        // Lines wrap at word boundaries, and inside a word when no boundary fits within TextWidth.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        textLayout.setTextOption(option);
        textLayout.beginLayout();
        for (QTextLine l = textLayout.createLine(); l.isValid(); l = textLayout.createLine()) {
            l.setLineWidth(TextWidth);
            // The page break is checked line by line, so a long paragraph can span pages.
            if (y + lineHeight > bottom) {
                ++page;
                y = 0;
            }
            // Each line's text is cut from the paragraph by its start and length and trimmed of
            // the spaces at the break, since paintPage() draws it as a single line.
            add(page, QRectF(ValueLeft, y, TextWidth, lineHeight),
                paragraph.mid(l.textStart(), l.textLength()).trimmed(), Style::Value);
            y += lineHeight;
        }
        textLayout.endLayout();
    }
    // The band is at least its design height.
    if (page == startPage)
        y = std::max(y, start + LineBandHeight);
}

// Only page 0 gets the picture, scaled into PictureBox.
void TBookReport::paintPage(QPainter &painter, int index, int number) const
{
    painter.setPen(Qt::black);
    if (index == 0 && !m_picture.isNull())
        painter.drawImage(PictureBox, m_picture);
    for (const Op &op : m_ops) {
        if (op.page != index)
            continue;
        switch (op.style) {
        case Style::Caption: painter.setFont(m_captionFont); break;
        case Style::Bold: painter.setFont(m_boldFont); break;
        case Style::Value: painter.setFont(m_font); break;
        }
        const Qt::Alignment align = op.style == Style::Caption ? Qt::AlignRight : Qt::AlignLeft;
        // Save and restore keep each clip to its own operation; text wider than its box is cut off
        // at the box edge.
        painter.save();
        painter.setClipRect(op.rect);
        painter.drawText(op.rect, int(align | Qt::AlignTop | Qt::TextSingleLine), op.text);
        painter.restore();
    }
    // The footer text sits 4 pixels into the footer band, at fixed x positions 336 and 368. The
    // page number shown is never below 1.
    if (m_footer) {
        painter.setFont(m_font);
        const double top = m_pageHeight - FooterHeight + 4;
        painter.drawText(QPointF(336, top + QFontMetricsF(m_font).ascent()), tr("page"));
        painter.drawText(QPointF(368, top + QFontMetricsF(m_font).ascent()), QString::number(std::max(1, number)));
    }
}
