#include "reviewmode.h"

void setupReviewMode(QWidget *) {}
