#include "tessarypreviewreview.h"

void TessaryPreviewReview::captureFrame() {}
