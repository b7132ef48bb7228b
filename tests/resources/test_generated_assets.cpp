// The committed pictures are exactly what the asset generator paints, and the generator
// paints the same pictures at every run.

#include "iconfile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QStringList PngNames = {QStringLiteral("background-v1.png"), QStringLiteral("news-1.png"),
                              QStringLiteral("news-2.png"), QStringLiteral("news-3.png"),
                              QStringLiteral("Icon.png"), QStringLiteral("icon.png")};

// Returns an empty array when the file cannot be opened, so a missing output shows up later as a
// null image or a byte mismatch rather than as an error here.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Decoding to ARGB32 lets samePicture read each scanline as one QRgb per pixel whatever format the
// PNG was saved in; bytes that do not decode give a null image.
QImage argb(const QByteArray &png)
{
    return QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
}

// The generator paints with Qt's raster engine, whose antialiasing may round by a step
// differently on another processor. Equal means: same size, and no more than one pixel in a
// thousand with a channel that differs by more than 2.
bool samePicture(const QImage &a, const QImage &b)
{
    // Checking the size first also guarantees that both scanlines have the same width before they
    // are indexed together.
    if (a.size() != b.size())
        return false;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb *lineA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const QRgb *lineB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = lineA[x];
            const QRgb q = lineB[x];
            // A pixel is counted once, however many of its four channels differ.
            if (qAbs(qRed(p) - qRed(q)) > 2 || qAbs(qGreen(p) - qGreen(q)) > 2 || qAbs(qBlue(p) - qBlue(q)) > 2
                || qAbs(qAlpha(p) - qAlpha(q)) > 2)
                ++differing;
        }
    }
    // The share test is done in integers, as differing / pixels <= 1/1000 multiplied out: a 1536 x
    // 1024 picture (1,572,864 pixels) passes with up to 1572 differing pixels and fails at 1573.
    return differing * 1000 <= qint64(a.width()) * a.height();
}

QString committed(const QString &name)
{
    // The committed copies are read from the source tree through the compile-time
    // CORVANE_SOURCE_DIR literal, not from the compiled resources.
    return QStringLiteral(CORVANE_SOURCE_DIR "/resources/images/") + name;
}

} // namespace

class TestGeneratedAssets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void committedImagesMatchTheGenerator_data();
    void committedImagesMatchTheGenerator();
    void committedIconFileMatchesTheGenerator();
    void iconFileCarriesIconPngUnchanged_data();
    void iconFileCarriesIconPngUnchanged();
    void everyRunWritesTheSameFiles();
    void refusesAMissingOutputFolder();

private:
    bool generate(const QString &folder, QString *error);

    // Each folder receives one separate generator run in initTestCase; `first` also serves as the
    // generated side of every comparison, and both folders live until the test object is
    // destroyed, after all slots have run.
    QTemporaryDir first;
    QTemporaryDir second;
};

// Runs the generator with the folder as its only argument, on the offscreen platform so it can
// paint without a display. `error` always receives the generator's standard error, or a fixed
// message when it does not finish; the result is true only for a normal exit with code 0.
bool TestGeneratedAssets::generate(const QString &folder, QString *error)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CF_GENERATE_ASSETS_EXE), {folder});
    // Waits up to two minutes; a timeout or a process that failed to run makes waitForFinished
    // return false.
    if (!process.waitForFinished(120000)) {
        *error = QStringLiteral("the generator did not finish");
        return false;
    }
    *error = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Both runs happen before any test slot, so every slot can read both folders; a failure here stops
// the whole test case.
void TestGeneratedAssets::initTestCase()
{
    QVERIFY(first.isValid());
    QVERIFY(second.isValid());
    QString error;
    QVERIFY2(generate(first.path(), &error), qPrintable(error));
    QVERIFY2(generate(second.path(), &error), qPrintable(error));
}

void TestGeneratedAssets::committedImagesMatchTheGenerator_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : PngNames)
        QTest::newRow(qPrintable(name)) << name;
}

void TestGeneratedAssets::committedImagesMatchTheGenerator()
{
    QFETCH(QString, name);
    const QImage painted = argb(readAll(QDir(first.path()).filePath(name)));
    const QImage stored = argb(readAll(committed(name)));
    QVERIFY(!painted.isNull());
    QVERIFY(!stored.isNull());
    // Comparing sizes separately reports both sizes on a mismatch, where samePicture would only
    // return false.
    QCOMPARE(stored.size(), painted.size());
    QVERIFY2(samePicture(stored, painted), "the committed image differs from the generator's output; regenerate it");
}

void TestGeneratedAssets::committedIconFileMatchesTheGenerator()
{
    // readIconFile returns an empty list for a malformed directory, so a broken file fails the
    // count of 7 below.
    const QVector<IconFileEntry> painted = readIconFile(readAll(QDir(first.path()).filePath(QStringLiteral("icon.ico"))));
    const QVector<IconFileEntry> stored = readIconFile(readAll(committed(QStringLiteral("icon.ico"))));
    QCOMPARE(painted.size(), 7);
    QCOMPARE(stored.size(), painted.size());
    const int sides[] = {16, 24, 32, 48, 64, 128, 256};
    for (int i = 0; i < stored.size(); ++i) {
        // `% 256` turns 256 into 0, the value stored for a 256-pixel side; the other sides pass
        // through unchanged.
        QCOMPARE(stored[i].width, sides[i] % 256);
        QCOMPARE(stored[i].height, sides[i] % 256);
        QCOMPARE(stored[i].colours, 0);
        QCOMPARE(stored[i].planes, 1);
        QCOMPARE(stored[i].bitCount, 32);
        // Every entry must hold PNG data, recognised by the PNG signature.
        QVERIFY(stored[i].data.startsWith("\x89PNG\r\n\x1a\n"));
        const QImage image = argb(stored[i].data);
        QCOMPARE(image.size(), QSize(sides[i], sides[i]));
        // Entries are compared as decoded pixels with samePicture's tolerance, not as bytes.
        QVERIFY(samePicture(image, argb(painted[i].data)));
    }
}

void TestGeneratedAssets::iconFileCarriesIconPngUnchanged_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("committed") << QStringLiteral(CORVANE_SOURCE_DIR "/resources/images");
    // The same check runs on the committed file and on the freshly generated one.
    QTest::newRow("generated") << first.path();
}

// The 256-pixel image of the icon file is icon.png, byte for byte.
void TestGeneratedAssets::iconFileCarriesIconPngUnchanged()
{
    QFETCH(QString, folder);
    const QVector<IconFileEntry> entries = readIconFile(readAll(QDir(folder).filePath(QStringLiteral("icon.ico"))));
    QCOMPARE(entries.size(), 7);
    const QByteArray png = readAll(QDir(folder).filePath(QStringLiteral("icon.png")));
    QVERIFY(!png.isEmpty());
    // last() is the final directory entry, which committedIconFileMatchesTheGenerator requires to
    // be the 256-pixel image.
    QVERIFY(entries.last().data == png);
}

void TestGeneratedAssets::everyRunWritesTheSameFiles()
{
    // Sorting by name lets the two listings be compared as lists. Extra files are allowed, but
    // only when both runs write them.
    const QStringList names = QDir(first.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(names, QDir(second.path()).entryList(QDir::Files, QDir::Name));
    QStringList expected = PngNames;
    expected << QStringLiteral("icon.ico");
    for (const QString &name : expected)
        QVERIFY2(names.contains(name), qPrintable(name));
    // Both runs must agree byte for byte, a stricter test than the pixel tolerance used against
    // the committed copies.
    for (const QString &name : names)
        QVERIFY2(readAll(QDir(first.path()).filePath(name)) == readAll(QDir(second.path()).filePath(name)),
                 qPrintable(name));
}

void TestGeneratedAssets::refusesAMissingOutputFolder()
{
    QProcess process;
    // With no output folder argument the generator must exit normally with code 2.
    process.start(QStringLiteral(CF_GENERATE_ASSETS_EXE), QStringList());
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
}

QTEST_MAIN(TestGeneratedAssets)
#include "test_generated_assets.moc"
