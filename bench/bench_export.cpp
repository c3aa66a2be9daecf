// The exports of 100,000 books (delimited text, the default HTML page, the
// XML document) and the reading of that document, each against a floor
// written here and measured in the same run: a plain loop making the same
// bytes from the same texts (escaped by a plain table) and writing them at
// once; for the reading, a plain QXmlStreamReader pass copying every text.
#include "BenchRatioReporter.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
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

const QStringList Fields = {QStringLiteral("Titre"), QStringLiteral("Auteur"), QStringLiteral("Collection"),
                            QStringLiteral("Genre"), QStringLiteral("Code"), QStringLiteral("Année"),
                            QStringLiteral("Maison d'édition"), QStringLiteral("Prix"),
                            QStringLiteral("Date d'achat"), QStringLiteral("Commentaire")};

struct Fixture
{
    QTemporaryDir dir;
    TConfiguration config{dir.path()};
    TSilentInteraction ui;
    std::unique_ptr<TCollections> c;
    int count = 0;
    QByteArray xml;

    TExportList &list(int books)
    {
        if (books != count) {
            c = std::make_unique<TCollections>(config, ui);
            TSyntheticLibrary::generate(c->books(), books, 1);
            count = books;
            m_list = std::make_unique<TExportList>(TExportList::fromCollections(TExportKind::Books, *c, false));
            xml = xmlDocument(*m_list, config.Database, QStringLiteral("B"), false);
        }
        return *m_list;
    }
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }

private:
    std::unique_ptr<TExportList> m_list;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void writeOnce(const QString &path, const QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.constData(), size_t(bytes.size())));
    ::close(fd);
}

// The same texts as the export's fields.
QString fieldText(const TBook &b, int field)
{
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
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return t;
    }
    }
}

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
        writeOnce(fixture().path("floor.html"), page.toUtf8());
    }
}

void BM_Html(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    TSilentInteraction ui;
    const QStringList page = BuildDefaultTemplate(Fields, 0, true);
    for (auto _ : state)
        WriteHtml(list, fixture().path("export.html"), page, TPictureOptions(), ui);
}

void BM_XmlFloor(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    static const char *const names[] = {"Title", "Authors", "Collection", "Category", "Code", "PublishedYear",
                                        "Publisher", "Cost", "AcquisitionDate", "Comments"};
    for (auto _ : state) {
        QString text = QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<Tomary Version=\"1.0\">\n");
        for (const TBook *b : list.books) {
            text += QLatin1String("  <Book Id=\"") + b->Id() + QLatin1String("\">\n");
            for (int f = 0; f < Fields.size(); ++f) {
                text += QLatin1String("    <") + QLatin1String(names[f]) + u'>';
                escapeInto(text, f == 9 ? b->Comments() : fieldText(*b, f));
                text += QLatin1String("</") + QLatin1String(names[f]) + QLatin1String(">\n");
            }
            text += QLatin1String("  </Book>\n");
        }
        text += QLatin1String("</Tomary>\r\n");
        writeOnce(fixture().path("floor.xml"), text.toLatin1());
    }
}

void BM_Xml(benchmark::State &state)
{
    TExportList &list = fixture().list(int(state.range(0)));
    TSilentInteraction ui;
    for (auto _ : state)
        ExportXml(list, fixture().config.Database, QStringLiteral("B"), fixture().path("export.xml"), false, ui);
}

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
    benchmark::Shutdown();
    return 0;
}
