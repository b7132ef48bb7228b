#include "configdialog.h"

void openConfigDialog(QWidget *, Ui_Updater &, CorvaneAnimatedFrame *) {}
