#pragma once

#include <QImage>

class CorvaneAnimatedFrame;
class DemoWindow;
class QTimer;
struct DownloadState;

// --verify: drives the window through its 24 checks, writes news-rendered.html and
// verification.json in the working directory. Returns 0 when every check passed, 2 when one
// failed, 4 when verification.json could not be written in full.
int runVerificationMode(DemoWindow &window, CorvaneAnimatedFrame *background, QTimer &progressTimer,
                        const DownloadState &download);

// The pixel comparison of two background renderings of the same size (32-bit ARGB).
struct AnimationComparison
{
    // The animation counts as moving only when more than this many pixels changed.
    static constexpr int minimumChangedPixels = 100;

    int changedPixels = 0;
    bool alphaKept = true;
    bool borderClear = true;

    bool changesPixels() const { return changedPixels > minimumChangedPixels; }
};
AnimationComparison compareAnimationFrames(const QImage &a, const QImage &b);
