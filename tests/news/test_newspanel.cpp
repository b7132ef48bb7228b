/*
 * Tests the launcher's news panel: the HTML of the news page, the stylesheet fittedNewsStyle
 * builds for a view height and an image prefix, and what setupNewsPanel does to a QWebView. Some
 * tests use standalone views; others share the launcher's own view, inside a LauncherRun that
 * initTestCase builds once and waits on until the news page has loaded. reinjection tampers with
 * that shared document and checks that the panel's handler restores it. linkClick stops the shared
 * run's progress timer, which stays stopped for the rest of the run.
 */
#include "launcherrun.h"
#include "newspanel.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

#include <memory>

namespace {

// The prefix under which the panel looks for news-1.png to news-3.png, as fittedSheetFor161 loads
// them.
const QString kPrefix = QStringLiteral(":/corvane_ferrow");
// Expected once per link, as the last child of each of the three links.
const QString kSummary = QStringLiteral("Xem chi tiết tin tức →");
// The text lblUpdateMsg2 must show after any link is clicked.
const QString kNotice = QStringLiteral("Tin tức minh họa · PREVIEW");

// The sheet a 161-pixel view must receive, before its three thumbnail rules.
const QString kFittedRules161 = QStringLiteral(
    "html,body{margin:0!important;padding:0!important;background:transparent!important;color:#fff1c9!important;font:13px Georgia!important;}"
    "ul{list-style:none!important;margin:0!important;padding:0!important;}"
    "li{height:52px!important;padding:0!important;border-bottom:1px solid rgba(192,179,116,.5)!important;}"
    "li a{display:block!important;position:relative!important;height:52px!important;line-height:17px!important;padding:0 7px 0 133px!important;color:#fff1c9!important;background-color:transparent!important;background-repeat:no-repeat!important;background-size:122px 44px!important;background-position:3px 4px!important;text-decoration:none!important;}"
    "li a:hover{background-color:rgba(48,143,104,.22)!important;}"
    "li a .title{display:block!important;padding-top:4px!important;font-weight:bold!important;line-height:15px!important;max-height:30px!important;white-space:normal!important;overflow:hidden!important;}"
    ".news-summary{display:block!important;font:10px Tahoma!important;line-height:15px!important;opacity:.88;white-space:nowrap;overflow:hidden;text-overflow:ellipsis;}"
    "li .date{float:right!important;font:10px Tahoma!important;margin-left:6px!important;color:#fff1c9!important;}"
    " .bullet{display:none!important;}"
    " .empty{padding:14px!important;color:#fff1c9!important;}"
    "::-webkit-scrollbar{width:4px;height:4px;background:transparent;}"
    "::-webkit-scrollbar-track{background:transparent;}"
    "::-webkit-scrollbar-thumb{background:rgba(79,174,127,.6);border-radius:2px;}"
    "::-webkit-scrollbar-button{display:none;}");

// Base64 of the image re-encoded as PNG, the way a thumbnail is embedded.
QString pngBase64(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// n picks every third card starting at n: for example, n = 2 matches the 2nd, 5th, 8th and so on.
// An empty base64 still produces a full rule, which missingThumbnail expects for a missing file.
QString thumbnailRule(int n, const QString &base64)
{
    return QStringLiteral("li:nth-child(3n+%1) a{background-image:url(data:image/png;base64,").arg(n) + base64
        + QStringLiteral(")!important;}");
}

QVariant evaluate(QWebView *view, const QString &script)
{
    return view->page()->mainFrame()->evaluateJavaScript(script);
}

// Returns -1 when the pattern is absent, which never equals a row's expected size, so a missing
// rule fails the comparison.
int capturedInt(const QString &text, const QString &pattern)
{
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Waits for a load that was started by the caller to finish.
bool waitForLoad(QSignalSpy &spy)
{
    return spy.count() > 0 || spy.wait(10000);
}

} // namespace

class TestNewsPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void pageText();
    void fitting_data();
    void fitting();
    void fittedSheetFor161();
    void missingThumbnail();
    void freshViewPreparation();

    void loadedPage_data();
    void loadedPage();
    void loadedDocumentStructure();
    void reinjection_data();
    void reinjection();
    void linkClick_data();
    void linkClick();

private:
    QWebView *view() const { return run->ui.webView; }
    // One launcher shared by all slots; slots run in declaration order, so later slots see any
    // state earlier ones left.
    std::unique_ptr<LauncherRun> run;
};

void TestNewsPanel::initTestCase()
{
    // Fonts are registered before the launcher is built, so its widgets pick them up.
    registerLauncherFonts();
    run = std::make_unique<LauncherRun>();
    run->showAndSettle();
    // Waits up to 10 s for the first title to appear, so every later slot starts from a loaded
    // news page.
    QTRY_VERIFY_WITH_TIMEOUT(view()->page()->mainFrame()->toPlainText().contains(QStringLiteral("Khai Mở")), 10000);
}

void TestNewsPanel::cleanupTestCase()
{
    run.reset();
}

void TestNewsPanel::pageText()
{
    const QString page = newsPageHtml();
    // NFC normalization means the page uses precomposed characters; 410 is its length in UTF-16
    // code units.
    QCOMPARE(page.size(), 410);
    QCOMPARE(page.normalized(QString::NormalizationForm_C), page);
    QVERIFY(page.startsWith(QStringLiteral("<html><head><meta charset='utf-8'></head><body><ul><li><a href='demo:1'>")));
    QVERIFY(page.contains(QStringLiteral("<span class='title'>Khai Mở Máy Chủ Mới</span>")));
    QVERIFY(page.contains(QStringLiteral("<span class='title'>Sự Kiện Đua Top Lực Chiến</span>")));
    QVERIFY(page.contains(QStringLiteral("<span class='title'>Bảo Trì &amp; Cập Nhật Phiên Bản</span>")));
    // Exactly three links, all using the demo scheme, with no scripts and no web addresses.
    QCOMPARE(page.count(QStringLiteral("<a href='demo:")), 3);
    QVERIFY(!page.contains(QStringLiteral("<script")));
    QVERIFY(!page.contains(QStringLiteral("http")));
}

void TestNewsPanel::fitting_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("thumb");

    // Every row agrees with a card of (height - 4) / 3 rounded down and floored at 44, and a
    // thumbnail 8 px shorter: 161 gives 157 / 3 = 52 and 44, and 140 gives 136 / 3 = 45, the same
    // as 139.
    QTest::newRow("form height 161") << 161 << 52 << 44;
    QTest::newRow("178 keeps the written sizes") << 178 << 58 << 50;
    QTest::newRow("139 just above the floor") << 139 << 45 << 37;
    QTest::newRow("140 truncates") << 140 << 45 << 37;
    QTest::newRow("142") << 142 << 46 << 38;
    QTest::newRow("138 at the floor") << 138 << 44 << 36;
    QTest::newRow("0") << 0 << 44 << 36;
    QTest::newRow("negative") << -10 << 44 << 36;
    QTest::newRow("tall view") << 400 << 132 << 124;
}

void TestNewsPanel::fitting()
{
    QFETCH(int, height);
    QFETCH(int, card);
    QFETCH(int, thumb);

    const QString sheet = fittedNewsStyle(height, kPrefix);
    // The first pattern reads the li rule's height, the second reads the height inside the li a
    // rule, and the third reads the thumbnail height.
    QCOMPARE(capturedInt(sheet, QStringLiteral("li\\{height:(\\d+)px!important;")), card);
    QCOMPARE(capturedInt(sheet, QStringLiteral("li a\\{[^}]*;height:(\\d+)px!important;")), card);
    QCOMPARE(capturedInt(sheet, QStringLiteral("background-size:122px (\\d+)px!important;")), thumb);
    // Only the two card heights and the thumbnail size change with the view.
    QCOMPARE(sheet.count(QStringLiteral("height:%1px").arg(card)), 2);
    QCOMPARE(sheet.count(QStringLiteral("122px ")), 1);
    // Three thumbnail rules whatever the height.
    QCOMPARE(sheet.count(QStringLiteral("background-image:url(data:image/png;base64,")), 3);
}

void TestNewsPanel::fittedSheetFor161()
{
    // The fixed rules come first, then thumbnails 1 to 3 in order.
    QString expected = kFittedRules161;
    for (int n = 1; n <= 3; ++n) {
        const QImage thumbnail(kPrefix + QStringLiteral("/news-%1.png").arg(n));
        // A null image here means the resource is missing, not that the sheet is wrong.
        QVERIFY(!thumbnail.isNull());
        expected += thumbnailRule(n, pngBase64(thumbnail));
    }
    QCOMPARE(fittedNewsStyle(161, kPrefix), expected);
}

void TestNewsPanel::missingThumbnail()
{
    // A prefix with the first and third thumbnail only.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The two images differ in size and colour, so their encodings cannot be confused.
    QImage first(6, 2, QImage::Format_ARGB32);
    first.fill(QColor(200, 40, 40));
    QImage third(3, 5, QImage::Format_ARGB32);
    third.fill(QColor(40, 40, 200, 128));
    QVERIFY(first.save(dir.filePath(QStringLiteral("news-1.png"))));
    QVERIFY(third.save(dir.filePath(QStringLiteral("news-3.png"))));

    const QString sheet = fittedNewsStyle(161, dir.path());
    // The missing second image still yields a rule, with an empty base64, so there are still three
    // thumbnail rules.
    QCOMPARE(sheet, kFittedRules161 + thumbnailRule(1, pngBase64(first)) + thumbnailRule(2, QString())
                        + thumbnailRule(3, pngBase64(third)));

    // A view prepared with that prefix shows the first and third pictures and none for the second.
    QWebView fresh;
    // A height of 161 makes this view's sheet match the one computed above.
    fresh.resize(478, 161);
    setupNewsPanel(&fresh, dir.path());
    fresh.page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    QSignalSpy loaded(&fresh, &QWebView::loadFinished);
    fresh.setHtml(newsPageHtml(), QUrl());
    QVERIFY(waitForLoad(loaded));
    QCOMPARE(evaluate(&fresh, QStringLiteral("document.getElementById('corvane-news-style').textContent")).toString(),
             sheet);
    const QString imageOf = QStringLiteral("getComputedStyle(document.querySelectorAll('li a')[%1]).backgroundImage");
    QVERIFY(evaluate(&fresh, imageOf.arg(0)).toString().contains(pngBase64(first)));
    // Every PNG's base64 starts with 'i' because of its fixed signature, so "base64,i" only
    // appears where a picture is embedded.
    QVERIFY(!evaluate(&fresh, imageOf.arg(1)).toString().contains(QStringLiteral("base64,i")));
    QVERIFY(evaluate(&fresh, imageOf.arg(2)).toString().contains(pngBase64(third)));
}

void TestNewsPanel::freshViewPreparation()
{
    QWebView fresh;
    // The opaque-paint attribute is set first so that the test can see setupNewsPanel clear it.
    fresh.resize(478, 139);
    fresh.setAttribute(Qt::WA_OpaquePaintEvent, true);
    QVERIFY(!fresh.property("newsStyleAttempted").isValid());

    setupNewsPanel(&fresh, kPrefix);

    // The first injection runs at once, before any page is set.
    QCOMPARE(fresh.property("newsStyleAttempted"), QVariant(true));
    QVERIFY(!fresh.testAttribute(Qt::WA_OpaquePaintEvent));
    const QPalette palette = fresh.page()->palette();
    // The base brush must be solid but fully transparent in all three colour groups.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(palette.brush(group, QPalette::Base).style(), Qt::SolidPattern);
        QCOMPARE(palette.brush(group, QPalette::Base).color().alpha(), 0);
    }
    QCOMPARE(fresh.page()->mainFrame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(fresh.page()->mainFrame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);

    // Later loads receive the sheet fitted to the height the view had at set-up.
    fresh.resize(478, 300);
    QSignalSpy loaded(&fresh, &QWebView::loadFinished);
    fresh.setHtml(newsPageHtml(), QUrl());
    QVERIFY(waitForLoad(loaded));
    QCOMPARE(evaluate(&fresh, QStringLiteral("document.getElementById('corvane-news-style').textContent")).toString(),
             fittedNewsStyle(139, kPrefix));
    // The injection adds a summary to each of the three links.
    QCOMPARE(evaluate(&fresh, QStringLiteral("document.querySelectorAll('.news-summary').length")).toInt(), 3);
}

void TestNewsPanel::loadedPage_data()
{
    QTest::addColumn<QString>("script");

    QTest::newRow("style element") << QStringLiteral("!!document.getElementById('corvane-news-style')");
    QTest::newRow("no bullets") << QStringLiteral("getComputedStyle(document.querySelector('ul')).listStyleType === 'none'");
    QTest::newRow("card height")
        << QStringLiteral("parseInt(getComputedStyle(document.querySelector('li')).height,10)>40");
    QTest::newRow("thumbnail") << QStringLiteral(
        "getComputedStyle(document.querySelector('li a')).backgroundImage.indexOf('data:image/png;base64,')>=0");
    // rgb(0, 0, 238) is the browser's default link blue, so any rule from the sheet must override
    // it.
    QTest::newRow("no default link colour")
        << QStringLiteral("getComputedStyle(document.querySelector('li a')).color !== 'rgb(0, 0, 238)'");
    QTest::newRow("fitted card height")
        << QStringLiteral("getComputedStyle(document.querySelector('li')).height === '52px'");
    // rgb(255, 241, 201) is the sheet's #fff1c9.
    QTest::newRow("card text colour")
        << QStringLiteral("getComputedStyle(document.querySelector('li a')).color === 'rgb(255, 241, 201)'");
    // Each link must carry an embedded PNG that no other link shares, and there must be exactly
    // three links.
    QTest::newRow("every card has its own thumbnail") << QStringLiteral(
        "(function(){var a=document.querySelectorAll('li a');var seen={};for(var i=0;i<a.length;i++){"
        "var b=getComputedStyle(a[i]).backgroundImage;if(b.indexOf('data:image/png;base64,i')<0||seen[b])return false;"
        "seen[b]=1;}return a.length===3;})()");
}

// Each row's script must yield the boolean true exactly, not merely a truthy value.
void TestNewsPanel::loadedPage()
{
    QFETCH(QString, script);
    QCOMPARE(evaluate(view(), script), QVariant(true));
}

void TestNewsPanel::loadedDocumentStructure()
{
    // The form gives the view a height of 161, which is why the loaded sheet must be the one for
    // 161.
    QCOMPARE(view()->height(), 161);
    QCOMPARE(view()->property("newsStyleAttempted"), QVariant(true));
    const QBrush base = view()->page()->palette().brush(QPalette::Active, QPalette::Base);
    QCOMPARE(base.style(), Qt::SolidPattern);
    QCOMPARE(base.color().alpha(), 0);
    QVERIFY(!view()->testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(view()->page()->mainFrame()->scrollBarPolicy(Qt::Vertical), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view()->page()->mainFrame()->scrollBarPolicy(Qt::Horizontal), Qt::ScrollBarAlwaysOff);

    const QString text = view()->page()->mainFrame()->toPlainText();
    QVERIFY(text.contains(QStringLiteral("Khai Mở")));
    QCOMPARE(text.count(kSummary), 3);

    // The style element is the last child of the head, after anything the page itself puts there.
    QCOMPARE(evaluate(view(), QStringLiteral("document.head.lastChild.id")).toString(),
             QStringLiteral("corvane-news-style"));
    QCOMPARE(evaluate(view(), QStringLiteral("document.getElementById('corvane-news-style').textContent")).toString(),
             fittedNewsStyle(161, kPrefix));
    // Each link: date, title, summary.
    const QString childClasses = QStringLiteral(
        "Array.prototype.map.call(document.querySelectorAll('li a'),function(a){"
        "return Array.prototype.map.call(a.children,function(c){return c.className;}).join(',')+'|'+a.lastChild.textContent;})"
        ".join(';')");
    const QString link = QStringLiteral("date,title,news-summary|") + kSummary;
    QCOMPARE(evaluate(view(), childClasses).toString(), QStringList({link, link, link}).join(QLatin1Char(';')));
}

void TestNewsPanel::reinjection_data()
{
    QTest::addColumn<QString>("tamper");
    // With 0 or 1 the signal is emitted directly; 2 performs a real load.
    QTest::addColumn<int>("how"); // 0: loadFinished(true), 1: loadFinished(false), 2: reload the page

    const QString emptySheet = QStringLiteral("document.getElementById('corvane-news-style').textContent='';");
    const QString dropAll = QStringLiteral(
        "var s=document.getElementById('corvane-news-style');s.parentNode.removeChild(s);"
        "var d=document.querySelectorAll('.news-summary');for(var i=0;i<d.length;i++)d[i].parentNode.removeChild(d[i]);");
    const QString dropSecond = QStringLiteral(
        "var d=document.querySelectorAll('li a')[1].querySelector('.news-summary');d.parentNode.removeChild(d);");

    QTest::newRow("second injection, unchanged document") << QString() << 0;
    QTest::newRow("second injection replaces the sheet text") << emptySheet << 0;
    QTest::newRow("second injection restores one summary") << dropSecond << 0;
    QTest::newRow("failed load still injects") << dropAll << 1;
    QTest::newRow("failed load, sheet emptied") << emptySheet + dropSecond << 1;
    QTest::newRow("reload") << QString() << 2;
}

void TestNewsPanel::reinjection()
{
    QFETCH(QString, tamper);
    QFETCH(int, how);

    if (!tamper.isEmpty()) {
        evaluate(view(), tamper);
        // The tampering must have broken something for the injection to repair.
        QVERIFY(!evaluate(view(), QStringLiteral("document.querySelectorAll('.news-summary').length===3&&"
                                                 "document.getElementById('corvane-news-style').textContent.length>0"))
                     .toBool());
    }

    if (how == 2) {
        QSignalSpy loaded(view(), &QWebView::loadFinished);
        // Reloads the launcher's own page HTML, giving a fresh document without the injected
        // parts.
        view()->setHtml(run->newsPage, QUrl());
        QVERIFY(waitForLoad(loaded));
    } else {
        // Emitting the signal by hand runs the panel's handler on the current, tampered document
        // without reloading it; false tests the failed-load path.
        emit view()->loadFinished(how == 0);
    }

    // Repeated injection replaces the style element rather than adding a second one, and the page
    // has no other style element.
    QCOMPARE(evaluate(view(), QStringLiteral("document.querySelectorAll('#corvane-news-style').length")).toInt(), 1);
    QCOMPARE(evaluate(view(), QStringLiteral("document.querySelectorAll('style').length")).toInt(), 1);
    QCOMPARE(evaluate(view(), QStringLiteral("document.getElementById('corvane-news-style').textContent")).toString(),
             fittedNewsStyle(161, kPrefix));
    QCOMPARE(evaluate(view(), QStringLiteral("document.querySelectorAll('.news-summary').length")).toInt(), 3);
    // Every link ends with exactly one summary; a restored summary is not duplicated.
    QCOMPARE(evaluate(view(), QStringLiteral(
                                  "Array.prototype.every.call(document.querySelectorAll('li a'),function(a){"
                                  "return a.querySelectorAll('.news-summary').length===1&&a.lastChild.className==='news-summary';})"))
                 .toBool(),
             true);
    QCOMPARE(view()->page()->mainFrame()->toPlainText().count(kSummary), 3);
}

void TestNewsPanel::linkClick_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("byMouse");

    // Six rows: each of the three cards, clicked by mouse and by script.
    for (int card = 1; card <= 3; ++card) {
        QTest::addRow("mouse on card %d", card) << card << true;
        QTest::addRow("script click on link %d", card) << card << false;
    }
}

void TestNewsPanel::linkClick()
{
    QFETCH(int, card);
    QFETCH(bool, byMouse);

    // The download's tick would overwrite the notice.
    run->progressTimer.stop();
    run->ui.lblUpdateMsg2->setText(QString());

    QWebFrame *frame = view()->page()->mainFrame();
    // Snapshots taken to prove afterwards that the click did not navigate or change the page.
    const QUrl urlBefore = frame->url();
    const QString htmlBefore = frame->toHtml();
    QSignalSpy clicked(view(), &QWebView::linkClicked);
    QSignalSpy started(view(), &QWebView::loadStarted);

    if (byMouse) {
        // Each card is 52 pixels plus a one-pixel border; click left of the text, on the thumbnail.
        const QPoint position(60, (card - 1) * 53 + 26);
        QTest::mouseMove(view(), position);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, position);
    } else {
        evaluate(view(), QStringLiteral("document.querySelectorAll('a')[%1].click()").arg(card - 1));
    }

    // Waits until the click arrives, as the mouse path is asynchronous.
    QTRY_COMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toUrl(), QUrl(QStringLiteral("demo:%1").arg(card)));
    QCOMPARE(run->ui.lblUpdateMsg2->text(), kNotice);

    // The 50 ms pause gives any late load or second linkClicked time to show up before the checks.
    QTest::qWait(50);
    QCOMPARE(started.count(), 0);
    QCOMPARE(frame->url(), urlBefore);
    QCOMPARE(frame->toHtml(), htmlBefore);
    QCOMPARE(clicked.count(), 1);
}

QTEST_MAIN(TestNewsPanel)
#include "test_newspanel.moc"
