// Cost of the animated background's frames at the launcher's 960 x 640.
//
//   bench_background --benchmark_repetitions=20 --benchmark_report_aggregates_only=true
//
// The animation time advances by one 40 ms tick per iteration, as it does on screen, so the
// gradient colour tables that Qt caches see the same turnover as in the running program.

#include "backgroundeffects.h"
#include "corvaneanimatedframe.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

const QSize kFrameSize(960, 640);
constexpr qint64 kTickMs = 40;
const char kArtwork[] = ":/corvane_ferrow/background-v1.png";

const BackgroundLights &launcherLights()
{
    static const BackgroundLights lights{QColor(QStringLiteral("#51ffad")), QRectF(649, 783, 256, 66),
                                         QPointF(365, 275)};
    return lights;
}

const QImage &artwork()
{
    static const QImage image(QString::fromLatin1(kArtwork));
    return image;
}

// What paintEvent does once the cache is built: copy, effects, one unscaled draw onto a
// premultiplied surface like the translucent window's backing store.
void BM_Frame(benchmark::State &state)
{
    const QImage cache = scaledBackground(artwork(), kFrameSize);
    QImage surface(kFrameSize, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    qint64 ms = 0;
    for (auto _ : state) {
        const QImage frame = composeBackgroundFrame(cache, ms, launcherLights());
        QPainter painter(&surface);
        painter.drawImage(QPointF(0, 0), frame);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
        ms += kTickMs;
    }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

// The real widget's paint event, reached through QWidget::render.
void BM_WidgetRender(benchmark::State &state)
{
    CorvaneAnimatedFrame widget(nullptr, QString::fromLatin1(kArtwork), launcherLights().moteColor,
                                launcherLights().plaqueRect, launcherLights().ringCenter);
    widget.resize(kFrameSize);
    QImage surface(kFrameSize, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    widget.fixedTimeMs = 0;
    widget.render(&surface); // builds the cache
    for (auto _ : state) {
        widget.render(&surface);
        benchmark::DoNotOptimize(surface.constBits());
        widget.fixedTimeMs += kTickMs;
    }
}
BENCHMARK(BM_WidgetRender)->Unit(benchmark::kMicrosecond);

// The five effects alone, on a painter that is already set up.
void BM_Effects(benchmark::State &state)
{
    QImage frame = scaledBackground(artwork(), kFrameSize);
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.scale(kFrameSize.width() / double(kArtworkWidth), kFrameSize.height() / double(kArtworkHeight));
    qint64 ms = 0;
    for (auto _ : state) {
        paintBackgroundEffects(painter, ms, launcherLights());
        ms += kTickMs;
    }
    benchmark::DoNotOptimize(frame.constBits());
}
BENCHMARK(BM_Effects)->Unit(benchmark::kMicrosecond);

// The per-frame copy of the cache on its own: a shallow copy that the first write detaches
// with one memcpy, never a pixel format conversion.
void BM_FrameCopy(benchmark::State &state)
{
    const QImage cache = scaledBackground(artwork(), kFrameSize);
    if (cache.format() != QImage::Format_ARGB32_Premultiplied
        || cache.convertToFormat(QImage::Format_ARGB32_Premultiplied).constBits() != cache.constBits()) {
        state.SkipWithError("the frame would be a conversion of the cache, not a copy");
        return;
    }
    for (auto _ : state) {
        QImage frame = cache.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        benchmark::DoNotOptimize(frame.bits());
    }
}
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMicrosecond);

// The single unscaled draw of a finished frame onto the window's surface.
void BM_FrameOutput(benchmark::State &state)
{
    const QImage frame = composeBackgroundFrame(scaledBackground(artwork(), kFrameSize), 1700, launcherLights());
    QImage surface(kFrameSize, QImage::Format_ARGB32_Premultiplied);
    surface.fill(Qt::transparent);
    for (auto _ : state) {
        QPainter painter(&surface);
        painter.drawImage(QPointF(0, 0), frame);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_FrameOutput)->Unit(benchmark::kMicrosecond);

// Rebuilding the cache: 1536 x 1024 -> 960 x 640 smooth, then the ring cleared. Qt spreads
// the smooth scaling of an image this large over its thread pool, so wall time is what counts.
void BM_CacheRebuild(benchmark::State &state)
{
    for (auto _ : state) {
        QImage cache = scaledBackground(artwork(), kFrameSize);
        benchmark::DoNotOptimize(cache.constBits());
    }
}
BENCHMARK(BM_CacheRebuild)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (artwork().isNull())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
