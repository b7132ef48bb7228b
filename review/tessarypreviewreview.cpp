#include "tessarypreviewreview.h"

#include <QDir>
#include <QWidget>

TessaryPreviewReview::TessaryPreviewReview(QWidget *window)
    : QObject(window), window(window)
{
    // An unset or empty TESSARY_REVIEW_OUTPUT means the default folder: an empty folder name
    // would put every file into the root of the file system. A relative value is taken
    // relative to the working directory.
    if (qEnvironmentVariableIsEmpty("TESSARY_REVIEW_OUTPUT"))
        outputDir = QDir::currentPath() + QStringLiteral("/tessary-review");
    else
        outputDir = QString::fromLocal8Bit(qgetenv("TESSARY_REVIEW_OUTPUT"));

    // A folder that cannot be made shows itself when the first frame cannot be saved.
    QDir().mkpath(outputDir);

    connect(&captureTimer, &QTimer::timeout, this, [this] { captureFrame(); });
    QTimer::singleShot(900, Qt::PreciseTimer, this, [this] { startReview(); });
}

TessaryPreviewReview::~TessaryPreviewReview() = default;

void TessaryPreviewReview::startReview()
{
    collectReport();
    captureTimer.start(120);
}
