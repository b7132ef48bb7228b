#include "newspanel.h"

#include <QBrush>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// Text colour and hover background of the cards.
const char kTextColor[] = "#fff1c9";
const char kHoverColor[] = "rgba(48,143,104,.22)";

// The cards' style sheet as written for a 178-pixel view: "58px" is the card height and
// "122px 50px" the thumbnail size; fittedNewsStyle() adapts both to the real view height.
QString newsStyleTemplate()
{
    return QStringLiteral(
    "html,body{margin:0!important;padding:0!important;background:transparent!important;color:%1!important;font:13px Georgia!important;}"
    "ul{list-style:none!important;margin:0!important;padding:0!important;}"
    "li{height:58px!important;padding:0!important;border-bottom:1px solid rgba(192,179,116,.5)!important;}"
    "li a{display:block!important;position:relative!important;height:58px!important;line-height:17px!important;padding:0 7px 0 133px!important;color:%1!important;background-color:transparent!important;background-repeat:no-repeat!important;background-size:122px 50px!important;background-position:3px 4px!important;text-decoration:none!important;}"
    "li a:hover{background-color:%2!important;}"
    "li a .title{display:block!important;padding-top:4px!important;font-weight:bold!important;line-height:15px!important;max-height:30px!important;white-space:normal!important;overflow:hidden!important;}"
    ".news-summary{display:block!important;font:10px Tahoma!important;line-height:15px!important;opacity:.88;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;}"
    "li .date{float:right!important;font:10px Tahoma!important;margin-left:6px!important;color:%1!important;}"
    " .bullet{display:none!important;}"
    " .empty{padding:14px!important;color:%1!important;}"
    "::-webkit-scrollbar{width:4px;height:4px;background:transparent;}"
    "::-webkit-scrollbar-track{background:transparent;}"
    "::-webkit-scrollbar-thumb{background:rgba(79,174,127,.6);border-radius:2px;}"
    "::-webkit-scrollbar-button{display:none;}");
}

// Puts the style element into the current document (or refreshes it) and gives every link its
// summary line. Safe to run any number of times on the same document.
QString injectionScriptTemplate()
{
    return QStringLiteral(
    "(function(){var s=document.getElementById('corvane-news-style');"
    "if(!s){s=document.createElement('style');s.id='corvane-news-style';"
    "document.getElementsByTagName('head')[0].appendChild(s);}s.textContent=%1[0];"
    "var links=document.querySelectorAll('li a');for(var i=0;i<links.length;"
    "i++){if(!links[i].querySelector('.news-summary')){var detail=document.createElement('span');"
    "detail.className='news-summary';detail.textContent='Xem chi tiết tin tức →';"
    "links[i].appendChild(detail);}}})();");
}

// One thumbnail as Base64 PNG data; empty when the image cannot be loaded.
QString thumbnailBase64(const QString &path)
{
    const QImage image(path);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

void injectNewsStyle(QWebView *view, const QString &style)
{
    view->setProperty("newsStyleAttempted", QVariant(true));

    const QJsonDocument styleArray(QJsonArray{style});
    const QString literal = QString::fromUtf8(styleArray.toJson(QJsonDocument::Compact));
    const QString script = injectionScriptTemplate().arg(literal);

    QWebFrame *frame = view->page()->mainFrame();
    frame->evaluateJavaScript(script);
    frame->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    frame->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
}

} // namespace

QString newsPageHtml()
{
    return QStringLiteral(
    "<html><head><meta charset='utf-8'></head><body><ul><li><a href='demo:1'><span class='date'>18/11</span><span class='title'>Khai Mở Máy Chủ Mới</span></a></li>"
    "<li><a href='demo:2'><span class='date'>17/11</span><span class='title'>Sự Kiện Đua Top Lực Chiến</span></a></li>"
    "<li><a href='demo:3'><span class='date'>16/11</span><span class='title'>Bảo Trì &amp; Cập Nhật Phiên Bản</span></a></li>"
    "</ul></body></html>");
}

QString fittedNewsStyle(int viewHeight, const QString &resourcePrefix)
{
    QString style = newsStyleTemplate().arg(QLatin1String(kTextColor), QLatin1String(kHoverColor));

    // Three cards, each with a one-pixel border, fill the view; never smaller than 44 pixels.
    int card = (viewHeight - 4) / 3;
    if (card <= 44)
        card = 44;
    style.replace(QStringLiteral("58px"), QStringLiteral("%1px").arg(card));

    int thumb = (viewHeight - 4) / 3 - 8;
    if (thumb <= 36)
        thumb = 36;
    style.replace(QStringLiteral("122px 50px"), QStringLiteral("122px %1px").arg(thumb));

    for (int n = 1; n <= 3; ++n) {
        const QString base64 = thumbnailBase64(resourcePrefix + QStringLiteral("/news-%1.png").arg(n));
        style += QStringLiteral("li:nth-child(3n+%1) a{background-image:url(data:image/png;base64,%2)!important;}")
                     .arg(n)
                     .arg(base64);
    }
    return style;
}

void setupNewsPanel(QWebView *view, const QString &resourcePrefix)
{
    // A solid transparent Base brush: the engine draws no page background, so the cards sit
    // directly on the launcher's artwork.
    QPalette palette = view->page()->palette();
    palette.setBrush(QPalette::All, QPalette::Base, QBrush(Qt::transparent, Qt::SolidPattern));
    view->page()->setPalette(palette);
    view->setAttribute(Qt::WA_OpaquePaintEvent, false);

    const QString style = fittedNewsStyle(view->height(), resourcePrefix);

    // Every document the view loads gets the style, whether or not its load succeeded.
    QObject::connect(view, &QWebView::loadFinished, view, [view, style] { injectNewsStyle(view, style); });
    injectNewsStyle(view, style);
}

void showNewsNotice(QLabel *secondStatusLine)
{
    secondStatusLine->setText(QStringLiteral("Tin tức minh họa · PREVIEW"));
}
