#pragma once

class CorvaneAnimatedFrame;
class QFile;
class QTimer;
class QString;
class QWidget;
struct DownloadState;

// --animation-frames: 48 stills of the window at 0..4700 ms into animation-frames/.
// Returns 0, or 3 at the first still that cannot be saved.
int runAnimationFramesMode(QWidget &window, CorvaneAnimatedFrame *background, QTimer &progressTimer,
                           const DownloadState &download);

// --snapshot: one still in the finished state under the first free CORVANE_FERROW_demo_ver_N.png.
// Returns 0, or 1 when the save fails, which leaves no file behind.
int runSnapshotMode(QWidget &window, CorvaneAnimatedFrame *background, QTimer &progressTimer,
                    const DownloadState &download);

// Creates the first CORVANE_FERROW_demo_ver_N.png (N = 1, 2, ...) that does not exist yet, in
// one step, and leaves it open for writing in file. False, with the system's reason, when the
// first free name cannot be created; file then names it.
bool claimSnapshotFile(QFile &file, QString *reason = nullptr);
