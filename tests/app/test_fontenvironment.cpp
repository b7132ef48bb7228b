// The tests' font environment: every test sees the same fonts, on a fresh machine as on a
// desktop with many more, and the names the form asks for resolve as on a fresh Debian.

#include "launcherrun.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

class TestFontEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheSetUpsFontsAndTheLaunchersOwn();
    void familiesResolve_data();
    void familiesResolve();

private:
    static void verifyFonts(QStringList expected);
};

// Fails unless the font database holds exactly the expected families, each given as one line
// "Family: Style, Style" with its styles sorted.
void TestFontEnvironment::verifyFonts(QStringList expected)
{
    QFontDatabase database;
    QStringList seen;
    for (const QString &family : database.families()) {
        QStringList styles = database.styles(family);
        styles.sort();
        seen << family + QStringLiteral(": ") + styles.join(QStringLiteral(", "));
    }
    seen.sort();
    expected.sort();
    QVERIFY2(seen == expected, qPrintable(QStringLiteral("fonts seen: ") + seen.join(QStringLiteral("; "))));
}

void TestFontEnvironment::onlyTheSetUpsFontsAndTheLaunchersOwn()
{
    // fonts-dejavu-core and fonts-liberation2, nothing of fonts-dejavu-extra or of the desktop
    QStringList expected{
        QStringLiteral("DejaVu Sans: Bold, Book"),
        QStringLiteral("DejaVu Sans Mono: Bold, Book"),
        QStringLiteral("DejaVu Serif: Bold, Book"),
        QStringLiteral("Liberation Mono: Bold, Bold Italic, Italic, Regular"),
        QStringLiteral("Liberation Sans: Bold, Bold Italic, Italic, Regular"),
        QStringLiteral("Liberation Serif: Bold, Bold Italic, Italic, Regular"),
        // Qt's own names for the generic families
        QStringLiteral("Monospace: Italic, Normal, Oblique"),
        QStringLiteral("Sans Serif: Italic, Normal, Oblique"),
        QStringLiteral("Serif: Italic, Normal, Oblique"),
    };
    verifyFonts(expected);
    if (QTest::currentTestFailed())
        return;

    // the compiled-in fonts come on top, and only they
    registerLauncherFonts();
    expected << QStringLiteral("Fz Title Game V2: Regular") << QStringLiteral("Tahoma: Bold");
    verifyFonts(expected);
}

void TestFontEnvironment::familiesResolve_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("drawnWith");

    QTest::newRow("Times New Roman") << QStringLiteral("Times New Roman") << QStringLiteral("Liberation Serif");
    QTest::newRow("Arial") << QStringLiteral("Arial") << QStringLiteral("Liberation Sans");
    QTest::newRow("Courier New") << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono");
    QTest::newRow("Georgia") << QStringLiteral("Georgia") << QStringLiteral("DejaVu Serif");
    QTest::newRow("MS Shell Dlg 2") << QStringLiteral("MS Shell Dlg 2") << QStringLiteral("DejaVu Sans");
    QTest::newRow("sans-serif") << QStringLiteral("sans-serif") << QStringLiteral("DejaVu Sans");
    QTest::newRow("serif") << QStringLiteral("serif") << QStringLiteral("DejaVu Serif");
    QTest::newRow("monospace") << QStringLiteral("monospace") << QStringLiteral("DejaVu Sans Mono");
}

void TestFontEnvironment::familiesResolve()
{
    QFETCH(QString, requested);
    QFETCH(QString, drawnWith);
    QCOMPARE(QFontInfo(QFont(requested, 12)).family(), drawnWith);
}

QTEST_MAIN(TestFontEnvironment)
#include "test_fontenvironment.moc"
