#pragma once

#include <QImage>

// The application emblem at any square size: a jade disc in a gold ring.
QImage paintAppEmblem(int size);
// The small form icon, 48 x 48: a gold-edged lozenge with a jade gem.
QImage paintFormIcon();
