#pragma once

#include "tessarypreviewreview.h"

#include <QList>
#include <QObject>

// The review reporters that a window owns (the reporter declares no meta-object of its own,
// so it is found by its C++ type).
inline QList<TessaryPreviewReview *> reporters(QObject *window)
{
    QList<TessaryPreviewReview *> found;
    for (QObject *child : window->children()) {
        if (auto *reporter = dynamic_cast<TessaryPreviewReview *>(child))
            found << reporter;
    }
    return found;
}
