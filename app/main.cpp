/*
 * Turns off high-DPI scaling, creates the application, registers the fonts, then shows and
 * dispatches one launcher run.
 */
#include "launcherrun.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication application(argc, argv);
    registerLauncherFonts();

    LauncherRun run;
    run.showAndSettle();
    return run.dispatch(QCoreApplication::arguments());
}
