/*
 * Drives the live window through 24 checks in a fixed order. Each check records a named boolean
 * through addCheck, which updates the overall result and collects the names of failed checks. The
 * order matters: restart needs stop to have run first, the drag moves the window back, the
 * background is frozen at two times to be compared, and closing comes last. Failures produce one
 * line on stderr, then verification.json is written; the exit code is 0, 2 or 4.
 */
#include "verificationmode.h"

#include "failurereport.h"
#include "outputfile.h"

#include "corvaneanimatedframe.h"
#include "demowindow.h"
#include "downloadstate.h"
#include "ui_updater.h"
#include "waitms.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QWebFrame>
#include <QWebView>

namespace {

// Run by a single-shot timer while the configuration dialog is open: closing the dialog
// rejects it, so nothing from it is applied.
void closeActiveModal()
{
    // If no modal is active when the timer fires, nothing happens.
    if (QWidget *modal = QApplication::activeModalWidget())
        modal->close();
}

bool evaluatesTrue(QWebFrame *frame, const QString &script)
{
    // A script that throws or returns nothing converts to false, which fails the check.
    return frame->evaluateJavaScript(script).toBool();
}

// The background rendered on its own at a frozen animation time.
QImage backgroundAt(CorvaneAnimatedFrame *background, int timeMs)
{
    if (!background)
        return QImage();
    // fixedTimeMs freezes the animation at that time. The 30 ms wait lets the repaint happen
    // before the grab.
    background->fixedTimeMs = timeMs;
    background->update();
    waitMs(30);
    return background->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

void writeRenderedNews(QWebFrame *frame)
{
    // A by-product for reading the page as rendered; a failure here is not a check.
    replaceFile(QStringLiteral("news-rendered.html"), frame->toHtml().toUtf8());
}

// The event is delivered to the window directly, so it reaches no widget under the cursor.
void sendMouse(QWidget &window, QEvent::Type type, const QPoint &local, const QPoint &global,
               Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

} // namespace

// Loops over the first image's size. Extra rows or columns in the second image are ignored.
AnimationComparison compareAnimationFrames(const QImage &a, const QImage &b)
{
    const QImage first = a.convertToFormat(QImage::Format_ARGB32);
    const QImage second = b.convertToFormat(QImage::Format_ARGB32);
    const int width = first.width();
    const int height = first.height();

    AnimationComparison result;
    for (int y = 0; y < height; ++y) {
        const QRgb *lineA = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const QRgb *lineB = y < second.height() ? reinterpret_cast<const QRgb *>(second.constScanLine(y)) : nullptr;
        // The outer ring is row 0, the last row, and columns 0 and width-1. For an image one pixel
        // high, both rows are the same row.
        const bool borderRow = y == 0 || y == height - 1;
        for (int x = 0; x < width; ++x) {
            // A pixel that the second image lacks counts as fully transparent.
            const QRgb pixelA = lineA[x];
            const QRgb pixelB = lineB && x < second.width() ? lineB[x] : 0;
            // Any difference counts, so 0xFF102030 against 0xFF102031 is one changed pixel but
            // keeps alphaKept.
            if (pixelA != pixelB)
                ++result.changedPixels;
            if (qAlpha(pixelA) != qAlpha(pixelB))
                result.alphaKept = false;
            // If either image has a non-zero alpha anywhere on the ring, borderClear becomes
            // false.
            if ((borderRow || x == 0 || x == width - 1) && (qAlpha(pixelA) != 0 || qAlpha(pixelB) != 0))
                result.borderClear = false;
        }
    }
    return result;
}

int runVerificationMode(DemoWindow &window, CorvaneAnimatedFrame *background, QTimer &progressTimer,
                        const DownloadState &download)
{
    Ui_Updater &ui = *download.ui;
    const bool &running = *download.running;
    QWebFrame *frame = ui.webView->page()->mainFrame();

    progressTimer.stop();
    QJsonObject results;
    bool passed = true;
    QStringList failedChecks; // in the order they ran, for the user's message
    int checks = 0;
    // passed is the AND of every check so far. checks counts them for the failure message.
    auto addCheck = [&results, &passed, &failedChecks, &checks](const QString &key, bool value) {
        results.insert(key, value);
        passed = passed && value;
        ++checks;
        if (!value)
            failedChecks << key;
    };

    addCheck(QStringLiteral("frameless"), window.windowFlags().testFlag(Qt::FramelessWindowHint));
    addCheck(QStringLiteral("transparent"), window.testAttribute(Qt::WA_TranslucentBackground));
    addCheck(QStringLiteral("icon"), !window.windowIcon().isNull());
    addCheck(QStringLiteral("artwork"), !QImage(QStringLiteral(":/corvane_ferrow/background-v1.png")).isNull());

    addCheck(QStringLiteral("newsLoaded"), frame->toPlainText().contains(QStringLiteral("Khai Mở"), Qt::CaseSensitive));
    // Recorded for reading only: this is not a check, so it changes neither passed nor the count.
    results.insert(QStringLiteral("newsStyleAttempted"), ui.webView->property("newsStyleAttempted").toBool());
    writeRenderedNews(frame);
    addCheck(QStringLiteral("newsStyle"), evaluatesTrue(frame, QStringLiteral("!!document.getElementById('corvane-news-style')")));
    addCheck(QStringLiteral("newsNoBullets"),
             evaluatesTrue(frame, QStringLiteral("getComputedStyle(document.querySelector('ul')).listStyleType === 'none'")));
    addCheck(QStringLiteral("newsCardHeight"),
             evaluatesTrue(frame, QStringLiteral("parseInt(getComputedStyle(document.querySelector('li')).height,10)>40")));
    addCheck(QStringLiteral("newsThumbnail"),
             evaluatesTrue(frame, QStringLiteral("getComputedStyle(document.querySelector('li a')).backgroundImage"
                                                 ".indexOf('data:image/png;base64,')>=0")));
    addCheck(QStringLiteral("newsNoDefaultLink"),
             evaluatesTrue(frame, QStringLiteral("getComputedStyle(document.querySelector('li a')).color !== 'rgb(0, 0, 238)'")));

    // Each radio check also needs the other button to be cleared, which tests that the two are
    // exclusive.
    ui.rbtnResolution800->click();
    addCheck(QStringLiteral("radioSmall"), ui.rbtnResolution800->isChecked() && !ui.rbtnResolution1024->isChecked());
    ui.rbtnResolution1024->click();
    addCheck(QStringLiteral("radioLarge"), ui.rbtnResolution1024->isChecked() && !ui.rbtnResolution800->isChecked());

    ui.btnStartStop->click();
    addCheck(QStringLiteral("stop"), !running && ui.btnStartStop->text() == QStringLiteral("Chạy Lại"));
    // This check only passes because stop ran just before it.
    ui.btnStartStop->click();
    addCheck(QStringLiteral("restart"), running && ui.btnStartStop->text() == QStringLiteral("Dừng Lại"));

    ui.btnOpenAutoPK->click();
    addCheck(QStringLiteral("autoPK"), ui.lblUpdateMsg2->text().startsWith(QStringLiteral("Auto PK"), Qt::CaseSensitive));
    ui.btnBatAuto->click();
    addCheck(QStringLiteral("autoTrain"), ui.lblUpdateMsg2->text().startsWith(QStringLiteral("Auto Train"), Qt::CaseSensitive));
    ui.btnStartGame->click();
    // Running the game must also leave running false.
    addCheck(QStringLiteral("start"), !running && ui.lblUpdateMsg1->text().contains(QStringLiteral("Sẵn sàng"), Qt::CaseSensitive));

    // The dialog runs its own modal loop inside the click; the timer fires there and closes it.
    QTimer::singleShot(80, Qt::PreciseTimer, closeActiveModal);
    ui.btnOpenConfigDlg->click();
    waitMs(25);
    QWidget *modal = QApplication::activeModalWidget();
    // Passes when no modal widget is left, or when the window itself is the active modal widget.
    addCheck(QStringLiteral("configDialog"), !modal || modal == &window);

    // A drag by the background, delivered straight to the window so that its filter sees it.
    const QPoint startPos = window.pos();
    const QPoint pressGlobal = window.mapToGlobal(QPoint(450, 145));
    const QPoint shift(35, 24);
    sendMouse(window, QEvent::MouseButtonPress, QPoint(450, 145), pressGlobal, Qt::LeftButton, Qt::LeftButton);
    // The local (485,169) is (450,145) plus the shift (35,24), so the window should move by
    // exactly that amount.
    sendMouse(window, QEvent::MouseMove, QPoint(485, 169), pressGlobal + shift, Qt::NoButton, Qt::LeftButton);
    sendMouse(window, QEvent::MouseButtonRelease, QPoint(485, 169), pressGlobal + shift, Qt::LeftButton, Qt::NoButton);
    addCheck(QStringLiteral("drag"), window.pos() == startPos + shift);
    // The start position is restored, so later checks do not depend on the drag.
    window.move(startPos);

    // Without a background, both images are null. The comparison then finds 0 changed pixels,
    // which fails animationChangesPixels but passes the alpha and border checks.
    const QImage early = backgroundAt(background, 0);
    const QImage late = backgroundAt(background, 1700);
    const AnimationComparison comparison = compareAnimationFrames(early, late);
    // Needs more than 100 changed pixels. The exact count is stored next to it for reading.
    addCheck(QStringLiteral("animationChangesPixels"), comparison.changesPixels());
    results.insert(QStringLiteral("changedPixels"), comparison.changedPixels);
    addCheck(QStringLiteral("animationPreservesAlpha"), comparison.alphaKept);
    addCheck(QStringLiteral("borderMaxAlphaZero"), comparison.borderClear);

    ui.btnHide->click();
    addCheck(QStringLiteral("minimize"), window.isMinimized());
    // The window is restored before the close check, so that check starts from a visible window.
    window.showNormal();
    waitMs(30);

    ui.btnExit->click();
    addCheck(QStringLiteral("close"), !window.isVisible());

    results.insert(QStringLiteral("passed"), passed);
    // For example: "--verify: 2 of 24 checks failed: drag, close".
    if (!passed)
        reportFailure(QStringLiteral("--verify: %1 of %2 checks failed: %3")
                          .arg(failedChecks.size())
                          .arg(checks)
                          .arg(failedChecks.join(QStringLiteral(", "))));

    // A run whose report is missing or cut short must not look like a clean pass.
    const QString reportName = QStringLiteral("verification.json");
    QString reason;
    // A report that cannot be written gives 4 even when checks failed. The stderr line above has
    // then already been printed.
    if (!writeJsonReport(reportName, results, &reason)) {
        reportCannotWrite(reportName, reason);
        return 4;
    }
    return passed ? 0 : 2;
}
