/*
 * Walks the window's visible widgets once, in pre-order, before any frame is captured. Button and
 * label texts and the web view's plain text go through checkRenderedText, which lays each text out
 * and records every font family used and every problem found. Buttons, web views, progress bars
 * and non-empty labels add a rectangle, padded by 8 px, to textRegion, which captureFrame later
 * erases before hashing. Six report members come out of this pass.
 */
#include "tessarypreviewreview.h"

#include <QAbstractButton>
#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QProgressBar>
#include <QRawFont>
#include <QTextLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QWidget>

void TessaryPreviewReview::collectReport()
{
    QJsonArray problems;
    QJsonArray visibleTexts;
    QSet<QString> families;
    bool seenNews = false;
    bool newsPassed = false;
    QString newsSnippet;

    // Pre-order walk: a widget comes before its children, siblings in stacking order.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively);
    for (QWidget *widget : widgets) {
        // A widget that is hidden itself, or under a hidden ancestor, adds neither text nor area.
        if (!widget->isVisibleTo(window))
            continue;

        auto *button = qobject_cast<QAbstractButton *>(widget);
        auto *label = qobject_cast<QLabel *>(widget);
        auto *view = qobject_cast<QWebView *>(widget);

        QString text;
        if (button) {
            text = button->text();
        } else if (label) {
            text = label->text();
        } else if (view) {
            seenNews = true;
            text = view->page()->mainFrame()->toPlainText();
            const QString trimmed = text.trimmed();
            // For example, text that trims to "Loading" has 7 characters and does not pass.
            if (trimmed.size() >= 15 && !looksLikeMojibake(trimmed))
                newsPassed = true;
            newsSnippet = trimmed.left(120);
        }

        if (!text.isEmpty()) {
            checkRenderedText(text, widget->font(), widget->objectName(), problems, families);
            visibleTexts.append(text);
        }

        // A label showing only a picture has empty text, so it stays part of the compared
        // background.
        const bool coversArea = button || view || qobject_cast<QProgressBar *>(widget)
                                || (label && !label->text().isEmpty());
        if (coversArea) {
            const QPoint topLeft = widget->mapTo(window, QPoint(0, 0));
            // A widget at (10,20) of size 100×30 adds the rectangle from (2,12) to (117,57), which
            // is 116×46.
            textRegion += QRect(QPoint(topLeft.x() - 8, topLeft.y() - 8),
                                QPoint(topLeft.x() + widget->width() - 1 + 8, topLeft.y() + widget->height() - 1 + 8));
        }
    }

    QJsonArray familyNames;
    for (const QString &family : qAsConst(families))
        familyNames.append(family);

    report.insert(QStringLiteral("font_missing"), problems);
    report.insert(QStringLiteral("font_families"), familyNames);
    report.insert(QStringLiteral("visible_texts"), visibleTexts);
    // A single problem in any widget makes font_ok false.
    report.insert(QStringLiteral("font_ok"), problems.isEmpty());
    // When no web view is visible, news_ok is false.
    report.insert(QStringLiteral("news_ok"), seenNews && newsPassed);
    report.insert(QStringLiteral("news_snippet"), newsSnippet);
}

void TessaryPreviewReview::checkRenderedText(const QString &text, const QFont &font, const QString &objectName,
                                             QJsonArray &problems, QSet<QString> &families)
{
    // Text made only of whitespace yields no problems and no families.
    if (text.trimmed().isEmpty())
        return;

    if (text.indexOf(QChar(0xFFFD), 0, Qt::CaseSensitive) >= 0)
        problems.append(objectName + QStringLiteral(": replacement character"));
    if (looksLikeMojibake(text))
        problems.append(objectName + QStringLiteral(": mojibake encoding (") + text.left(60) + QLatin1Char(')'));

    QTextLayout layout(text, font);
    layout.beginLayout();
    // createLine is called until it returns an invalid line, so the whole text gets laid out. The
    // 10000 px width keeps each paragraph on one line.
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(10000.0);
    }
    layout.endLayout();

    // Fallback fonts picked for characters the widget's font lacks bring their own runs; a
    // character no font can draw keeps glyph index 0.
    const QList<QGlyphRun> runs = layout.glyphRuns(-1, -1);
    // Each run names the raw font that draws it, so families also collects fallback fonts.
    for (const QGlyphRun &run : runs) {
        families.insert(run.rawFont().familyName());
        // One entry is added per run that contains glyph 0, not one per missing character.
        if (run.glyphIndexes().contains(0))
            problems.append(objectName + QStringLiteral(": missing glyph"));
    }
}

// Traces that UTF-8 text leaves when its bytes are read one by one as Latin-1 or
// Windows-1252 characters.
bool TessaryPreviewReview::looksLikeMojibake(const QString &text)
{
    const int n = text.size();
    // The first character, pair or triple that matches returns true. Pairs and triples are only
    // checked where enough characters remain.
    for (int i = 0; i < n; ++i) {
        const ushort c = text.at(i).unicode();
        if (c == 0xFFFD || (c >= 0x0080 && c <= 0x009F) || c == 0x00C4 || c == 0x00C6)
            return true;
        if (i + 1 < n) {
            const ushort d = text.at(i + 1).unicode();
            if (c == 0x00E1 && (d == 0x00BA || d == 0x00BB))
                return true;
            if (c == 0x00C2 && d >= 0x00A0 && d <= 0x00BF)
                return true;
            if (c == 0x00E2 && d == 0x20AC)
                return true;
            if (c == 0x00C3
                && ((d >= 0x0080 && d <= 0x00BF) || (d >= 0x00E0 && d <= 0x00FF) || (d >= 0x0152 && d <= 0x0192)
                    || (d >= 0x2018 && d <= 0x203A)))
                return true;
        }
        if (i + 2 < n && c == 0x00EF && text.at(i + 1).unicode() == 0x00BB && text.at(i + 2).unicode() == 0x00BF)
            return true;
    }
    return false;
}
