// The exports of 100,000 books (delimited text, the default HTML page, the
// XML document) and the reading of that document, each against a floor
// written here and measured in the same run: a plain loop making the same
// bytes from the same texts (escaped by a plain table) and writing them at
// once; for the reading, a plain QXmlStreamReader pass copying every text.
#include "BenchRatioReporter.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "data/TSyntheticLibrary.h"
#include "exchange/TExportList.h"
#include "exchange/TExportWriters.h"
#include "exchange/TXmlExchange.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

namespace {

// The order here matches the cases of fieldText, 0 to 9, and Fields.size() sets how many fields
// each floor row gets, so adding or moving a name needs the same change in fieldText.
const QStringList Fields = {QStringLiteral("Titre"), QStringLiteral("Auteur"), QStringLiteral("Collection"),
                            QStringLiteral("Genre"), QStringLiteral("Code"), QStringLiteral("Année"),
                            QStringLiteral("Maison d'édition"), QStringLiteral("Prix"),
                            QStringLiteral("Date d'achat"), QStringLiteral("Commentaire")};

// Shared state for every benchmark: a temporary directory that holds the configuration and all
// output files, the generated collections, and the export list and XML document cached for one
// book count.
struct Fixture
{
    QTemporaryDir dir;
    // Members are built in declaration order, so dir must stay above config, which takes its path.
    TConfiguration config{dir.path()};
    TSilentInteraction ui;
    std::unique_ptr<TCollections> c;
    int count = 0;
    QByteArray xml;

    // Builds only when the count changes, so with every benchmark at 100,000 the library, list and
    // XML are made once, on the first call, outside any timed loop; later calls return the cached
    // list.
    TExportList &list(int books)
    {
        if (books != count) {
            c = std::make_unique<TCollections>(config, ui);
            TSyntheticLibrary::generate(c->books(), books, 1);
            count = books;
            m_list = std::make_unique<TExportList>(TExportList::fromCollections(TExportKind::Books, *c, false));
            // The cached document uses the same name "B" that plainXml writes and BM_Xml passes,
            // and both reading benchmarks parse it.
            xml = xmlDocument(*m_list, config.Database, QStringLiteral("B"), false);
        }
        return *m_list;
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

private:
    std::unique_ptr<TExportList> m_list;
};

// A function-local static, so the fixture is first built inside a benchmark, after main has made
// the QCoreApplication.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// One open, one write of the whole buffer and a close, with no buffering layer in between; the
// write result goes only to DoNotOptimize.
void writeOnce(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
    ::close(fd);
}

// The same texts as the export's fields.
QString fieldText(const TBook &b, int field)
{
    // Each case is the index of the same name in Fields; the default takes index 9 and any larger
    // index.
    switch (field) {
    case 0: return b.Title();
    case 1: return b.AuthorsText();
    case 2: return b.Collection();
    case 3: return b.Category();
    case 4: return b.Code();
    case 5: return b.PublishedYear();
    case 6: return b.Publisher();
    case 7: return b.Cost();
    case 8: return b.AcquisitionDate();
    default: {
        QString t = b.Comments();
        // A CRLF inside a comment becomes one space, so each book stays one line of the delimited
        // text: "a\r\nb" gives "a b".
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return t;
    }
    }
}

// Appends to out rather than returning a copy; only these four characters are replaced, so an
// apostrophe passes through unchanged.
void escapeInto(QString &out, QStringView text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
}

// Every field, the last included, is followed by ';', then CRLF ends the book; the timed work is
// building the text, encoding it with TAnsiCodec and one write.
void BM_CsvFloor(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    for (auto _ : state) {
        QString text;
        for (const TBook *b : list.books) {
            for (int f = 0; f < Fields.size(); ++f) {
                text += fieldText(*b, f);
                text += u';';
            }
            text += QLatin1String("\r\n");
        }
        writeOnce(fixture().path("floor.csv"), TAnsiCodec::encode(text));
    }
}

void BM_Csv(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    TSilentInteraction ui;
    for (auto _ : state)
        WriteDelimited(list, fixture().path("export.csv"), Fields, false, QStringLiteral(" "), QStringLiteral(","),
                       QStringLiteral(";"), ui);
}

void BM_HtmlFloor(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    // The floor takes the first 24 lines of the default template as the text before the rows, then
    // adds rows and the closing tags itself.
    const QString head = BuildDefaultTemplate(Fields, 0, true).mid(0, 24).join(QStringLiteral("\r\n"));
    for (auto _ : state) {
        QString page = head;
        for (const TBook *b : list.books) {
            page += QLatin1String("   <tr>\r\n");
            for (int f = 0; f < Fields.size(); ++f) {
                page += QLatin1String("    <td class=\"record\">");
                escapeInto(page, fieldText(*b, f));
                page += QLatin1String("</td>\r\n");
            }
            page += QLatin1String("   </tr>\r\n");
        }
        page += QLatin1String("  </table>\r\n </body>\r\n</html>\r\n");
        // This page is encoded as UTF-8, while the delimited floor goes through TAnsiCodec.
        writeOnce(fixture().path("floor.html"), page.toUtf8());
    }
}

void BM_Html(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    TSilentInteraction ui;
    // The template is built once outside the loop, so only WriteHtml is timed.
    const QStringList page = BuildDefaultTemplate(Fields, 0, true);
    for (auto _ : state)
        WriteHtml(list, fixture().path("export.html"), page, TPictureOptions(), ui);
}

// The XML document written by hand: every element of every book, in the
// export's order and indentation, texts escaped by a plain table.
void xmlText(QString &out, int depth, const char *name, const QString &value, const QString &attributes = {})
{
    // Indentation is two spaces per depth; with depth 2, name "Title" and value "A&B" this appends
    // "\n    <Title>A&amp;B</Title>", and an empty value gives "\n    <Title/>" with the
    // attributes kept.
    out += u'\n';
    out += QString(depth * 2, u' ');
    out += u'<';
    out += QLatin1String(name);
    out += attributes;
    if (value.isEmpty()) {
        out += QLatin1String("/>");
        return;
    }
    out += u'>';
    escapeInto(out, value);
    out += QLatin1String("</");
    out += QLatin1String(name);
    out += u'>';
}

QString attribute(const char *name, const QString &value)
{
    // Starts with a space so it can follow the element name directly: attribute("Currency", "x")
    // gives ` Currency="x"`.
    QString out = u' ' + QLatin1String(name) + QLatin1String("=\"");
    escapeInto(out, value);
    return out + u'"';
}

template <typename List>
void xmlList(QString &out, const char *name, const char *item, const List &values)
{
    // An empty list becomes one self-closing element at depth 2; otherwise the wrapper sits at
    // four spaces and each item at depth 3, six spaces.
    if (values.size() == 0) {
        xmlText(out, 2, name, QString());
        return;
    }
    out += QLatin1String("\n    <") + QLatin1String(name) + u'>';
    for (int i = 0; i < values.size(); ++i)
        xmlText(out, 3, item, values.at(i));
    out += QLatin1String("\n    </") + QLatin1String(name) + u'>';
}

QByteArray plainXml(const TExportList &list, const TDatabaseOptions &options)
{
    using B = BookColumn;
    auto name = [](B c) { return BookColumns[toIndex(c)].name; };
    // The root carries the same name "B" that BM_Xml passes to ExportXml, which lets main compare
    // the two files byte for byte.
    QString text = QStringLiteral("<Tomary Version=\"1.0\" Name=\"B\"") + attribute("Description", options.Description) + u'>';
    for (const TBook *b : list.books) {
        text += QLatin1String("\n  <Book Id=\"") + b->Id() + QLatin1String("\">");
        // Without authors a single self-closing Authors element is written; otherwise each author
        // gets a block at depth 3 with four children at depth 4.
        if (b->AuthorCount() == 0) {
            xmlText(text, 2, "Authors", QString());
        } else {
            text += QLatin1String("\n    <Authors>");
            for (int k = 0; k < b->AuthorCount(); ++k) {
                text += QLatin1String("\n      <Author>");
                xmlText(text, 4, "LastName", b->AuthorLastNames.at(k));
                xmlText(text, 4, "FirstName", b->AuthorFirstNames.at(k));
                xmlText(text, 4, "NickName", b->AuthorNickNames.at(k));
                xmlText(text, 4, "Role", b->AuthorRoles.at(k));
                text += QLatin1String("\n      </Author>");
            }
            text += QLatin1String("\n    </Authors>");
        }
        // The element order across these loops and the fixed elements between them has to follow
        // the export's, since main compares the two outputs byte for byte.
        for (B c : {B::Title, B::OriginalTitle, B::Collection, B::Rating, B::Category, B::Code, B::Number, B::Size,
                    B::PublishedYear, B::Publisher})
            xmlText(text, 2, name(c), b->Text(c));
        xmlText(text, 2, "PublishedPlace", b->PublishedPlace(), attribute("Description", options.CustomFieldLabel));
        for (B c : {B::Cycle, B::Volume, B::PagesNb, B::AcquisitionDate})
            xmlText(text, 2, name(c), b->Text(c));
        xmlText(text, 2, "Cost", b->Cost(), attribute("Currency", b->Currency()));
        xmlText(text, 2, "Quote", b->Quote(), attribute("Currency", b->QuoteCurrency()));
        xmlText(text, 2, "Reserved", b->Reserved() ? QStringLiteral("true") : QStringLiteral("false"));
        for (B c : {B::ReservationDate, B::ReservationLastName, B::ReservationFirstName, B::Location, B::Comments,
                    B::Format, B::Dimensions, B::Weight, B::Summary, B::Keywords})
            xmlText(text, 2, name(c), b->Text(c));
        // Flag takes 1 to 4 while the names and labels are indexed from 0, hence n - 1.
        static const char *const flags[] = {"Flag1", "Flag2", "Flag3", "Flag4"};
        for (int n = 1; n <= 4; ++n)
            xmlText(text, 2, flags[n - 1], b->Flag(n) ? QStringLiteral("true") : QStringLiteral("false"),
                    attribute("Description", options.FlagLabels[n - 1]));
        xmlList(text, "Pictures", "Picture", b->Pictures);
        xmlList(text, "Links", "Link", b->Links);
        text += QLatin1String("\n  </Book>");
    }
    // Inner lines are separated by "\n" alone; only the closing root is followed by CRLF.
    text += QLatin1String("\n</Tomary>\r\n");
    // ISO-8859-1, other characters as references.
    QByteArray bytes = "<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n";
    // Reserves about one byte per character; each character-reference grows the buffer beyond
    // that.
    bytes.reserve(text.size() + 64);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters below 0x80 and from 0xA0 to 0xFF become one byte; others become decimal
        // references, so 'é' (0xE9) stays one byte and U+20AC becomes "&#8364;".
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            bytes += char(u);
        else
            bytes += "&#" + QByteArray::number(uint(u)) + ';';
    }
    return bytes;
}

// Each iteration builds the whole document and writes it; floor.xml is the file main compares with
// export.xml.
void BM_XmlFloor(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    for (auto _ : state)
        writeOnce(fixture().path("floor.xml"), plainXml(list, fixture().config.Database));
}

void BM_Xml(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    TSilentInteraction ui;
    for (auto _ : state)
        ExportXml(list, fixture().config.Database, QStringLiteral("B"), fixture().path("export.xml"), false, ui);
}

// The call only makes sure the cached XML exists; the pass reads element texts, not attributes,
// and drops whitespace-only ones.
void BM_XmlReadFloor(benchmark::State &state)
{
    fixture().list(int(state.range(0)));
    const QByteArray &xml = fixture().xml;
    for (auto _ : state) {
        QXmlStreamReader r(TAnsiCodec::decode(xml));
        std::vector<QString> texts;
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::Characters && !r.isWhitespace())
                texts.push_back(r.text().toString());
        }
        benchmark::DoNotOptimize(texts.data());
    }
}

// Clearing the records is paused, so freeing the imported books is kept out of the timing.
void BM_XmlImport(benchmark::State &state)
{
    fixture().list(int(state.range(0)));
    for (auto _ : state) {
        TImportedRecords records;
        records.kind = TImportKind::Books;
        readXmlDocument(fixture().xml, fixture().config, {}, 0, records);
        benchmark::DoNotOptimize(records.books.size());
        state.PauseTiming();
        records.books.clear();
        state.ResumeTiming();
    }
}

// Arg and Iterations give names like "BM_Csv/100000/iterations:3", the suffix that the ratio
// lambda in main adds to look up times.
constexpr int Books = 100000;
BENCHMARK(BM_CsvFloor)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Csv)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HtmlFloor)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Html)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XmlFloor)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Xml)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XmlReadFloor)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_XmlImport)->Arg(Books)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A pair is printed only when both times are positive, so a run that recorded nothing prints
    // no ratio; 300 ms over 120 ms prints 2.50.
    auto ratio = [&](const char *what, const char *measured, const char *floor) {
        const std::string suffix = "/100000/iterations:3";
        const double m = reporter.times[measured + suffix];
        const double f = reporter.times[floor + suffix];
        if (m > 0 && f > 0)
            std::printf("%s: %.2f\n", what, m / f);
    };
    ratio("CSV / plain loop (floor 2)", "BM_Csv", "BM_CsvFloor");
    ratio("HTML / plain loop (floor 2)", "BM_Html", "BM_HtmlFloor");
    ratio("XML / plain loop (floor 2)", "BM_Xml", "BM_XmlFloor");
    ratio("XML import / plain reader pass (floor 3)", "BM_XmlImport", "BM_XmlReadFloor");
    // The floor must write what the export writes.
    const auto bytesOf = [](const char *name) {
        QFile f(fixture().path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Read after all runs; a file a run did not write reads as an empty array.
    const QByteArray own = bytesOf("export.xml"), plain = bytesOf("floor.xml");
    qsizetype at = 0;
    // at ends at the first differing byte, or at the shorter length when one file is a prefix of
    // the other.
    while (at < own.size() && at < plain.size() && own[at] == plain[at])
        ++at;
    if (own == plain)
        std::printf("XML floor: the same %lld bytes\n", (long long)own.size());
    else
        std::printf("XML floor differs at %lld: [%s] / [%s]\n", (long long)at, own.mid(at - 80, 160).constData(),
                    plain.mid(at - 80, 160).constData());
    benchmark::Shutdown();
    return 0;
}
