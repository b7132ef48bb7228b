#include "reviewmode.h"

#include "tessarypreviewreview.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

void setupReviewMode(QWidget *window)
{
    if (!QCoreApplication::arguments().contains(QStringLiteral("--tessary-review"), Qt::CaseSensitive))
        return;

    // The window runs as usual but is never seen and never takes the focus; grabbing it still
    // renders every widget.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->setWindowOpacity(0.0);

    // The reporter is created in the first event loop that runs (start-up's wait after the
    // window has been shown); the window owns it.
    const auto createReviewObject = [window] { new TessaryPreviewReview(window); };
    QTimer::singleShot(0, window, createReviewObject);
}
