#pragma once

class CorvaneAnimatedFrame;
class QWidget;
struct Ui_Updater;

// Runs the modal configuration dialog; on OK copies the window-size choice to the form's
// radio pair and the effect switch to the background's fixedTimeMs (-1 animate, 0 frozen).
// The background pointer is read at the moment of the call.
void openConfigDialog(QWidget *window, Ui_Updater &ui, CorvaneAnimatedFrame *background);
