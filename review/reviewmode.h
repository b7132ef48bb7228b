#pragma once

class QObject;
class QWidget;

// Called at the end of the launcher window's constructor. With "--tessary-review" among the
// application's arguments the window shows without activation and fully transparent, and the
// reporter is created by a zero-delay timer in the first event loop that runs.
void setupReviewMode(QWidget *window);

// Whether the window owns a review reporter, which ends the event loop of a review run itself.
bool hasReviewReporter(const QObject *window);
