#include "stillmodes.h"

#include <QString>

int runAnimationFramesMode(QWidget &, CorvaneAnimatedFrame *, QTimer &, const DownloadState &) { return 3; }
int runSnapshotMode(QWidget &, CorvaneAnimatedFrame *, QTimer &, const DownloadState &) { return 1; }
QString firstFreeSnapshotName() { return QString(); }
