// The executable's Windows resources: the resource script is compiled with the MinGW
// resource compiler into a .res file, whose records are read back and checked (the icon
// group and its images, the manifest and the version block).

#include "iconfile.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

#include <cstdlib>

namespace {

// Standard Windows resource type numbers, and the US English language id that every record must
// carry.
constexpr int RtIcon = 3;
constexpr int RtVersion = 16;
constexpr int RtGroupIcon = 14;
constexpr int RtManifest = 24;
constexpr int UsEnglish = 1033;

// A type or name of a resource: a number or a string.
struct ResId
{
    // -1 marks a string id; a numeric id keeps `text` empty. operator== compares both fields, so a
    // number never equals a string.
    int number = -1;
    QString text;
    bool operator==(const ResId &o) const { return number == o.number && text == o.text; }
};

struct ResRecord
{
    ResId type;
    ResId name;
    int language = 0;
    QByteArray data;
};

// Little-endian reads at a byte offset; callers check the range first.
quint16 word(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 dword(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// An id is either 0xFFFF followed by a 16-bit number (4 bytes), or a UTF-16 string ending in a 0
// unit. `at` is advanced past whichever form is found; false means the id would run past `end`.
bool readId(const QByteArray &b, int &at, int end, ResId &id)
{
    if (at + 2 > end)
        return false;
    if (word(b, at) == 0xFFFF) {
        if (at + 4 > end)
            return false;
        id.number = word(b, at + 2);
        at += 4;
        return true;
    }
    // String form: one UTF-16 unit per step until the 0 terminator.
    while (at + 2 <= end) {
        const quint16 c = word(b, at);
        at += 2;
        if (c == 0)
            return true;
        id.text += QChar(c);
    }
    // No terminator was found before `end`.
    return false;
}

// A .res file is a sequence of RESOURCEHEADER records, each followed by its data, both
// aligned to four bytes; the first record is an empty marker.
bool readRes(const QByteArray &b, QVector<ResRecord> &records)
{
    int at = 0;
    while (at + 8 <= b.size()) {
        const quint32 dataSize = dword(b, at);
        const quint32 headerSize = dword(b, at + 4);
        // The widened sum keeps a huge data size from wrapping around; a header shorter than 16
        // bytes cannot hold its size fields and two ids.
        if (headerSize < 16 || quint64(at) + headerSize + dataSize > quint64(b.size()))
            return false;
        const int headerEnd = at + int(headerSize);
        int p = at + 8;
        ResRecord record;
        if (!readId(b, p, headerEnd, record.type) || !readId(b, p, headerEnd, record.name))
            return false;
        // Rounds up to a multiple of four, for example 22 to 24.
        p = (p + 3) & ~3;
        // Sixteen bytes must follow the ids; the language word sits 6 bytes into them.
        if (p + 16 > headerEnd)
            return false;
        record.language = word(b, p + 6);
        record.data = b.mid(headerEnd, int(dataSize));
        // Drops the empty marker record (type 0, name 0, no data).
        if (!(record.type.number == 0 && record.name.number == 0 && dataSize == 0))
            records.push_back(record);
        // The next header starts at the next multiple of four after the data: headerEnd 40 with 5
        // data bytes gives 48.
        at = (headerEnd + int(dataSize) + 3) & ~3;
    }
    // True only when the records used up the whole file; 1 to 7 trailing bytes leave `at` short
    // and fail.
    return at >= b.size();
}

ResId number(int n) { return ResId{n, QString()}; }
ResId text(const QString &s) { return ResId{-1, s}; }

// One node of a version resource: key, value and children.
struct VersionNode
{
    QString key;
    QByteArray value;      // binary value, or the UTF-16 text with its terminator removed
    bool isText = false;
    QVector<VersionNode> children;

    // Decodes the value as UTF-16 and chops any trailing NULs; an odd last byte is ignored.
    QString textValue() const
    {
        QString s = QString::fromUtf16(reinterpret_cast<const char16_t *>(value.constData()), value.size() / 2);
        while (s.endsWith(QChar(0)))
            s.chop(1);
        return s;
    }
    // Returns the first child with that key, or nullptr; the pointer is valid while the node is
    // unchanged.
    const VersionNode *child(const QString &name) const
    {
        for (const VersionNode &c : children)
            if (c.key == name)
                return &c;
        return nullptr;
    }
};

// A node is: length, value length, type, a 0-terminated UTF-16 key, padding, the value, padding,
// then child nodes up to `length`. On success `next` is the aligned offset after the node.
bool readVersionNode(const QByteArray &b, int at, VersionNode &node, int &next)
{
    if (at + 6 > b.size())
        return false;
    const int length = word(b, at);
    const int valueLength = word(b, at + 2);
    // Type 1 is text, whose value length counts 16-bit units rather than bytes.
    node.isText = word(b, at + 4) == 1;
    const int end = at + length;
    if (length < 6 || end > b.size())
        return false;
    int p = at + 6;
    while (p + 2 <= end && word(b, p) != 0) {
        node.key += QChar(word(b, p));
        p += 2;
    }
    // Skips the key's terminator, then aligns: for "VS_VERSION_INFO" at offset 0, the key ends at
    // 36, the terminator at 38, and the value starts at 40.
    p = ((p + 2) + 3) & ~3;
    const int valueBytes = node.isText ? valueLength * 2 : valueLength;
    if (p + valueBytes > end)
        return false;
    node.value = b.mid(p, valueBytes);
    p = (p + valueBytes + 3) & ~3;
    // Whatever remains before `end` must parse as children; fewer than 6 bytes cannot form a
    // header and are left unread.
    while (p + 6 <= end) {
        VersionNode child;
        int after = 0;
        if (!readVersionNode(b, p, child, after))
            return false;
        node.children.push_back(child);
        p = after;
    }
    next = (end + 3) & ~3;
    return true;
}

} // namespace

class TestWindowsResources : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void onlyTheExpectedResources();
    void iconGroup();
    void iconImages_data();
    void iconImages();
    void manifest();
    void versionBlock();

private:
    const ResRecord *find(int type, const ResId &name) const;

    // Filled once in initTestCase and only read by the slots.
    QVector<ResRecord> records;
};

// Returns the first record of that numeric type and that name, or nullptr.
const ResRecord *TestWindowsResources::find(int type, const ResId &name) const
{
    for (const ResRecord &r : records)
        if (r.type == number(type) && r.name == name)
            return &r;
    return nullptr;
}

void TestWindowsResources::initTestCase()
{
    const QString windres = QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
    // Without windres the whole test case is skipped instead of failing.
    if (windres.isEmpty())
        QSKIP("x86_64-w64-mingw32-windres is not installed (Debian package binutils-mingw-w64-x86-64)");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString res = dir.filePath(QStringLiteral("corvane_ferrow_preview.res"));
    QStringList arguments;
    // Without the MinGW compiler, the host's C preprocessor reads the script.
    if (QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-gcc")).isEmpty())
        arguments << QStringLiteral("--preprocessor=cpp") << QStringLiteral("--preprocessor-arg=-DRC_INVOKED");
    // -O res writes the raw .res format that readRes parses.
    arguments << QStringLiteral("-O") << QStringLiteral("res")
              << QStringLiteral(CORVANE_SOURCE_DIR "/resources/corvane_ferrow_preview.rc") << res;
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(windres, arguments);
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             process.readAllStandardError().constData());

    QFile file(res);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // readRes fails on any malformed record, so records are never checked half-read.
    QVERIFY(readRes(file.readAll(), records));
}

// Seven icon images, one icon group, one manifest and one version block, all US English.
void TestWindowsResources::onlyTheExpectedResources()
{
    // Counts by numeric type; a record with a string type falls under -1 and makes the map
    // comparison fail.
    QMap<int, int> counts;
    for (const ResRecord &r : records) {
        QCOMPARE(r.language, UsEnglish);
        ++counts[r.type.number];
    }
    const QMap<int, int> expected{{RtIcon, 7}, {RtGroupIcon, 1}, {RtVersion, 1}, {RtManifest, 1}};
    QCOMPARE(counts, expected);
}

void TestWindowsResources::iconGroup()
{
    const ResRecord *group = find(RtGroupIcon, text(QStringLiteral("IDI_ICON1")));
    QVERIFY(group);
    const QByteArray &b = group->data;
    QVERIFY(b.size() >= 6);
    // The group header holds a 0, type 1 (icon) and 7 entries; each entry here is 14 bytes, ending
    // in a 16-bit image id at offset 12 and preceded by the byte size at offset 8.
    QCOMPARE(int(word(b, 0)), 0);
    QCOMPARE(int(word(b, 2)), 1);
    QCOMPARE(int(word(b, 4)), 7);
    QCOMPARE(b.size(), 6 + 7 * 14);
    const int sides[] = {16, 24, 32, 48, 64, 128, 256};
    for (int i = 0; i < 7; ++i) {
        const int e = 6 + 14 * i;
        QCOMPARE(int(uchar(b[e])), sides[i] % 256);       // 256 is recorded as 0
        QCOMPARE(int(uchar(b[e + 1])), sides[i] % 256);
        QCOMPARE(int(word(b, e + 4)), 1);                  // planes
        QCOMPARE(int(word(b, e + 6)), 32);                 // bits per pixel
        // The id must name an icon record whose size matches the size in the group entry.
        const ResRecord *image = find(RtIcon, number(word(b, e + 12)));
        QVERIFY(image);
        QCOMPARE(quint32(image->data.size()), dword(b, e + 8));
    }
}

void TestWindowsResources::iconImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("side");
    const int sides[] = {16, 24, 32, 48, 64, 128, 256};
    for (int i = 0; i < 7; ++i)
        QTest::addRow("%d px", sides[i]) << i << sides[i];
}

// Each image is a PNG of its size showing the window icon's picture; the largest is
// icon.png itself.
void TestWindowsResources::iconImages()
{
    QFETCH(int, index);
    QFETCH(int, side);
    const ResRecord *group = find(RtGroupIcon, text(QStringLiteral("IDI_ICON1")));
    QVERIFY(group && group->data.size() == 6 + 7 * 14);
    // Finds the image through the group entry's id at offset 12, as iconGroup does.
    const ResRecord *image = find(RtIcon, number(word(group->data, 6 + 14 * index + 12)));
    QVERIFY(image);
    QVERIFY(image->data.startsWith("\x89PNG\r\n\x1a\n"));
    const QImage decoded = QImage::fromData(image->data, "PNG").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(decoded.size(), QSize(side, side));
    QVERIFY(decoded.hasAlphaChannel());
    // The top-left corner must be transparent, as in the window icon.
    QCOMPARE(qAlpha(decoded.pixel(0, 0)), 0);

    QFile iconPng(QStringLiteral(CORVANE_SOURCE_DIR "/resources/images/icon.png"));
    QVERIFY(iconPng.open(QIODevice::ReadOnly));
    const QByteArray iconBytes = iconPng.readAll();
    // The 256-pixel image must be icon.png byte for byte, so the pixel comparison below applies
    // only to the smaller sizes.
    if (side == 256) {
        QVERIFY(image->data == iconBytes);
        return;
    }
    const QImage reference = QImage::fromData(iconBytes, "PNG")
                                 .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
    double difference = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const QRgb a = decoded.pixel(x, y), b = reference.pixel(x, y);
            // Only the alpha and green channels are compared.
            difference += std::abs(qAlpha(a) - qAlpha(b)) + std::abs(qGreen(a) - qGreen(b));
        }
    // Mean difference per compared channel value, which must stay below 24 out of 255.
    difference /= double(side) * side * 2;
    QVERIFY2(difference < 24, qPrintable(QString::number(difference)));
}

void TestWindowsResources::manifest()
{
    const ResRecord *record = find(RtManifest, number(1));
    QVERIFY(record);
    QXmlStreamReader xml(record->data);
    QMap<QString, QString> level;
    QMap<QString, QString> dependency;
    while (!xml.atEnd()) {
        // Only start elements matter; everything else is skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QMap<QString, QString> *target = nullptr;
        if (xml.name() == QLatin1String("requestedExecutionLevel"))
            target = &level;
        else if (xml.name() == QLatin1String("assemblyIdentity"))
            target = &dependency;
        if (!target)
            continue;
        // Each of the two elements may appear only once; its attributes become a key-value map.
        QVERIFY2(target->isEmpty(), "element appears twice");
        for (const QXmlStreamAttribute &a : xml.attributes())
            target->insert(a.name().toString(), a.value().toString());
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    const QMap<QString, QString> expectedLevel{{QStringLiteral("level"), QStringLiteral("asInvoker")},
                                               {QStringLiteral("uiAccess"), QStringLiteral("false")}};
    QCOMPARE(level, expectedLevel);
    const QMap<QString, QString> expectedDependency{
        {QStringLiteral("type"), QStringLiteral("win32")},
        {QStringLiteral("name"), QStringLiteral("Microsoft.Windows.Common-Controls")},
        {QStringLiteral("version"), QStringLiteral("6.0.0.0")},
        {QStringLiteral("processorArchitecture"), QStringLiteral("*")},
        {QStringLiteral("publicKeyToken"), QStringLiteral("6595b64144ccf1df")},
        {QStringLiteral("language"), QStringLiteral("*")}};
    QCOMPARE(dependency, expectedDependency);
}

void TestWindowsResources::versionBlock()
{
    const ResRecord *record = find(RtVersion, number(1));
    QVERIFY(record);
    VersionNode root;
    int next = 0;
    // The root node starts at offset 0 of the record.
    QVERIFY(readVersionNode(record->data, 0, root, next));
    QCOMPARE(root.key, QStringLiteral("VS_VERSION_INFO"));

    // VS_FIXEDFILEINFO.
    const QByteArray &f = root.value;
    // The fixed block is 52 bytes: a signature, four version dwords at 8..20, the OS word at 32
    // and the file type at 36.
    QCOMPARE(f.size(), 52);
    QCOMPARE(dword(f, 0), 0xFEEF04BDu);
    for (int at : {8, 12, 16, 20})
        QCOMPARE(dword(f, at), 0u);         // file and product version 0.0.0.0
    QCOMPARE(dword(f, 32), 0x00000004u);    // VOS__WINDOWS32
    QCOMPARE(dword(f, 36), 0x00000001u);    // VFT_APP

    const VersionNode *strings = root.child(QStringLiteral("StringFileInfo"));
    QVERIFY(strings);
    // Exactly one string table, keyed by language and code page in hex.
    QCOMPARE(strings->children.size(), 1);
    const VersionNode &table = strings->children.first();
    QCOMPARE(table.key, QStringLiteral("040904B0"));
    QMap<QString, QString> values;
    for (const VersionNode &value : table.children) {
        QVERIFY(value.isText);
        // A key that appears twice fails the test.
        QVERIFY2(!values.contains(value.key), qPrintable(value.key));
        values.insert(value.key, value.textValue());
    }
    // Empty entries compare equal to an empty QString.
    const QMap<QString, QString> expected{
        {QStringLiteral("CompanyName"), QString()},
        {QStringLiteral("FileDescription"), QString()},
        {QStringLiteral("FileVersion"), QStringLiteral("0.0.0.0")},
        {QStringLiteral("InternalName"), QString()},
        {QStringLiteral("LegalCopyright"), QString()},
        {QStringLiteral("LegalTrademarks"), QString()},
        {QStringLiteral("OriginalFilename"), QStringLiteral("corvane_ferrow_preview.exe")},
        {QStringLiteral("ProductName"), QStringLiteral("corvane_ferrow_preview")},
        {QStringLiteral("ProductVersion"), QStringLiteral("0.0.0.0")},
        {QStringLiteral("Comments"), QString()}};
    QCOMPARE(values, expected);

    const VersionNode *vars = root.child(QStringLiteral("VarFileInfo"));
    QVERIFY(vars);
    const VersionNode *translation = vars->child(QStringLiteral("Translation"));
    QVERIFY(translation);
    // Four bytes: language 0x0409 and code page 1200 (0x04B0), matching the table key 040904B0.
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(int(word(translation->value, 0)), 0x0409);
    QCOMPARE(int(word(translation->value, 2)), 1200);
}

QTEST_MAIN(TestWindowsResources)
#include "test_windows_resources.moc"
