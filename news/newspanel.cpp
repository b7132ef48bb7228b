#include "newspanel.h"

#include <QLabel>
#include <QWebView>

QString newsPageHtml() { return QString(); }
void setupNewsPanel(QWebView *, const QString &) {}
QString fittedNewsStyle(int, const QString &) { return QString(); }
void showNewsNotice(QLabel *label) { label->setText(QStringLiteral("Tin tức minh họa · PREVIEW")); }
