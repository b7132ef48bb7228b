#pragma once

class QWidget;

// Called at the end of the launcher window's constructor. With "--tessary-review" among the
// application's arguments the window shows without activation and fully transparent, and the
// reporter is created by a zero-delay timer in the first event loop that runs.
void setupReviewMode(QWidget *window);
