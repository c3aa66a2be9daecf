// The first screen of a picture wall: 40 covers of about 1000 × 1500 pixels
// (JPEG, made here) turned into thumbnails by the wall's cache, against the
// plain floor written here: decoding the same 40 files at full size, one
// after the other. "ratio" is the cache's time over the floor's, same run;
// the goal is 0.5 or less.
#include "ui/grid/TThumbnailCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Covers
{
    Covers()
    {
        for (int i = 0; i < 40; ++i) {
            QImage cover(1000, 1500, QImage::Format_RGB32);
            // Some detail, so the file is not trivially small.
            QPainter p(&cover);
            for (int y = 0; y < 1500; y += 10)
                p.fillRect(0, y, 1000, 10, QColor::fromHsv((i * 9 + y / 10) % 360, 120, 200));
            p.setPen(Qt::white);
            p.drawText(QRect(0, 0, 1000, 1500), Qt::AlignCenter, QStringLiteral("Couverture %1").arg(i));
            p.end();
            const QString path = dir.path() + QStringLiteral("/cover%1.jpg").arg(i);
            cover.save(path, "JPEG", 88);
            files << path;
        }
    }
    QTemporaryDir dir;
    QStringList files;
};

Covers &covers()
{
    static Covers c;
    return c;
}

void BM_FirstScreen(benchmark::State &state)
{
    double floor = 0, wall = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        for (const QString &file : std::as_const(covers().files))
            benchmark::DoNotOptimize(QImageReader(file).read());
        floor += double(t.nsecsElapsed()) / 1e9;

        TThumbnailCache cache; // a fresh cache each time: nothing made yet
        cache.setThumbnailSize(QSize(96, 131));
        t.restart();
        for (const QString &file : std::as_const(covers().files))
            cache.prefetch(file);
        cache.waitForIdle();
        QCoreApplication::processEvents();
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        wall += seconds;
        state.SetIterationTime(seconds);
        for (const QString &file : std::as_const(covers().files)) {
            if (cache.thumbnail(file, nullptr) != TThumbnailCache::State::Ready)
                state.SkipWithError("a thumbnail is missing");
        }
    }
    const double n = double(state.iterations());
    state.counters["screen_ms"] = wall / n * 1000;
    state.counters["floor_ms"] = floor / n * 1000;
    state.counters["ratio"] = wall / floor;
}

} // namespace

BENCHMARK(BM_FirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    covers();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
