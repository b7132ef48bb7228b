#pragma once

#include <QImage>

// The news card thumbnails, 260 x 86 and opaque: 1 a new server's gate opening in light,
// 2 a power-ranking race (crossed swords before a trophy), 3 maintenance (a gear and a scroll).
QImage paintNewsThumbnail(int number);
