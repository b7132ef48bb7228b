#include "tessarypreviewreview.h"

#include <QWidget>

TessaryPreviewReview::TessaryPreviewReview(QWidget *window) : QObject(window), window(window) {}
TessaryPreviewReview::~TessaryPreviewReview() = default;
void TessaryPreviewReview::startReview() {}
