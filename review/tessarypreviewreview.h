#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QRegion>
#include <QSet>
#include <QString>
#include <QTimer>

class QFont;
class QWidget;

// The reporter of a --tessary-review run: a child of the launcher window that, 900 ms after its
// creation, collects the visible texts and then captures 24 frames every 120 ms into its output
// folder, writes runtime.json and ends the event loop with the run's exit code.
class TessaryPreviewReview : public QObject
{
public:
    explicit TessaryPreviewReview(QWidget *window);
    ~TessaryPreviewReview() override;

    // First pass, run once by the 900 ms timer: collectReport, then the capture timer.
    void startReview();
    // Visible texts, fonts, glyphs and the news view; fills textRegion and six report members.
    void collectReport();
    // One capture tick: save, mask, hash; after the 24th frame writes the report and exits.
    void captureFrame();

    static void checkRenderedText(const QString &text, const QFont &font, const QString &objectName,
                                  QJsonArray &problems, QSet<QString> &families);
    static bool looksLikeMojibake(const QString &text);

    QString outputFolder() const { return outputDir; }
    QRegion maskedRegion() const { return textRegion; }
    QJsonObject currentReport() const { return report; }

private:
    QWidget *window;
    QTimer captureTimer;
    QString outputDir;
    QRegion textRegion;
    QSet<QByteArray> frameHashes;
    QJsonObject report;
    int frameCount = 0;
};
