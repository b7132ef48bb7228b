/*
 * Shows a modal dialog that mirrors the form's window-size radio pair and the background's
 * animation switch. The choices are written back only when OK accepts the dialog.
 */
#include "configdialog.h"

#include "corvaneanimatedframe.h"
#include "ui_updater.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWidget>

void openConfigDialog(QWidget *window, Ui_Updater &ui, CorvaneAnimatedFrame *background)
{
    // A fresh dialog at every opening; it starts from what the form and the background show now.
    QDialog dialog(window);
    dialog.setWindowTitle(QStringLiteral("Cấu Hình · Preview"));
    dialog.setWindowIcon(window->windowIcon());

    // Every widget takes the stack-allocated dialog as its parent, so all of them are destroyed
    // when the function returns.
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("CỬA SỔ GAME"), &dialog));

    // The two radio buttons share a parent, so Qt keeps them mutually exclusive. If neither form
    // button is checked, neither starts checked here.
    auto *large = new QRadioButton(QStringLiteral("CỬA SỔ GAME LỚN"), &dialog);
    auto *small = new QRadioButton(QStringLiteral("CỬA SỔ GAME NHỎ"), &dialog);
    layout->addWidget(large);
    layout->addWidget(small);
    large->setChecked(ui.rbtnResolution1024->isChecked());
    small->setChecked(ui.rbtnResolution800->isChecked());

    auto *effect = new QCheckBox(QStringLiteral("Hiệu ứng linh khí chuyển động"), &dialog);
    effect->setChecked(background->fixedTimeMs < 0);
    layout->addWidget(effect);

    auto *ok = new QPushButton(QStringLiteral("Đồng ý"), &dialog);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);

    // Closing the dialog any way other than OK rejects it, which leaves the form and the
    // background untouched.
    if (dialog.exec() != QDialog::Accepted)
        return;

    ui.rbtnResolution1024->setChecked(large->isChecked());
    ui.rbtnResolution800->setChecked(small->isChecked());
    background->fixedTimeMs = effect->isChecked() ? -1 : 0;
    // Repaints at once, so the new animation setting shows without waiting for the next frame.
    background->update();
}
