// The compiled-in resources: the shaped artwork and where the form's controls sit on it, the
// news thumbnails, the two icons, storage without compression, the images that must not
// exist, and the two registered fonts with the characters the program shows.

#include "launcherrun.h"
#include "newspanel.h"
#include "ui_updater.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QRawFont>
#include <QResource>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <cstdlib>

namespace {

const QString ArtworkPath = QStringLiteral(":/corvane_ferrow/background-v1.png");
// Form geometry is in window pixels; multiplying by 1.6 gives artwork pixels, so a control edge at
// x = 100 lands at artwork x = 160.
constexpr double WindowToArtwork = 1.6;  // the artwork is drawn at 0.625 of its size

const QImage &artwork()
{
    // Decoded once on first use and shared by every test; ARGB32 makes qAlpha of pixel() the
    // stored alpha.
    static const QImage image = QImage(ArtworkPath).convertToFormat(QImage::Format_ARGB32);
    return image;
}

// Callers pass coordinates inside the artwork.
int alphaAt(int x, int y)
{
    return qAlpha(artwork().pixel(x, y));
}

// The first pixel of the rectangle whose alpha is below `minimum`, or a null point.
QPoint firstBelow(const QRect &rect, int minimum)
{
    // Scans in reading order, with right() and bottom() included, so the returned pixel is the
    // topmost, then leftmost, offender.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (alphaAt(x, y) < minimum)
                return QPoint(x, y);
    return QPoint();
}

QString describe(const QPoint &p)
{
    // Used only in failure messages, to name the offending pixel and its alpha.
    return QStringLiteral("pixel (%1, %2) has alpha %3").arg(p.x()).arg(p.y()).arg(alphaAt(p.x(), p.y()));
}

QString sourceFile(const QString &relative)
{
    // Builds a path into the source tree from the compile-time CORVANE_SOURCE_DIR literal.
    return QStringLiteral(CORVANE_SOURCE_DIR "/") + relative;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void artworkLoads();
    void artworkOutsideTheFrameIsClear();
    void artworkAlphaStatistics();
    void formControlsLieOnTheFrame_data();
    void formControlsLieOnTheFrame();
    void effectAreasLieOnTheFrame_data();
    void effectAreasLieOnTheFrame();
    void orbRingLiesOnTheFrame();

    void newsThumbnails_data();
    void newsThumbnails();
    void noOtherThumbnail_data();
    void noOtherThumbnail();
    void icons_data();
    void icons();
    void iconsShowDifferentPictures();

    void storedUncompressed_data();
    void storedUncompressed();
    void missingImages_data();
    void missingImages();

    void registeredFonts();
    void tahomaCoversTheProgramsCharacters_data();
    void tahomaCoversTheProgramsCharacters();
    void tahomaCoversTheFormAndNewsTexts();
};

void TestResources::initTestCase()
{
    // registeredFonts reads the font database, so the launcher's fonts are registered before any
    // slot runs.
    registerLauncherFonts();
}

void TestResources::artworkLoads()
{
    QImage image(ArtworkPath);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(1536, 1024));
    QVERIFY(image.hasAlphaChannel());
}

// One irregular shape within (9, 23) to (1503, 1003): the outermost ring and everything
// beyond that box are fully transparent.
void TestResources::artworkOutsideTheFrameIsClear()
{
    const QImage &image = artwork();
    const int w = image.width(), h = image.height();
    for (int x = 0; x < w; ++x) {
        // First the one-pixel outer ring must be fully transparent, along all four edges.
        QCOMPARE(alphaAt(x, 0), 0);
        QCOMPARE(alphaAt(x, h - 1), 0);
    }
    for (int y = 0; y < h; ++y) {
        QCOMPARE(alphaAt(0, y), 0);
        QCOMPARE(alphaAt(w - 1, y), 0);
    }
    // A QRect built from two corners includes both, so the box is 1495 x 981 pixels.
    const QRect box(QPoint(9, 23), QPoint(1503, 1003));
    int outside = 0;
    // Then every pixel outside the box must be transparent, ring included.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!box.contains(x, y) && alphaAt(x, y) != 0)
                ++outside;
    QCOMPARE(outside, 0);
}

void TestResources::artworkAlphaStatistics()
{
    const QImage &image = artwork();
    // One bin per alpha value 0..255, counted over the whole artwork.
    QVector<qint64> histogram(256, 0);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++histogram[qAlpha(line[x])];
    }
    const double total = double(image.width()) * image.height();
    // Alpha 252 to 254 is the frame body. `soft` is everything from 1 to 251, since 0, the body
    // and 255 are subtracted; with 0.24 clear and 0.67 body, 0.09 is left soft.
    const qint64 body = histogram[252] + histogram[253] + histogram[254];
    const double clear = histogram[0] / total;
    const double bodyShare = body / total;
    const double soft = 1.0 - clear - bodyShare - histogram[255] / total;

    // No pixel is fully opaque; the body tops out at 254.
    QCOMPARE(histogram[255], qint64(0));
    QVERIFY2(clear > 0.22 && clear < 0.26, qPrintable(QString::number(clear)));
    QVERIFY2(bodyShare > 0.65 && bodyShare < 0.69, qPrintable(QString::number(bodyShare)));
    QVERIFY2(soft > 0.07 && soft < 0.11, qPrintable(QString::number(soft)));
    // Most of the body is 253.
    QVERIFY(histogram[253] > histogram[252] + histogram[254]);
}

// Every control that the form shows lies on the painted frame (window coordinates x 1.6).
void TestResources::formControlsLieOnTheFrame_data()
{
    QTest::addColumn<QString>("name");
    // Each name must be a widget of the Ui_Updater form; newRow takes the name as a C string.
    for (const char *name : {"lblUpdateMsg2", "btnStartGame", "lblUpdateMsg1", "btnStartStop", "btnExit", "webView",
                             "btnHide", "btnBatAuto", "downloadProgress_Total", "downloadProgress_Current",
                             "rbtnResolution1024", "rbtnResolution800", "btnOpenConfigDlg", "btnOpenAutoPK"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::formControlsLieOnTheFrame()
{
    QFETCH(QString, name);
    // A fresh window is built for each row, so no row depends on another.
    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    QWidget *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    // A control that is hidden in the form fails here, before its geometry is checked.
    QVERIFY(widget->isVisibleTo(&window));
    const QRect g = widget->geometry();
    // Floor on the left and top edges and ceil on the exclusive right and bottom edges cover every
    // artwork pixel the control touches: left 10 and right 19 become artwork 16 to ceil(20 x 1.6)
    // - 1 = 31, and left 11 becomes 17 (from 17.6).
    const QRect onArtwork(QPoint(int(std::floor(g.left() * WindowToArtwork)), int(std::floor(g.top() * WindowToArtwork))),
                          QPoint(int(std::ceil((g.right() + 1) * WindowToArtwork)) - 1,
                                 int(std::ceil((g.bottom() + 1) * WindowToArtwork)) - 1));
    // 252 is the lowest body alpha, so each covered pixel must lie on the solid frame, not on its
    // soft edge.
    const QPoint bad = firstBelow(onArtwork, 252);
    QVERIFY2(bad.isNull(), qPrintable(describe(bad)));
}

// The places where the background draws its effects, and the panels that carry the
// controls, in artwork coordinates.
void TestResources::effectAreasLieOnTheFrame_data()
{
    // These rectangles are already in artwork coordinates, so no 1.6 scaling is applied.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("minimum");
    QTest::newRow("start plaque") << QRect(649, 783, 256, 66) << 252;
    QTest::newRow("title sweep") << QRect(740, 80, 420, 125) << 252;
    QTest::newRow("news view") << QRect(606, 323, 765, 258) << 252;
    QTest::newRow("radio row") << QRect(738, 606, 622, 32) << 252;
    QTest::newRow("progress slot") << QRect(658, 694, 722, 34) << 252;
    QTest::newRow("status lines") << QRect(658, 658, 722, 98) << 252;
    QTest::newRow("figure") << QRect(230, 150, 270, 620) << 252;
    // The motes' path reaches the edge of the frame at its lower left, where it may be
    // soft; they fade out there anyway.
    QTest::newRow("motes inner") << QRect(70, 184, 480, 580) << 252;
    // The outer motes rectangle only has to stay inside the shape (alpha at least 1), while the
    // inner one must lie on the body.
    QTest::newRow("motes") << QRect(66, 180, 488, 590) << 1;
}

void TestResources::effectAreasLieOnTheFrame()
{
    QFETCH(QRect, area);
    QFETCH(int, minimum);
    const QPoint bad = firstBelow(area, minimum);
    QVERIFY2(bad.isNull(), qPrintable(describe(bad)));
}

// The twelve orbs (radius 11) travel on an ellipse of radii 196 x 177 around (365, 275).
void TestResources::orbRingLiesOnTheFrame()
{
    // For each whole degree, three points are checked: the orb's inner edge, its centre and its
    // outer edge (dr = -11, 0, 11). At 0 degrees the outer point is (365 + 207, 275) = (572, 275);
    // at 90 degrees it is (365, 275 + 188) = (365, 463).
    for (int degree = 0; degree < 360; ++degree) {
        const double a = degree * M_PI / 180.0;
        for (int dr = -11; dr <= 11; dr += 11) {
            const int x = int(std::lround(365 + std::cos(a) * (196 + dr)));
            const int y = int(std::lround(275 + std::sin(a) * (177 + dr)));
            QVERIFY2(alphaAt(x, y) >= 252, qPrintable(describe(QPoint(x, y))));
        }
    }
}

void TestResources::newsThumbnails_data()
{
    QTest::addColumn<int>("number");
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("news-%d", n) << n;
}

void TestResources::newsThumbnails()
{
    QFETCH(int, number);
    const QImage image = QImage(QStringLiteral(":/corvane_ferrow/news-%1.png").arg(number))
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(260, 86));
    // Thumbnails are fully opaque: every pixel must have alpha 255.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
    // A picture, not a flat fill: many colours.
    QSet<QRgb> colours;
    // Sampling every second pixel in both directions gives 130 x 43 = 5590 samples, of which more
    // than 200 must be distinct colours.
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    QVERIFY(colours.size() > 200);
}

void TestResources::noOtherThumbnail_data()
{
    QTest::addColumn<int>("number");
    // The numbers just outside the valid range 1..3.
    QTest::newRow("news-0") << 0;
    QTest::newRow("news-4") << 4;
}

void TestResources::noOtherThumbnail()
{
    QFETCH(int, number);
    const QString path = QStringLiteral(":/corvane_ferrow/news-%1.png").arg(number);
    QVERIFY(!QFile::exists(path));
    QVERIFY(QImage(path).isNull());
}

void TestResources::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::newRow("form icon") << QStringLiteral(":/data/Res/Icon.png") << 48;
    QTest::newRow("window icon") << QStringLiteral(":/theme/icon.png") << 256;
}

void TestResources::icons()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    const int last = size - 1;
    // The four corners are transparent and the centre (24, 24 or 128, 128) is opaque, so each icon
    // is a shaped picture on a clear square.
    for (const QPoint &corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // A picture in the middle.
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void TestResources::iconsShowDifferentPictures()
{
    const QImage small = QImage(QStringLiteral(":/data/Res/Icon.png")).convertToFormat(QImage::Format_ARGB32);
    // The 256-pixel icon is scaled smoothly to 48 so the two can be compared pixel by pixel.
    const QImage large = QImage(QStringLiteral(":/theme/icon.png"))
                             .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    double difference = 0;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const QRgb a = small.pixel(x, y), b = large.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                          + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    // Divides by 48 x 48 pixels x 4 channels to give the mean absolute channel difference, which
    // must exceed 20 out of 255.
    difference /= 48.0 * 48.0 * 4.0;
    QVERIFY2(difference > 20, qPrintable(QString::number(difference)));
}

void TestResources::storedUncompressed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file");
    // Each row pairs a resource path with its source file relative to the source tree.
    QTest::newRow("Icon.png") << ":/data/Res/Icon.png" << "resources/images/Icon.png";
    QTest::newRow("TAHOMABD.TTF") << ":/data/Res/UI_HALDERMOOR/TAHOMABD.TTF" << "resources/fonts/TAHOMABD.TTF";
    QTest::newRow("FzTitleGameV2.ttf") << ":/data/Res/UI_HALDERMOOR/FzTitleGameV2.ttf"
                                       << "resources/fonts/FzTitleGameV2.ttf";
    QTest::newRow("Philosopher-Bold.otf") << ":/data/Res/UI_HALDERMOOR/Philosopher-Bold.otf"
                                          << "resources/fonts/Philosopher-Bold.otf";
    // The three news thumbnails get one row each, named like the other rows.
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("news-%d.png", n) << QStringLiteral(":/corvane_ferrow/news-%1.png").arg(n)
                                        << QStringLiteral("resources/images/news-%1.png").arg(n);
    QTest::newRow("background-v1.png") << ":/corvane_ferrow/background-v1.png" << "resources/images/background-v1.png";
    QTest::newRow("icon.png") << ":/theme/icon.png" << "resources/images/icon.png";
}

// Each resource holds its source file unchanged and uncompressed, in resource format 1, which
// records no modification time (later formats carry the checkout's file time into the program).
void TestResources::storedUncompressed()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    const QResource resource(path);
    QVERIFY(resource.isValid());
    // Only an uncompressed resource exposes the file's own bytes through data(), which the
    // comparison below relies on.
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    // The failure message shows the recorded time when one is present.
    QVERIFY2(!resource.lastModified().isValid(), qPrintable(resource.lastModified().toString(Qt::ISODate)));
    QFile source(sourceFile(file));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray expected = source.readAll();
    QCOMPARE(resource.size(), qint64(expected.size()));
    // fromRawData wraps the resource bytes without copying them, so the comparison is done against
    // the compiled-in data itself.
    QVERIFY(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size())) == expected);
}

void TestResources::missingImages_data()
{
    QTest::addColumn<QString>("path");
    // These image names under UI_HALDERMOOR must be absent from the resources.
    for (const char *name : {"tia1.png", "tia2.png", "banquyen.png", "since.png"})
        QTest::newRow(name) << QStringLiteral(":/data/Res/UI_HALDERMOOR/") + QLatin1String(name);
}

void TestResources::missingImages()
{
    QFETCH(QString, path);
    QVERIFY(!QFile::exists(path));
    QImage image;
    // load fails and leaves the image null.
    QVERIFY(!image.load(path));
    QVERIFY(image.isNull());
}

void TestResources::registeredFonts()
{
    QFontDatabase database;
    const QStringList families = database.families();
    QVERIFY(families.contains(QStringLiteral("Tahoma")));
    QVERIFY(families.contains(QStringLiteral("Fz Title Game V2")));
    // Philosopher-Bold.otf is compiled in (see storedUncompressed), but no family of that name may
    // be registered, in any letter case.
    QVERIFY(!families.contains(QStringLiteral("Philosopher"), Qt::CaseInsensitive));
    bool boldTahoma = false;
    for (const QString &style : database.styles(QStringLiteral("Tahoma")))
        boldTahoma = boldTahoma || database.weight(QStringLiteral("Tahoma"), style) == QFont::Bold;
    QVERIFY(boldTahoma);
    QCOMPARE(database.weight(QStringLiteral("Fz Title Game V2"), QStringLiteral("Regular")), int(QFont::Normal));
}

void TestResources::tahomaCoversTheProgramsCharacters_data()
{
    // Each row is an inclusive range of code points; a single character has first equal to last.
    QTest::addColumn<uint>("first");
    QTest::addColumn<uint>("last");
    QTest::newRow("Vietnamese letters U+1EA0..U+1EF9") << 0x1EA0u << 0x1EF9u;
    QTest::newRow("D with stroke") << 0x0110u << 0x0111u;
    QTest::newRow("A with breve") << 0x0102u << 0x0103u;
    QTest::newRow("O with horn") << 0x01A0u << 0x01A1u;
    QTest::newRow("U with horn") << 0x01AFu << 0x01B0u;
    QTest::newRow("Latin-1 letters") << 0x00C0u << 0x00FDu;
    QTest::newRow("middle dot") << 0x00B7u << 0x00B7u;
    QTest::newRow("multiplication sign") << 0x00D7u << 0x00D7u;
    QTest::newRow("minus sign") << 0x2212u << 0x2212u;
    QTest::newRow("rightwards arrow") << 0x2192u << 0x2192u;
    QTest::newRow("printable ASCII") << 0x20u << 0x7Eu;
}

void TestResources::tahomaCoversTheProgramsCharacters()
{
    QFETCH(uint, first);
    QFETCH(uint, last);
    QFile file(QStringLiteral(":/data/Res/UI_HALDERMOOR/TAHOMABD.TTF"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Building the QRawFont from the resource bytes tests this file's own glyphs, not a Tahoma the
    // system may provide; 12 is only the pixel size.
    const QRawFont font(file.readAll(), 12);
    QVERIFY(font.isValid());
    QCOMPARE(font.familyName(), QStringLiteral("Tahoma"));
    QCOMPARE(font.weight(), int(QFont::Bold));
    // The message pads to four hex digits, for example U+0020 for the space.
    for (uint c = first; c <= last; ++c)
        QVERIFY2(font.supportsCharacter(c), qPrintable(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'))));
}

// Every character of the form's texts and of the news page has a glyph in the Tahoma face.
void TestResources::tahomaCoversTheFormAndNewsTexts()
{
    QFile file(QStringLiteral(":/data/Res/UI_HALDERMOOR/TAHOMABD.TTF"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QRawFont font(file.readAll(), 12);
    QVERIFY(font.isValid());

    QMainWindow window;
    Ui_Updater ui;
    ui.setupUi(&window);
    // The news page HTML is checked whole, markup included, along with one link text added
    // literally.
    QString texts = window.windowTitle() + newsPageHtml() + QStringLiteral("Xem chi tiết tin tức →");
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts += label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts += button->text();
    // Makes sure the form's texts were actually collected, so the glyph loop cannot pass on an
    // empty string.
    QVERIFY(texts.contains(QStringLiteral("CỬA SỔ GAME LỚN")));
    // toUcs4 joins surrogate pairs, giving one code point per character.
    const QVector<uint> characters = texts.toUcs4();
    for (uint c : characters)
        QVERIFY2(font.supportsCharacter(c), qPrintable(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0'))));
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
