#include "ui_updater.h"

#include <QMainWindow>

void Ui_Updater::retranslateUi(QMainWindow *) {}
