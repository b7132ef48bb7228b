#include "reviewmode.h"

#include "tessarypreviewreview.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <algorithm>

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

bool hasReviewReporter(const QObject *window)
{
    // The reporter declares no meta-object of its own: it is found by its C++ type.
    const QObjectList &children = window->children();
    return std::any_of(children.cbegin(), children.cend(),
                       [](const QObject *child) { return dynamic_cast<const TessaryPreviewReview *>(child); });
}
