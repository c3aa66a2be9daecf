// The start of the desktop program on a large library, from the library's
// creation to the end of the first paint of the books list (offscreen: the
// window's update, which paints the list, has returned), against the plain
// floor of the same work: reading the bytes of the same four files (books,
// loans, authors, borrowers) and unscrambling every line, in one plain loop.
// "ratio" is the start over that floor, measured in the same run right before
// each start (these shared machines change speed from one second to the
// next); "ratio_load" is the start over the product's own load of the same
// files without any window, to show what the window adds. "settled_ms" and
// "ratio_settled" run on until the events left once the list has painted are
// handled too (the quick filter folds the texts then). "rss_MB" is the
// resident memory once settled, "bytes_per_book" its growth over the start
// divided by the number of books. The "cpu_" figures are the same in
// processor time of the whole process, steadier on a busy machine.
//
// BM_WindowKeystroke: in the started window, one keystroke in the quick
// filter box (the box's text changes; every list is filtered, the lists that
// changed are rebuilt with their details and counters, the events this posts
// are handled and the books list is painted at once), against the plain search of the same words over the books'
// searched fields folded beforehand (BenchFilterFloor.h), timed right after.
// The "cpu_" figures are the same in processor time of the whole process.
//
// BM_WindowLanguageSwitch: in the started window, another interface
// language (English, then French, in turn): every window re-labelled, the
// lists' columns renamed, the lists shown again, the posted events handled
// and the books list painted at once; against a plain sort of the books'
// titles, folded beforehand (copied outside the timer), timed right after.
// /0 is the switch alone; /1 the whole OK of the options with the language
// changed (the switch, then every other setting applied and the lists
// gathered, filtered and sorted again once). The "cpu_" figures are the same
// in processor time of the whole process, steadier on a busy machine.
//
//   bench_startup [--benchmark_filter=...]     (TOMARY_BENCH_BOOKS: default 100000)
#include "BenchFilterFloor.h"
#include "BenchFloor.h"
#include "core/TConfiguration.h"
#include "core/TLanguages.h"
#include "core/TLineScrambler.h"
#include "core/TProgramFlags.h"
#include "data/TBook.h"
#include "data/TCollections.h"
#include "library/TLibrary.h"
#include "ui/core/TMain.h"
#include "ui/grid/TGridView.h"
#include "ui/widgets/TGuiInteraction.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

int bookCount()
{
    const int n = qEnvironmentVariableIntValue("TOMARY_BENCH_BOOKS");
    return n > 0 ? n : 100000;
}

// A program folder written by "tomary-cli generate --folder".
struct Fixture
{
    Fixture()
    {
        QProcess cli;
        cli.start(QStringLiteral(TOMARY_CLI_PATH), {QStringLiteral("generate"), QStringLiteral("--books"),
                                                    QString::number(bookCount()), QStringLiteral("--folder"),
                                                    dir.path()});
        if (!cli.waitForFinished(600000) || cli.exitCode() != 0) {
            std::fprintf(stderr, "tomary-cli generate failed: %s\n", cli.readAllStandardError().constData());
            std::abort();
        }
        const QDir d(dir.path());
        files = {d.filePath(QStringLiteral("Bibliotheque.LIV")), d.filePath(QStringLiteral("Bibliotheque.PRE")),
                 d.filePath(QStringLiteral("Tomary.aut")), d.filePath(QStringLiteral("Tomary.emp"))};
    }
    QTemporaryDir dir;
    QStringList files;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

// Processor time of every thread of the process (the file reader has one of
// its own): steadier than the wall clock on a busy machine.
double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// The floor: the bytes of each file, every line unscrambled, in one plain
// loop (BenchFloor.h).
double floorSeconds()
{
    QElapsedTimer t;
    t.start();
    for (const QString &path : std::as_const(fixture().files))
        benchmark::DoNotOptimize(BenchFloor::readAndUnscramble(path));
    return double(t.nsecsElapsed()) / 1e9;
}

// Any question during the start ends the run: a complete folder asks none.
class Silent : public TUserInteraction
{
public:
    void information(const QString &text) override { fail(text); }
    void warning(const QString &text) override { fail(text); }
    void error(const QString &text) override { fail(text); }
    bool confirm(const QString &text) override { return fail(text), false; }
    Answer confirmCancel(const QString &text) override { return fail(text), Answer::Cancel; }
    Answer confirmMany(const QString &text) override { return fail(text), Answer::Cancel; }
    QString chooseFolder(const QString &c, const QString &) override { return fail(c), QString(); }
    QString chooseOpenFile(const QString &c, const QString &, const QString &) override { return fail(c), QString(); }
    QString chooseSaveFile(const QString &c, const QString &, const QString &) override { return fail(c), QString(); }
    void progressShow(const QString &, int, int, bool) override {}
    void progressStep(int) override {}
    void progressHide() override {}

private:
    static void fail(const QString &text)
    {
        std::fprintf(stderr, "unexpected question: %s\n", qPrintable(text));
        std::abort();
    }
};

// The product's own load of the same files, without any window.
double loadSeconds()
{
    Silent ui;
    QElapsedTimer t;
    t.start();
    {
        TConfiguration config(fixture().dir.path());
        config.FixedFolder = fixture().dir.path() + QLatin1Char('/');
        config.NomBaseLivres = fixture().files[0];
        config.computeDatabasePaths(false);
        TCollections c(config, ui);
        c.books().LoadFile(fixture().files[0], TBookFile::LoadMode::Detached);
        c.authors().LoadFile(QString());
        c.loans().LoadFile(QString(), false);
        c.borrowers().LoadFile();
        c.loans().LinkRecords();
        benchmark::DoNotOptimize(c.books().count());
    }
    return double(t.nsecsElapsed()) / 1e9;
}

class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    // Until the watched widget has painted (a change that leaves it as it
    // was paints nothing: two seconds at most).
    void wait()
    {
        painted = false;
        QElapsedTimer waited;
        waited.start();
        while (!painted && waited.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

// When the first paint of the watched widget has ended: a paint posts an
// event ahead of everything else waiting, which arrives once the window's
// update (the paint and its flush) has returned, before whatever was posted
// after it.
class FirstPaintClock : public QObject
{
public:
    explicit FirstPaintClock(const QElapsedTimer &clock)
        : m_clock(clock)
    {
    }
    bool painted() const { return m_endNs >= 0; }
    double seconds() const { return double(m_endNs) / 1e9; }
    double processorAtEnd() const { return m_processor; }
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_posted) {
            m_posted = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        }
        return false;
    }
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        m_endNs = m_clock.nsecsElapsed();
        m_processor = processorSeconds();
        return true;
    }

private:
    const QElapsedTimer &m_clock;
    bool m_posted = false;
    qint64 m_endNs = -1;
    double m_processor = 0;
};

void BM_Start(benchmark::State &state)
{
    const QString book = fixture().files[0];
    double floorTotal = 0, loadTotal = 0, startTotal = 0, settledTotal = 0, rss = 0, grown = 0;
    double floorCpu = 0, loadCpu = 0, startCpu = 0, settledCpu = 0;
    for (auto _ : state) {
        malloc_trim(0);
        double cpu = processorSeconds();
        floorTotal += floorSeconds();
        floorCpu += processorSeconds() - cpu;
        cpu = processorSeconds();
        loadTotal += loadSeconds();
        loadCpu += processorSeconds() - cpu;
        malloc_trim(0);
        const double before = residentMB();
        cpu = processorSeconds();
        QElapsedTimer t;
        t.start();
        {
            programFlags() = TProgramFlags();
            programFlags().switches.databasePath = book;
            TGuiInteraction interaction;
            TLibrary library(fixture().dir.path(), interaction);
            TMain main(library);
            FirstPaintClock watch(t);
            QWidget *viewport = main.gridView(TGridKind::Books)->viewport();
            viewport->installEventFilter(&watch);
            main.show();
            while (!watch.painted())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            const double settled = double(t.nsecsElapsed()) / 1e9;
            settledCpu += processorSeconds() - cpu;
            startCpu += watch.processorAtEnd() - cpu;
            state.SetIterationTime(watch.seconds());
            startTotal += watch.seconds();
            settledTotal += settled;
            rss = residentMB();
            grown = rss - before;
            viewport->removeEventFilter(&watch);
            main.quitWithoutSaving();
        }
    }
    const double n = double(state.iterations());
    state.counters["start_ms"] = startTotal / n * 1000;
    state.counters["floor_ms"] = floorTotal / n * 1000;
    state.counters["load_ms"] = loadTotal / n * 1000;
    state.counters["ratio"] = startTotal / floorTotal;
    state.counters["ratio_load"] = startTotal / loadTotal;
    state.counters["settled_ms"] = settledTotal / n * 1000;
    state.counters["ratio_settled"] = settledTotal / floorTotal;
    state.counters["cpu_start_ms"] = startCpu / n * 1000;
    state.counters["cpu_ratio"] = startCpu / floorCpu;
    state.counters["cpu_ratio_load"] = startCpu / loadCpu;
    state.counters["cpu_ratio_settled"] = settledCpu / floorCpu;
    state.counters["rss_MB"] = rss;
    state.counters["bytes_per_book"] = grown * 1024 * 1024 / bookCount();
}

const struct
{
    const char *text;
    bool andOperator;
    std::vector<std::string> words;
} KeystrokeCases[] = {
    {"rivière", true, {"riviere"}},
    {"forêt perdu", true, {"foret", "perdu"}},
    {"lighthouse orchard", false, {"lighthouse", "orchard"}},
    {"xylophone", true, {"xylophone"}},
};

void BM_WindowKeystroke(benchmark::State &state)
{
    const auto &c = KeystrokeCases[state.range(0)];
    programFlags() = TProgramFlags();
    programFlags().switches.databasePath = fixture().files[0];
    TGuiInteraction interaction;
    TLibrary library(fixture().dir.path(), interaction);
    TMain main(library);
    library.configuration().FilterLogicalOperator = c.andOperator;
    PaintWatch watch;
    QWidget *viewport = main.gridView(TGridKind::Books)->viewport();
    viewport->installEventFilter(&watch);
    main.show();
    auto paint = [&watch] { watch.wait(); };
    paint();
    auto *box = main.findChild<QLineEdit *>(QStringLiteral("zdsFilter"));
    BenchFilterFloor::Texts plain(main.grid(TGridKind::Books).Records());
    double keystrokeTotal = 0, floorTotal = 0, keystrokeCpu = 0, floorCpu = 0;
    int shown = 0;
    for (auto _ : state) {
        box->clear();
        paint();
        double cpu = processorSeconds();
        QElapsedTimer t;
        t.start();
        box->setText(QString::fromUtf8(c.text));
        // The posted work, then the books list painted at once (waiting for
        // the platform's next frame would time the wait, not the work).
        QCoreApplication::sendPostedEvents();
        viewport->repaint();
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        keystrokeCpu += processorSeconds() - cpu;
        paint();
        state.SetIterationTime(seconds);
        keystrokeTotal += seconds;
        cpu = processorSeconds();
        t.start();
        shown = plain.search(c.words, c.andOperator);
        floorTotal += double(t.nsecsElapsed()) / 1e9;
        floorCpu += processorSeconds() - cpu;
    }
    if (shown != main.grid(TGridKind::Books).VisibleRecordCount())
        state.SkipWithError("the window and the floor disagree");
    const double n = double(state.iterations());
    state.SetLabel(c.text);
    state.counters["keystroke_ms"] = keystrokeTotal / n * 1000;
    state.counters["floor_ms"] = floorTotal / n * 1000;
    state.counters["ratio"] = keystrokeTotal / floorTotal;
    state.counters["cpu_keystroke_ms"] = keystrokeCpu / n * 1000;
    state.counters["cpu_floor_ms"] = floorCpu / n * 1000;
    state.counters["cpu_ratio"] = keystrokeCpu / floorCpu;
    state.counters["shown"] = shown;
    viewport->removeEventFilter(&watch);
    main.quitWithoutSaving();
}

void BM_WindowLanguageSwitch(benchmark::State &state)
{
    programFlags() = TProgramFlags();
    programFlags().switches.databasePath = fixture().files[0];
    TGuiInteraction interaction;
    TLibrary library(fixture().dir.path(), interaction);
    TConfiguration &config = library.configuration();
    config.availableLanguages = TLanguages::list(QStringLiteral(TOMARY_LANGUAGES_DIR), QStringLiteral("tomary"));
    config.loadLanguage = [](const TConfiguration::LanguageEntry &l) { return TLanguages::load(l); };
    if (config.availableLanguages.size() < 2) {
        state.SkipWithError("the language modules are missing");
        return;
    }
    TMain main(library);
    PaintWatch watch;
    QWidget *viewport = main.gridView(TGridKind::Books)->viewport();
    viewport->installEventFilter(&watch);
    main.show();
    auto paint = [&watch] { watch.wait(); };
    paint();
    std::vector<QString> keys;
    const TBookCollection &books = library.collections().books();
    keys.reserve(size_t(books.count()));
    for (int i = 0; i < books.count(); ++i)
        keys.push_back(QString(books.at(i)->Title()).toCaseFolded());
    const QString names[] = {QStringLiteral("English"), QStringLiteral("Français")};
    double switchTotal = 0, floorTotal = 0, switchCpu = 0, floorCpu = 0;
    int turn = 0;
    for (auto _ : state) {
        config.Language = names[turn++ % 2];
        double cpu = processorSeconds();
        QElapsedTimer t;
        t.start();
        if (state.range(0) == 0)
            main.switchLanguage();
        else
            main.applySettings(false, false, false);
        QCoreApplication::sendPostedEvents();
        viewport->repaint();
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        switchCpu += processorSeconds() - cpu;
        paint();
        state.SetIterationTime(seconds);
        switchTotal += seconds;
        std::vector<QString> sorted = keys;
        cpu = processorSeconds();
        t.start();
        std::sort(sorted.begin(), sorted.end());
        floorTotal += double(t.nsecsElapsed()) / 1e9;
        floorCpu += processorSeconds() - cpu;
        benchmark::DoNotOptimize(sorted.data());
    }
    const double n = double(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "switch" : "options OK");
    state.counters["switch_ms"] = switchTotal / n * 1000;
    state.counters["floor_ms"] = floorTotal / n * 1000;
    state.counters["ratio"] = switchTotal / floorTotal;
    state.counters["cpu_switch_ms"] = switchCpu / n * 1000;
    state.counters["cpu_floor_ms"] = floorCpu / n * 1000;
    state.counters["cpu_ratio"] = switchCpu / floorCpu;
    viewport->removeEventFilter(&watch);
    main.quitWithoutSaving();
    TLanguages::unload();
}

} // namespace

BENCHMARK(BM_Start)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowKeystroke)->DenseRange(0, 3)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowLanguageSwitch)->DenseRange(0, 1)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings, caches and keyrings of the run stay in a folder of its own.
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, home.path().toLocal8Bit());
    QApplication app(argc, argv);
    TLanguages::install();
    benchmark::Initialize(&argc, argv);
    fixture();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
