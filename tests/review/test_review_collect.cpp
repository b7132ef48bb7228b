// The reporter's walk over the wired launcher window: visible texts in walk order, the masked
// area, the news view and the fonts.

#include "launcherrun.h"
#include "tessarypreviewreview.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>
#include <QtTest>

#include <memory>

// Reporter tests that run against one launcher window shared by all cases; each walk row edits it
// and cleanup puts it back before the next row.
class TestReviewCollect : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void walk_data();
    void walk();
    void newsAndFonts();

private:
    QWidget *widget(const QString &name) const;
    QString widgetText(const QString &name) const;
    QString newsText() const;
    QRegion expectedRegion(const QStringList &names) const;

    // Temporary folder handed to the reporters through TESSARY_REVIEW_OUTPUT; it lives as long as
    // the test object does.
    QTemporaryDir output;
    std::unique_ptr<LauncherRun> run;
    // Widgets hidden by the current row, shown again by cleanup.
    QList<QWidget *> hiddenByTest;
    // Each changed widget paired with the text it had before the change, so cleanup can put that
    // text back.
    QList<QPair<QWidget *, QString>> changedTexts;
};

// Widgets that bear a text, in the order of the walk.
static const QStringList textWidgets = {
    QStringLiteral("lblUpdateMsg2"),   QStringLiteral("btnStartGame"),       QStringLiteral("lblUpdateMsg1"),
    QStringLiteral("btnStartStop"),    QStringLiteral("btnExit"),            QStringLiteral("webView"),
    QStringLiteral("btnHide"),         QStringLiteral("btnBatAuto"),         QStringLiteral("rbtnResolution1024"),
    QStringLiteral("rbtnResolution800"), QStringLiteral("btnOpenConfigDlg"), QStringLiteral("btnOpenAutoPK"),
};
// The two bars carry no text, so they add only masked areas and never entries in visible_texts.
static const QStringList progressBars = {QStringLiteral("downloadProgress_Total"),
                                         QStringLiteral("downloadProgress_Current")};

// Takes the list by value and drops every occurrence of each removed name, leaving the caller's
// list as it was; for example without(textWidgets, {"webView"}) gives the other eleven names.
static QStringList without(QStringList names, const QStringList &removed)
{
    for (const QString &name : removed)
        names.removeAll(name);
    return names;
}

void TestReviewCollect::initTestCase()
{
    QVERIFY(output.isValid());
    // Set before any reporter is made, so the reporters write into the temporary folder.
    qputenv("TESSARY_REVIEW_OUTPUT", output.path().toLocal8Bit());

    registerLauncherFonts();
    run = std::make_unique<LauncherRun>();
    run->showAndSettle();
    // Keep the status lines still while the walks run.
    run->progressTimer.stop();
    // The news page must have its text before it is read.
    QTRY_VERIFY_WITH_TIMEOUT(newsText().trimmed().size() >= 15, 20000);
}

// Shows the hidden widgets and restores the old texts, so the shared window starts every row in
// its launcher state; both lists are cleared so a later row does not restore them a second time.
void TestReviewCollect::cleanup()
{
    for (QWidget *hidden : qAsConst(hiddenByTest))
        hidden->show();
    hiddenByTest.clear();
    for (const auto &change : qAsConst(changedTexts)) {
        // The rows change only buttons and labels, so other kinds of widget are left alone.
        if (auto *button = qobject_cast<QAbstractButton *>(change.first))
            button->setText(change.second);
        else if (auto *label = qobject_cast<QLabel *>(change.first))
            label->setText(change.second);
    }
    changedTexts.clear();
}

void TestReviewCollect::cleanupTestCase()
{
    run.reset();
}

QWidget *TestReviewCollect::widget(const QString &name) const
{
    // Searches the whole widget tree by objectName and gives null when no widget has that name.
    return run->window.findChild<QWidget *>(name, Qt::FindChildrenRecursively);
}

QString TestReviewCollect::newsText() const
{
    return run->ui.webView->page()->mainFrame()->toPlainText();
}

// Reads a widget's text the way the report is expected to list it: a button's or label's text, the
// news view's page as plain text, and an empty string for anything else, such as a progress bar.
QString TestReviewCollect::widgetText(const QString &name) const
{
    QWidget *w = widget(name);
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (qobject_cast<QWebView *>(w))
        return newsText();
    return QString();
}

QRegion TestReviewCollect::expectedRegion(const QStringList &names) const
{
    QRegion region;
    for (const QString &name : names) {
        QWidget *w = widget(name);
        // Maps the widget's origin into window coordinates, so widgets nested inside frames land
        // where the reporter sees them.
        const QRect inWindow(w->mapTo(&run->window, QPoint(0, 0)), w->size());
        // Each area grows by 8 pixels on every side: a 40 x 16 widget at (40, 30) becomes (32, 22)
        // 56 x 32; overlapping areas merge into one region.
        region += inWindow.adjusted(-8, -8, 8, 8);
    }
    return region;
}

// Lists the region's rectangles so that a failed mask comparison prints both sides.
static QString describe(const QRegion &region)
{
    QStringList rects;
    for (const QRect &r : region)
        rects << QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return rects.join(QLatin1Char(' '));
}

void TestReviewCollect::walk_data()
{
    // Each row names the widgets to hide and the texts to set, then the texts and masked areas the
    // report must show afterwards.
    QTest::addColumn<QStringList>("hide");
    QTest::addColumn<QStringList>("changes"); // "objectName=new text"
    QTest::addColumn<QStringList>("texts");   // widgets whose text is listed, in order
    QTest::addColumn<QStringList>("areas");   // widgets whose area is masked
    QTest::addColumn<bool>("newsSeen");

    const QStringList allAreas = textWidgets + progressBars;
    QTest::newRow("launcher") << QStringList() << QStringList() << textWidgets << allAreas << true;
    QTest::newRow("hidden button") << QStringList{QStringLiteral("btnOpenAutoPK")} << QStringList()
                                   << without(textWidgets, {QStringLiteral("btnOpenAutoPK")})
                                   << without(allAreas, {QStringLiteral("btnOpenAutoPK")}) << true;
    QTest::newRow("hidden radio and status line")
        << QStringList{QStringLiteral("rbtnResolution800"), QStringLiteral("lblUpdateMsg2")} << QStringList()
        << without(textWidgets, {QStringLiteral("rbtnResolution800"), QStringLiteral("lblUpdateMsg2")})
        << without(allAreas, {QStringLiteral("rbtnResolution800"), QStringLiteral("lblUpdateMsg2")}) << true;
    // A hidden bar loses only its area, because bars add nothing to the texts.
    QTest::newRow("hidden progress bar") << QStringList{QStringLiteral("downloadProgress_Current")} << QStringList()
                                         << textWidgets
                                         << without(allAreas, {QStringLiteral("downloadProgress_Current")})
                                         << true;
    QTest::newRow("hidden news") << QStringList{QStringLiteral("webView")} << QStringList()
                                 << without(textWidgets, {QStringLiteral("webView")})
                                 << without(allAreas, {QStringLiteral("webView")}) << false;
    // Hiding the central widget hides every launcher widget, so the row expects no text, no masked
    // area and no news.
    QTest::newRow("hidden parent") << QStringList{QStringLiteral("centralWidget")} << QStringList() << QStringList()
                                   << QStringList() << false;
    // An emptied label drops out of both the texts and the mask.
    QTest::newRow("empty label") << QStringList() << QStringList{QStringLiteral("lblUpdateMsg1=")}
                                 << without(textWidgets, {QStringLiteral("lblUpdateMsg1")})
                                 << without(allAreas, {QStringLiteral("lblUpdateMsg1")}) << true;
    // An emptied button leaves the texts but keeps its masked area.
    QTest::newRow("empty button") << QStringList() << QStringList{QStringLiteral("btnBatAuto=")}
                                  << without(textWidgets, {QStringLiteral("btnBatAuto")}) << allAreas << true;
    // A label holding only spaces still counts: it stays in both lists, and its text is listed
    // with the spaces.
    QTest::newRow("blank label") << QStringList() << QStringList{QStringLiteral("lblUpdateMsg2=   ")} << textWidgets
                                 << allAreas << true;
}

void TestReviewCollect::walk()
{
    QFETCH(QStringList, hide);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, areas);
    QFETCH(bool, newsSeen);

    for (const QString &name : hide) {
        QWidget *w = widget(name);
        // Each name to hide must exist and be visible, so a row cannot pass by hiding something
        // that was already hidden.
        QVERIFY2(w && w->isVisible(), qPrintable(name));
        w->hide();
        hiddenByTest << w;
    }
    for (const QString &change : changes) {
        // The text is everything after the first '=', so "lblUpdateMsg1=" gives an empty text, and
        // a text may itself contain '='.
        const QString name = change.section(QLatin1Char('='), 0, 0);
        const QString text = change.section(QLatin1Char('='), 1);
        QWidget *w = widget(name);
        QVERIFY2(w, qPrintable(name));
        // The old text is saved before the change so cleanup can restore it.
        changedTexts << qMakePair(w, widgetText(name));
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setText(text);
        else
            qobject_cast<QLabel *>(w)->setText(text);
    }

    // Expected texts are read from the widgets after the row's edits, so they follow whatever the
    // launcher shows.
    QJsonArray expectedTexts;
    for (const QString &name : texts) {
        QVERIFY2(widget(name), qPrintable(name));
        expectedTexts.append(widgetText(name));
    }
    const QRegion expected = expectedRegion(areas);

    // A fresh reporter for each row: its mask starts empty and holds only what this walk adds.
    TessaryPreviewReview reporter(&run->window);
    QVERIFY(reporter.maskedRegion().isEmpty());
    reporter.collectReport();
    const QJsonObject report = reporter.currentReport();

    // QJsonObject keeps its keys sorted, so this checks that the report has exactly these six keys
    // and no others.
    QCOMPARE(report.keys(), (QStringList{QStringLiteral("font_families"), QStringLiteral("font_missing"),
                                         QStringLiteral("font_ok"), QStringLiteral("news_ok"),
                                         QStringLiteral("news_snippet"), QStringLiteral("visible_texts")}));
    QCOMPARE(report.value(QStringLiteral("visible_texts")).toArray(), expectedTexts);
    QVERIFY2(reporter.maskedRegion() == expected,
             qPrintable(QStringLiteral("got %1\nexpected %2").arg(describe(reporter.maskedRegion()), describe(expected))));

    const QString trimmedNews = newsText().trimmed();
    QCOMPARE(report.value(QStringLiteral("news_ok")).toBool(), newsSeen);
    // The snippet is the first 120 characters of the trimmed page text, and it is empty when the
    // news view was not seen.
    QCOMPARE(report.value(QStringLiteral("news_snippet")).toString(), newsSeen ? trimmedNews.left(120) : QString());
    QCOMPARE(report.value(QStringLiteral("font_missing")).toArray(), QJsonArray());
    QCOMPARE(report.value(QStringLiteral("font_ok")).toBool(), true);
    // Font families are listed only when some text was walked; the hidden parent row expects none.
    QCOMPARE(report.value(QStringLiteral("font_families")).toArray().isEmpty(), texts.isEmpty());
}

void TestReviewCollect::newsAndFonts()
{
    // The launcher's own fourteen areas and twelve texts.
    const QRegion all = expectedRegion(textWidgets + progressBars);
    // Each of the fourteen areas must add something the others do not cover, so losing any one of
    // them from the mask would change the region and be caught.
    for (const QString &name : textWidgets + progressBars)
        QVERIFY2(!(expectedRegion(without(textWidgets + progressBars, {name})) == all), qPrintable(name));

    TessaryPreviewReview reporter(&run->window);
    reporter.collectReport();
    const QJsonObject report = reporter.currentReport();
    QCOMPARE(report.value(QStringLiteral("visible_texts")).toArray().size(), 12);

    const QString trimmedNews = newsText().trimmed();
    // The page is longer than 120 characters, so the snippet really is cut short.
    QVERIFY(trimmedNews.size() > 120);
    QCOMPARE(report.value(QStringLiteral("news_ok")).toBool(), true);
    QCOMPARE(report.value(QStringLiteral("news_snippet")).toString(), trimmedNews.left(120));
    // Index 5 is webView in textWidgets; its entry is the page's untrimmed plain text, unlike the
    // snippet.
    QCOMPARE(report.value(QStringLiteral("visible_texts")).toArray().at(5).toString(), newsText());

    QCOMPARE(report.value(QStringLiteral("font_ok")).toBool(), true);
    const QJsonArray families = report.value(QStringLiteral("font_families")).toArray();
    QVERIFY(!families.isEmpty());
    QSet<QString> distinct;
    for (const QJsonValue &family : families) {
        QVERIFY(family.isString() && !family.toString().isEmpty());
        distinct.insert(family.toString());
    }
    // No family may be listed twice.
    QCOMPARE(distinct.size(), families.size());

    // A second walk over the same window masks the same area again.
    const QRegion once = reporter.maskedRegion();
    // Walking the same window again must neither grow nor shift the mask.
    reporter.collectReport();
    QVERIFY(reporter.maskedRegion() == once);

    // Broken text on a status line shows in the report; the news view stays fine.
    changedTexts << qMakePair<QWidget *, QString>(run->ui.lblUpdateMsg1, run->ui.lblUpdateMsg1->text());
    // Encodes the text as UTF-8 and reads those bytes back as Latin-1, which turns each non-ASCII
    // character into two or more wrong ones.
    const QString broken = QString::fromLatin1(QStringLiteral("Đang cập nhật").toUtf8());
    run->ui.lblUpdateMsg1->setText(broken);
    // A new reporter, so the problem lines come from this walk alone.
    TessaryPreviewReview second(&run->window);
    second.collectReport();
    const QJsonObject brokenReport = second.currentReport();
    QCOMPARE(brokenReport.value(QStringLiteral("font_ok")).toBool(), false);
    const QJsonArray problems = brokenReport.value(QStringLiteral("font_missing")).toArray();
    QVERIFY2(!problems.isEmpty(), "no problem line");
    // A problem line names the widget, the kind of problem and the text in brackets, and the
    // mojibake line must come first.
    QCOMPARE(problems.first().toString(), QStringLiteral("lblUpdateMsg1: mojibake encoding (") + broken + ")");
    // (its C1 control character may also be a missing glyph, depending on the fonts)
    for (const QJsonValue &line : problems)
        QVERIFY2(line.toString().startsWith(QStringLiteral("lblUpdateMsg1: ")), qPrintable(line.toString()));
    QCOMPARE(brokenReport.value(QStringLiteral("news_ok")).toBool(), true);
}

QTEST_MAIN(TestReviewCollect)
#include "test_review_collect.moc"
