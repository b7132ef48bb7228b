// The reporter's text checks: the mojibake test and the per-text rendering check.

#include "launcherrun.h"
#include "tessarypreviewreview.h"

#include <QFont>
#include <QFontDatabase>
#include <QJsonArray>
#include <QRawFont>
#include <QSet>
#include <QtTest>

// Tests the two static text checks of TessaryPreviewReview. looksLikeMojibake flags strings that
// look like UTF-8 bytes read as single-byte characters. checkRenderedText appends problem lines
// for one widget's text to a JSON array and adds the font families used to draw it to a set. The
// mojibake rows name each rule by number and try both sides of its edges. Every rendering test
// uses DejaVu Sans at 12 points, chosen in initTestCase after confirming that no installed font
// draws the two characters the missing-glyph rows rely on.
class TestReviewText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void looksLikeMojibake_data();
    void looksLikeMojibake();

    void replacementCharacterGivesTwoLines();
    void mojibakeLineIsCut_data();
    void mojibakeLineIsCut();
    void missingGlyphOneLinePerRun_data();
    void missingGlyphOneLinePerRun();
    void whiteSpaceOnlyGivesNothing_data();
    void whiteSpaceOnlyGivesNothing();
    void familiesAreInserted();

private:
    // Keeps only the lines ending in ": missing glyph", in their original order.
    static QStringList missingGlyphLines(const QJsonArray &problems);
    // Set once in initTestCase and shared by every rendering test.
    QFont font;
};

// Builds a string from UTF-16 code units one by one, so each row spells out its characters as code
// points.
static QString text16(std::initializer_list<ushort> units)
{
    QString text;
    for (ushort unit : units)
        text.append(QChar(unit));
    return text;
}

void TestReviewText::initTestCase()
{
    // Makes DejaVu Sans, which is installed with the program, available to the tests.
    registerLauncherFonts();
    font = QFont(QStringLiteral("DejaVu Sans"), 12);

    // The missing-glyph cases need characters that no installed font can draw: a private-use
    // character and an unassigned one from the Hebrew block (right-to-left by default).
    const QStringList families = QFontDatabase().families();
    QVERIFY(!families.isEmpty());
    // Every family is checked because checkRenderedText may draw with a fallback font. Any font
    // able to draw either character would make the missing-glyph counts wrong.
    for (const QString &family : families) {
        const QRawFont raw = QRawFont::fromFont(QFont(family));
        QVERIFY2(!raw.supportsCharacter(0xE000u), qPrintable(family + " draws U+E000"));
        QVERIFY2(!raw.supportsCharacter(0x05F5u), qPrintable(family + " draws U+05F5"));
    }
    // ... and Hebrew letters that the chosen font does draw.
    QVERIFY(QRawFont::fromFont(font).supportsCharacter(0x05D0u));
}

void TestReviewText::looksLikeMojibake_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("mojibake");

    // An empty string has nothing to match and is not mojibake.
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("ascii") << QStringLiteral("Auto Train") << false;

    // 1: the replacement character, anywhere
    QTest::newRow("1 replacement") << text16({'a', 0xFFFD, 'b'}) << true;
    QTest::newRow("1 replacement alone") << text16({0xFFFD}) << true;

    // 2: C1 controls
    QTest::newRow("2 U+0080") << text16({'x', 0x0080}) << true;
    QTest::newRow("2 U+009F") << text16({0x009F, 'x'}) << true;
    // These rows fix the C1 range at exactly U+0080..U+009F: DEL below it and the no-break space
    // above it are clean.
    QTest::newRow("2 U+007F below") << text16({'x', 0x007F}) << false;
    QTest::newRow("2 U+00A0 above") << text16({'x', 0x00A0}) << false;

    // 3, 4: Ä and Æ wherever they stand
    QTest::newRow("3 U+00C4 alone") << text16({0x00C4}) << true;
    QTest::newRow("3 U+00C4 inside") << text16({'a', 0x00C4, 'b'}) << true;
    QTest::newRow("4 U+00C6 at end") << text16({'a', 0x00C6}) << true;
    // Å, which lies between the two, is clean, so rules 3 and 4 are single characters, not a
    // range.
    QTest::newRow("3/4 U+00C5 between") << text16({'a', 0x00C5}) << false;

    // 5: á followed by º or »
    QTest::newRow("5 U+00E1 U+00BA") << text16({0x00E1, 0x00BA}) << true;
    QTest::newRow("5 U+00E1 U+00BB") << text16({'x', 0x00E1, 0x00BB, 'y'}) << true;
    // Only º and » count after á. The neighbouring ¼ and ¹ do not, and neither does á at the end
    // or inside a word.
    QTest::newRow("5 U+00E1 U+00BC") << text16({0x00E1, 0x00BC}) << false;
    QTest::newRow("5 U+00E1 U+00B9") << text16({0x00E1, 0x00B9}) << false;
    QTest::newRow("5 U+00E1 at end") << text16({'x', 0x00E1}) << false;
    QTest::newRow("5 U+00E1 letter") << QStringLiteral("Đáng") << false;

    // 6: Â followed by U+00A0..U+00BF
    QTest::newRow("6 U+00C2 space") << text16({'A', 0x00C2, ' ', 'B'}) << false;
    QTest::newRow("6 U+00C2 middle dot") << text16({0x00C2, 0x00B7}) << true;
    QTest::newRow("6 U+00C2 U+00A0") << text16({0x00C2, 0x00A0}) << true;
    QTest::newRow("6 U+00C2 U+00BF") << text16({0x00C2, 0x00BF}) << true;
    QTest::newRow("6 U+00C2 U+00C0") << text16({0x00C2, 0x00C0}) << false;
    QTest::newRow("6 U+00C2 at end") << text16({'x', 0x00C2}) << false;

    // 7: â followed by the euro sign
    QTest::newRow("7 U+00E2 U+20AC") << text16({0x00E2, 0x20AC, 'x'}) << true;
    // The dong sign, just below the euro sign, does not count.
    QTest::newRow("7 U+00E2 U+20AB") << text16({0x00E2, 0x20AB}) << false;
    QTest::newRow("7 U+00E2 letter") << QStringLiteral("cân") << false;
    QTest::newRow("7 U+20AC alone") << text16({0x20AC}) << false;

    // 8: Ã followed by a character of one of four ranges, both ends of each
    QTest::newRow("8 U+00C3 U+007F") << text16({0x00C3, 0x007F}) << false;
    QTest::newRow("8 U+00C3 U+0080") << text16({0x00C3, 0x0080}) << true;
    QTest::newRow("8 U+00C3 U+00A0") << text16({0x00C3, 0x00A0}) << true;
    QTest::newRow("8 U+00C3 U+00BF") << text16({0x00C3, 0x00BF}) << true;
    QTest::newRow("8 U+00C3 U+00C0") << text16({0x00C3, 0x00C0}) << false;
    QTest::newRow("8 U+00C3 U+00DF") << text16({0x00C3, 0x00DF}) << false;
    QTest::newRow("8 U+00C3 U+00E0") << text16({0x00C3, 0x00E0}) << true;
    QTest::newRow("8 U+00C3 U+00FF") << text16({0x00C3, 0x00FF}) << true;
    QTest::newRow("8 U+00C3 U+0100") << text16({0x00C3, 0x0100}) << false;
    QTest::newRow("8 U+00C3 U+0151") << text16({0x00C3, 0x0151}) << false;
    QTest::newRow("8 U+00C3 U+0152") << text16({0x00C3, 0x0152}) << true;
    QTest::newRow("8 U+00C3 U+0192") << text16({0x00C3, 0x0192}) << true;
    QTest::newRow("8 U+00C3 U+0193") << text16({0x00C3, 0x0193}) << false;
    QTest::newRow("8 U+00C3 U+2017") << text16({0x00C3, 0x2017}) << false;
    QTest::newRow("8 U+00C3 U+2018") << text16({0x00C3, 0x2018}) << true;
    QTest::newRow("8 U+00C3 U+203A") << text16({0x00C3, 0x203A}) << true;
    QTest::newRow("8 U+00C3 U+203B") << text16({0x00C3, 0x203B}) << false;
    QTest::newRow("8 U+00C3 at end") << text16({'x', 0x00C3}) << false;
    QTest::newRow("8 U+00C3 space") << text16({0x00C3, ' '}) << false;

    // 9: the byte-order mark read as Latin-1 needs all three characters
    QTest::newRow("9 BOM") << text16({0x00EF, 0x00BB, 0x00BF}) << true;
    QTest::newRow("9 BOM inside") << text16({'a', 0x00EF, 0x00BB, 0x00BF, 'b'}) << true;
    QTest::newRow("9 two at end") << text16({'a', 0x00EF, 0x00BB}) << false;
    QTest::newRow("9 wrong third") << text16({0x00EF, 0x00BB, 0x00BE}) << false;
    QTest::newRow("9 U+00BB U+00BF") << text16({0x00BB, 0x00BF}) << false;

    // UTF-8 read byte by byte as Latin-1
    QTest::newRow("latin-1 of utf-8 Đang") << QString::fromLatin1(QStringLiteral("Đang cập nhật").toUtf8()) << true;
    QTest::newRow("latin-1 of utf-8 Sẵn") << QString::fromLatin1(QStringLiteral("Sẵn sàng").toUtf8()) << true;
    // The middle dot U+00B7 is C2 B7 in UTF-8, so it reads as Â followed by ·, which is rule 6.
    QTest::newRow("latin-1 of utf-8 ·") << QString::fromLatin1(QStringLiteral("a · b").toUtf8()) << true;

    // the program's own texts are clean
    const QStringList ownTexts = {
        QStringLiteral("Bắt Đầu"),
        QStringLiteral("Chạy Lại"),
        QStringLiteral("Dừng Lại"),
        QStringLiteral("CỬA SỔ GAME LỚN"),
        QStringLiteral("CỬA SỔ GAME NHỎ"),
        QStringLiteral("Cấu Hình"),
        QStringLiteral("TIN TỨC"),
        QStringLiteral("Đang cập nhật tài nguyên · 68%"),
        QStringLiteral("Đã dừng cập nhật"),
        QStringLiteral("data/world.pak · 8.6 MB/s · PREVIEW"),
        QStringLiteral("PREVIEW · Kéo nền để di chuyển cửa sổ"),
        QStringLiteral("Sẵn sàng vào game · PREVIEW"),
        QStringLiteral("Auto PK đã sẵn sàng · PREVIEW"),
        QStringLiteral("Auto Train đã sẵn sàng · PREVIEW"),
        QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game"),
        QStringLiteral("PREVIEW · Hiệu ứng động 25 FPS"),
        QStringLiteral("Corvane Quorvale · Ferrow · Preview"),
    };
    // Every launcher text must come out clean. The row name carries the text, so a failing row
    // points straight at it.
    for (const QString &text : ownTexts)
        QTest::newRow(qPrintable(QStringLiteral("own: ") + text)) << text << false;
}

void TestReviewText::looksLikeMojibake()
{
    QFETCH(QString, text);
    QFETCH(bool, mojibake);
    // looksLikeMojibake is static, so no reporter or window is built.
    QCOMPARE(TessaryPreviewReview::looksLikeMojibake(text), mojibake);
}

QStringList TestReviewText::missingGlyphLines(const QJsonArray &problems)
{
    QStringList lines;
    for (const QJsonValue &value : problems) {
        if (value.toString().endsWith(QStringLiteral(": missing glyph")))
            lines << value.toString();
    }
    return lines;
}

void TestReviewText::replacementCharacterGivesTwoLines()
{
    const QString text = text16({'a', 'b', 0xFFFD, 'c', 'd'});
    QJsonArray problems;
    QSet<QString> families;
    // The widget name prefixes every problem line, and the families set is filled even when
    // problems are found.
    TessaryPreviewReview::checkRenderedText(text, font, QStringLiteral("lblUpdateMsg1"), problems, families);

    // U+FFFD yields two lines in this order: its own, then the rule-1 mojibake line with the full
    // text in parentheses.
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).toString(), QStringLiteral("lblUpdateMsg1: replacement character"));
    QCOMPARE(problems.at(1).toString(), QStringLiteral("lblUpdateMsg1: mojibake encoding (") + text + ")");
    QVERIFY(!families.isEmpty());

    // an unnamed widget gives lines that start with the colon
    problems = QJsonArray();
    // The same families set is reused; only the problem lines are checked this time.
    TessaryPreviewReview::checkRenderedText(text, font, QString(), problems, families);
    QCOMPARE(problems.size(), 2);
    QCOMPARE(problems.at(0).toString(), QStringLiteral(": replacement character"));
}

void TestReviewText::mojibakeLineIsCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    // Ä alone is mojibake under rule 3, so every row yields exactly one line.
    const QString mark = text16({0x00C4});
    const QString sixty = mark + QString(59, QLatin1Char('x'));
    QTest::newRow("short") << mark + QStringLiteral(" ngắn") << mark + QStringLiteral(" ngắn");
    // The text in the line is cut to its first 60 characters: rows of 59 and 60 pass whole, and a
    // row of 61 loses its last character.
    QTest::newRow("59") << sixty.left(59) << sixty.left(59);
    QTest::newRow("60") << sixty << sixty;
    QTest::newRow("61") << sixty + QLatin1Char('y') << sixty;
    // The cut keeps the first 60 characters even when the flagged character lies beyond them, so
    // the line shows only "a"s here.
    QTest::newRow("200, mark late") << QString(150, QLatin1Char('a')) + mark + QString(49, QLatin1Char('b'))
                                    << QString(60, QLatin1Char('a'));
    // Spaces around the text are kept in the line, not trimmed.
    QTest::newRow("leading space kept") << QStringLiteral("  ") + mark + QStringLiteral("  ")
                                        << QStringLiteral("  ") + mark + QStringLiteral("  ");
}

void TestReviewText::mojibakeLineIsCut()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QJsonArray problems;
    QSet<QString> families;
    TessaryPreviewReview::checkRenderedText(text, font, QStringLiteral("btnExit"), problems, families);
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.at(0).toString(), QStringLiteral("btnExit: mojibake encoding (") + shown + ")");
}

void TestReviewText::missingGlyphOneLinePerRun_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    QTest::newRow("drawable") << QStringLiteral("Cấu Hình") << 0;
    // U+E000 and U+05F5 are drawn by no installed font, as initTestCase checks, so each glyph run
    // holding one reports it.
    QTest::newRow("private use alone") << text16({0xE000}) << 1;
    // Several missing characters in one run give a single line, not one per character.
    QTest::newRow("two missing, one run") << text16({'A', 'b', 0xE000, 0xE000, ' ', 'c'}) << 1;
    // left-to-right and right-to-left text lie in separate glyph runs of the same font
    QTest::newRow("two runs") << text16({'A', 'b', 0xE000, ' ', 0x05D0, 0x05D1, 0x05F5, 0x05D2}) << 2;
    // The left-to-right run here draws fully, so only the right-to-left run adds a line.
    QTest::newRow("missing only in rtl") << text16({'A', 'b', ' ', 0x05D0, 0x05F5, 0x05D1}) << 1;
}

void TestReviewText::missingGlyphOneLinePerRun()
{
    QFETCH(QString, text);
    QFETCH(int, lines);
    QJsonArray problems;
    QSet<QString> families;
    TessaryPreviewReview::checkRenderedText(text, font, QStringLiteral("webView"), problems, families);

    // nothing else is wrong with these texts: every line is a missing-glyph line
    QCOMPARE(problems.size(), lines);
    QStringList expected;
    for (int i = 0; i < lines; ++i)
        expected << QStringLiteral("webView: missing glyph");
    // Compared as lists so duplicates count: two runs must give two identical lines.
    QCOMPARE(missingGlyphLines(problems), expected);
    // The family used for shaping is recorded even when glyphs are missing, and also when nothing
    // is.
    QVERIFY(!families.isEmpty());
}

void TestReviewText::whiteSpaceOnlyGivesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << QStringLiteral("   ");
    QTest::newRow("tabs and breaks") << QStringLiteral(" \t\n\r ");
    // U+00A0 counts as white space here, so a no-break space alone is not checked either.
    QTest::newRow("no-break space") << text16({0x00A0, ' '});
}

void TestReviewText::whiteSpaceOnlyGivesNothing()
{
    QFETCH(QString, text);
    QJsonArray problems;
    // A family put in beforehand must survive unchanged: blank text neither clears the set nor
    // adds to it.
    QSet<QString> families{QStringLiteral("Earlier Family")};
    TessaryPreviewReview::checkRenderedText(text, font, QStringLiteral("lblUpdateMsg2"), problems, families);
    QVERIFY(problems.isEmpty());
    QCOMPARE(families, QSet<QString>{QStringLiteral("Earlier Family")});
}

void TestReviewText::familiesAreInserted()
{
    // The family the font actually resolves to, which is the one checkRenderedText is expected to
    // add.
    const QString ownFamily = QRawFont::fromFont(font).familyName();
    QVERIFY(!ownFamily.isEmpty());

    QSet<QString> families{QStringLiteral("Earlier Family")};
    QJsonArray problems;
    TessaryPreviewReview::checkRenderedText(QStringLiteral("Auto PK"), font, QStringLiteral("btnOpenAutoPK"),
                                            problems, families);
    QVERIFY(problems.isEmpty());
    // Families are added to what the set already holds; nothing is removed.
    QCOMPARE(families, (QSet<QString>{QStringLiteral("Earlier Family"), ownFamily}));

    // the same family again adds nothing
    TessaryPreviewReview::checkRenderedText(QStringLiteral("Auto Train"), font, QStringLiteral("btnBatAuto"),
                                            problems, families);
    // The set keeps one entry per family, so the same family from a second text leaves the size at
    // 2.
    QCOMPARE(families.size(), 2);

    // characters the font lacks are drawn by a fallback font, whose family is listed too:
    // Georgian letters, which Liberation Sans lacks and DejaVu (installed with the program) has
    const QFont latinOnly(QStringLiteral("Liberation Sans"), 12);
    const QRawFont latinRaw = QRawFont::fromFont(latinOnly);
    // Fails if Liberation Sans is not installed, since QRawFont would then resolve to some other
    // family.
    QCOMPARE(latinRaw.familyName(), QStringLiteral("Liberation Sans"));
    QVERIFY(!latinRaw.supportsCharacter(0x10D0u));
    QSet<QString> withFallback;
    TessaryPreviewReview::checkRenderedText(text16({'A', ' ', 0x10D0, 0x10D1}), latinOnly, QStringLiteral("x"),
                                            problems, withFallback);
    QVERIFY(problems.isEmpty());
    // Two families: Liberation Sans for "A" and the space, and one fallback for the Georgian
    // letters. problems stays empty because the fallback draws them.
    QCOMPARE(withFallback.size(), 2);
    QVERIFY(withFallback.remove(QStringLiteral("Liberation Sans")));
    // After Liberation Sans is removed, the one remaining entry is the fallback, and it must
    // really draw U+10D0.
    const QString fallback = *withFallback.cbegin();
    QVERIFY2(QRawFont::fromFont(QFont(fallback)).supportsCharacter(0x10D0u), qPrintable(fallback));
}

QTEST_MAIN(TestReviewText)
#include "test_review_text.moc"
