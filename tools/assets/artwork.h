#pragma once

#include <QImage>

// The launcher's shaped background artwork, 1536 x 1024 with alpha: a jade and gold frame
// laid out under the window's controls, a sage before a glowing ring on the left.
QImage paintArtwork();
