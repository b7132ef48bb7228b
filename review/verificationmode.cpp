#include "verificationmode.h"

int runVerificationMode(DemoWindow &, CorvaneAnimatedFrame *, QTimer &, const DownloadState &) { return 2; }
AnimationComparison compareAnimationFrames(const QImage &, const QImage &) { return {}; }
