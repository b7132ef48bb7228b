#include "tessarypreviewreview.h"

void TessaryPreviewReview::collectReport() {}
void TessaryPreviewReview::checkRenderedText(const QString &, const QFont &, const QString &, QJsonArray &,
                                             QSet<QString> &) {}
bool TessaryPreviewReview::looksLikeMojibake(const QString &) { return false; }
