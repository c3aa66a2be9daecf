// tomary-example-covers: draws the covers of the example library, one JPEG
// per book of its table, named after the book's Id.
//   tomary-example-covers EXEMPLE.tsv OUTPUT_FOLDER
// The covers are made once (scripts/make-covers.sh) and kept with the
// example: cloth bindings in the manner of the old editions, title and author
// in gilt, the genre and the year below an ornament.
#include "core/TTabTable.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>

namespace {

struct Cover {
    QString id, authors, title, year, publisher, genre;
};

// "Hugo, Victor; Dumas, Alexandre (Préface)" gives "Victor Hugo" for the
// first author, as a cover prints it; "Beyle, Henri [Stendhal]" gives "Stendhal".
QString coverAuthor(const QString &authors)
{
    QString first = authors.section(u';', 0, 0).trimmed();
    if (first.endsWith(u')') && first.contains(u'('))
        first = first.left(first.lastIndexOf(u'(')).trimmed();
    // A pen name is what the cover shows.
    if (first.endsWith(u']') && first.contains(u'['))
        return first.mid(first.lastIndexOf(u'[') + 1).chopped(1).trimmed();
    const QString last = first.section(u',', 0, 0).trimmed();
    const QString given = first.section(u',', 1).trimmed();
    return given.isEmpty() ? last : given + u' ' + last;
}

QList<Cover> readTable(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Cover> covers;
    for (const TTabRow &row : readTabRows(file.readAll())) {
        const QStringList &f = row.fields;
        if (f.size() < 8)
            continue;
        covers.append({f[0], f[1], f[2], f[4], f[5], f[7]});
    }
    return covers;
}

// Largest pixel size, down to a floor, at which the text fits the box.
int fittingSize(const QString &text, QFont font, const QRect &box, int from, int floor)
{
    for (int size = from; size > floor; size -= 2) {
        font.setPixelSize(size);
        const QRect needed = QFontMetrics(font).boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return size;
    }
    return floor;
}

void drawOrnament(QPainter &p, QPointF centre, const QColor &gilt)
{
    p.setPen(QPen(gilt, 2));
    p.drawLine(QPointF(centre.x() - 90, centre.y()), QPointF(centre.x() - 16, centre.y()));
    p.drawLine(QPointF(centre.x() + 16, centre.y()), QPointF(centre.x() + 90, centre.y()));
    p.setBrush(gilt);
    const QPointF diamond[] = {{centre.x(), centre.y() - 9}, {centre.x() + 9, centre.y()},
                               {centre.x(), centre.y() + 9}, {centre.x() - 9, centre.y()}};
    p.drawPolygon(diamond, 4);
    p.setBrush(Qt::NoBrush);
}

QImage drawCover(const Cover &c)
{
    // The cloth's colour follows the book, so a cover keeps it from one run to the next.
    static const QColor cloths[] = {{0x7B, 0x1E, 0x2B}, {0x1C, 0x3A, 0x5E}, {0x2B, 0x4A, 0x2E}, {0x55, 0x36, 0x18},
                                    {0x45, 0x2A, 0x5A}, {0x2E, 0x2E, 0x34}, {0x0F, 0x4C, 0x4C}, {0x5E, 0x1A, 0x1A}};
    quint32 pick = 2166136261u; // FNV-1a: the same on every machine
    for (QChar ch : c.id)
        pick = (pick ^ ch.unicode()) * 16777619u;
    pick %= std::size(cloths);
    const QColor cloth = cloths[pick];
    const QColor gilt(0xE6, 0xCC, 0x86);
    const int w = 400, h = 600;

    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient light(0, 0, w, h);
    light.setColorAt(0, cloth.lighter(125));
    light.setColorAt(1, cloth.darker(135));
    p.fillRect(image.rect(), light);
    // The spine's fold.
    p.fillRect(QRect(0, 0, 18, h), cloth.darker(160));
    p.setPen(QPen(cloth.darker(200), 2));
    p.drawLine(19, 0, 19, h);
    // A double gilt frame.
    p.setPen(QPen(gilt, 3));
    p.drawRect(QRect(40, 28, w - 68, h - 56));
    p.setPen(QPen(gilt, 1));
    p.drawRect(QRect(48, 36, w - 84, h - 72));

    QFont serif(QStringLiteral("DejaVu Serif"));
    serif.setStyleStrategy(QFont::PreferAntialias);
    p.setPen(gilt);

    const QString author = coverAuthor(c.authors).toUpper();
    QFont authorFont = serif;
    authorFont.setLetterSpacing(QFont::PercentageSpacing, 110);
    const QRect authorBox(64, 64, w - 116, 60);
    authorFont.setPixelSize(fittingSize(author, authorFont, authorBox, 20, 12));
    p.setFont(authorFont);
    p.drawText(authorBox, Qt::AlignCenter | Qt::TextWordWrap, author);

    drawOrnament(p, QPointF(w / 2.0 + 9, 150), gilt);

    QFont titleFont = serif;
    titleFont.setBold(true);
    const QRect titleBox(64, 175, w - 116, 250);
    titleFont.setPixelSize(fittingSize(c.title, titleFont, titleBox, 46, 16));
    p.setFont(titleFont);
    p.drawText(titleBox, Qt::AlignCenter | Qt::TextWordWrap, c.title);

    drawOrnament(p, QPointF(w / 2.0 + 9, 450), gilt);

    QFont smallFont = serif;
    smallFont.setItalic(true);
    smallFont.setPixelSize(17);
    p.setFont(smallFont);
    p.drawText(QRect(64, 470, w - 116, 30), Qt::AlignCenter, c.genre);
    QFont yearFont = serif;
    yearFont.setPixelSize(15);
    p.setFont(yearFont);
    const QString foot = c.year.isEmpty() ? c.publisher : c.year;
    p.drawText(QRect(64, 515, w - 116, 40), Qt::AlignCenter | Qt::TextWordWrap, foot);
    p.end();
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage : tomary-example-covers EXEMPLE.tsv DOSSIER\n";
        return 2;
    }
    QString error;
    const QList<Cover> covers = readTable(arguments[0], &error);
    if (!error.isEmpty()) {
        err << arguments[0] << " : " << error << '\n';
        return 1;
    }
    if (!QDir().mkpath(arguments[1])) {
        err << arguments[1] << " : dossier impossible à créer\n";
        return 1;
    }
    for (const Cover &c : covers) {
        const QString file = QDir(arguments[1]).filePath(c.id + QStringLiteral(".jpg"));
        if (!drawCover(c).save(file, "JPEG", 82)) {
            err << file << " : écriture impossible\n";
            return 1;
        }
    }
    QTextStream(stdout) << covers.size() << " couvertures écrites dans " << arguments[1] << '\n';
    return 0;
}
