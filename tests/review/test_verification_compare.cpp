// The pixel comparison behind the animation checks of --verify, and the report writer.
#include "outputfile.h"
#include "verificationmode.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace {

// The opaque colour of every inside pixel of framed(); recoloured() swaps it for another colour
// with the same alpha of 255, so those pixels change colour but never alpha.
const QRgb inside = qRgba(40, 90, 160, 255);

// A 20 x 20 rendering like the background's: an opaque inside and a transparent outer ring.
QImage framed()
{
    // Format_ARGB32 keeps the stored values unpremultiplied, which is the format the last data row
    // converts away from to check that the comparison does not depend on the input format.
    QImage image(20, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Only rows and columns 1 to 18 are filled, so the ring at 0 and 19 stays fully transparent
    // and the inside holds 18 × 18 = 324 pixels.
    for (int y = 1; y < 19; ++y)
        for (int x = 1; x < 19; ++x)
            image.setPixel(x, y, inside);
    return image;
}

// The framed image with the first `count` inside pixels recoloured, alpha unchanged.
QImage recoloured(int count)
{
    QImage image = framed();
    // Pixel i goes to column 1 + i % 18 and row 1 + i / 18, filling the inside row by row; for
    // example i = 100 lands at (11, 6), and every count up to 324 stays off the transparent ring.
    for (int i = 0; i < count; ++i)
        image.setPixel(1 + i % 18, 1 + i / 18, qRgba(200, 30, 10, 255));
    return image;
}

// The image comes in by value, so the caller's copy, often the shared base, is left as it was when
// setPixel detaches this one.
QImage withPixel(QImage image, int x, int y, QRgb value)
{
    image.setPixel(x, y, value);
    return image;
}

} // namespace

class VerificationCompareTest : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void reportIsSortedAndIndented();
    void reportReplacesALongerFile();
    void reportFailure_data();
    void reportFailure();
};

// Each row gives two frames and what compareAnimationFrames must report for them: the changed
// pixel count, whether that count is enough to call the animation changing, whether alpha matches
// at every pixel, and whether the ring is transparent in both frames.
void VerificationCompareTest::compare_data()
{
    QTest::addColumn<QImage>("a");
    QTest::addColumn<QImage>("b");
    QTest::addColumn<int>("changed");
    QTest::addColumn<bool>("changesPixels");
    QTest::addColumn<bool>("alphaKept");
    QTest::addColumn<bool>("borderClear");

    const QImage base = framed();
    QTest::newRow("identical") << base << base << 0 << false << true << true;
    QTest::newRow("one changed pixel") << base << recoloured(1) << 1 << false << true << true;
    // 100 changed pixels is not enough and 101 is, so changesPixels needs strictly more than 100
    // changed pixels.
    QTest::newRow("exactly 100 changed") << base << recoloured(100) << 100 << false << true << true;
    QTest::newRow("101 changed") << base << recoloured(101) << 101 << true << true << true;
    QTest::newRow("every inside pixel changed") << base << recoloured(18 * 18) << 18 * 18 << true << true << true;
    // One border pixel with alpha 1 in only one frame counts as a changed pixel, breaks alphaKept
    // because its alpha differs, and is already enough to make borderClear false.
    QTest::newRow("border alpha 1 in A") << withPixel(base, 0, 7, qRgba(0, 0, 0, 1)) << base << 1 << false << false
                                         << false;
    QTest::newRow("border alpha 1 in B") << base << withPixel(base, 19, 7, qRgba(0, 0, 0, 1)) << 1 << false << false
                                         << false;
    // With the same alpha-1 pixel in both frames nothing differs, so the count is 0 and alpha is
    // kept, yet borderClear is still false: it looks at each frame's ring, not at the difference
    // between the frames.
    QTest::newRow("corner alpha 1 in both") << withPixel(base, 19, 19, qRgba(0, 0, 0, 1))
                                            << withPixel(base, 19, 19, qRgba(0, 0, 0, 1)) << 0 << false << true
                                            << false;
    QTest::newRow("top edge alpha 1 in both") << withPixel(base, 9, 0, qRgba(0, 0, 0, 1))
                                              << withPixel(base, 9, 0, qRgba(0, 0, 0, 1)) << 0 << false << true
                                              << false;
    // A colour change under alpha 0 still counts as one changed pixel, but it keeps alphaKept and
    // borderClear true, so those two look only at alpha.
    QTest::newRow("border colour under alpha 0") << base << withPixel(base, 0, 0, qRgba(255, 0, 0, 0)) << 1 << false
                                                 << true << true;
    QTest::newRow("alpha change inside") << base << withPixel(base, 9, 9, qRgba(40, 90, 160, 254)) << 1 << false
                                         << false << true;
    // The first 101 recoloured pixels end at (11, 6), so the alpha change at (18, 18) is a
    // separate pixel and the total is 101 + 1 = 102.
    QTest::newRow("alpha change inside and 101 recoloured")
        << base << withPixel(recoloured(101), 18, 18, qRgba(40, 90, 160, 0)) << 102 << true << false << true;
    // The opaque inside premultiplies to the same values and the transparent ring stays zero, so
    // the converted copy must give no difference at all.
    QTest::newRow("premultiplied input is compared as ARGB32")
        << base << base.convertToFormat(QImage::Format_ARGB32_Premultiplied) << 0 << false << true << true;
}

void VerificationCompareTest::compare()
{
    QFETCH(QImage, a);
    QFETCH(QImage, b);
    QFETCH(int, changed);
    QFETCH(bool, changesPixels);
    QFETCH(bool, alphaKept);
    QFETCH(bool, borderClear);

    const AnimationComparison result = compareAnimationFrames(a, b);
    QCOMPARE(result.changedPixels, changed);
    QCOMPARE(result.changesPixels(), changesPixels);
    QCOMPARE(result.alphaKept, alphaKept);
    QCOMPARE(result.borderClear, borderClear);

    // The comparison is symmetric in everything it reports.
    const AnimationComparison swapped = compareAnimationFrames(b, a);
    QCOMPARE(swapped.changedPixels, changed);
    QCOMPARE(swapped.alphaKept, alphaKept);
    QCOMPARE(swapped.borderClear, borderClear);
}

// The keys are inserted out of alphabetical order, so the expected bytes show that the written
// report lists them sorted, indents by four spaces and ends with a newline.
void VerificationCompareTest::reportIsSortedAndIndented()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QJsonObject results;
    results.insert(QStringLiteral("transparent"), true);
    results.insert(QStringLiteral("changedPixels"), 1234);
    results.insert(QStringLiteral("animationChangesPixels"), false);

    const QString path = dir.filePath(QStringLiteral("verification.json"));
    QVERIFY(writeJsonReport(path, results));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray expected = "{\n"
                                "    \"animationChangesPixels\": false,\n"
                                "    \"changedPixels\": 1234,\n"
                                "    \"transparent\": true\n"
                                "}\n";
    QCOMPARE(file.readAll(), expected);
}

// The old file is far longer than the new report, so any old bytes left past the new end would
// show up as trailing 'x' characters in the comparison.
void VerificationCompareTest::reportReplacesALongerFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("verification.json"));
    {
        // The inner scope closes this handle before writeJsonReport opens the same path.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        QVERIFY(old.write(QByteArray(100000, 'x')) == 100000);
    }
    QJsonObject results;
    results.insert(QStringLiteral("passed"), true);
    QVERIFY(writeJsonReport(path, results));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{\n    \"passed\": true\n}\n"));
}

// Each row makes the write fail in a different way and names the errno whose qt_error_string text
// the returned reason must equal.
void VerificationCompareTest::reportFailure_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("systemError"); // what the reason must say, in the locale's words
    QTest::newRow("a folder in the way") << QStringLiteral("folder") << EISDIR;
    // /dev/full can be opened for writing but rejects the bytes with ENOSPC, so this row fails at
    // write time rather than at open.
    QTest::newRow("a link to a full device") << QStringLiteral("full") << ENOSPC;
    QTest::newRow("a missing parent folder") << QStringLiteral("missing") << ENOENT;
}

void VerificationCompareTest::reportFailure()
{
    QFETCH(QString, kind);
    QFETCH(int, systemError);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("verification.json"));
    // A directory already sits at the report path, so opening it as a file fails with EISDIR.
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("verification.json")));
    } else if (kind == QLatin1String("full")) {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("this system has no /dev/full");
        // The report path becomes a symbolic link to /dev/full; systems without that device skip
        // this row.
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), path));
    } else {
        // The parent folder "missing" is never created, so the path cannot be opened and the error
        // is ENOENT.
        path = dir.filePath(QStringLiteral("missing/verification.json"));
    }

    QJsonObject results;
    results.insert(QStringLiteral("passed"), true);
    QString reason;
    // With a reason pointer given, a failed write returns false and fills the reason with the
    // system's error text.
    QVERIFY(!writeJsonReport(path, results, &reason));
    QCOMPARE(reason, qt_error_string(systemError));
}

QTEST_MAIN(VerificationCompareTest)
#include "test_verification_compare.moc"
