#pragma once

#include <QString>

class QLabel;
class QWebView;

// The built-in news page (three items linking to demo:1 .. demo:3).
QString newsPageHtml();

// Makes the view's page transparent, builds the style sheet fitted to the view's height with
// the thumbnails found under resourcePrefix ("/news-1.png" .. "/news-3.png"), injects it into
// every document the view loads and once right away.
void setupNewsPanel(QWebView *view, const QString &resourcePrefix);

// The style sheet that setupNewsPanel injects for a view of the given height.
QString fittedNewsStyle(int viewHeight, const QString &resourcePrefix);

// The handler of a news link click: the notice on the second status line.
void showNewsNotice(QLabel *secondStatusLine);
