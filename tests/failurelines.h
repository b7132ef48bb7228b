#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The lines of a run's standard error in which the unattended modes tell why they failed, in
// order; Qt's own warnings around them are left out.
inline QStringList failureLines(const QByteArray &output)
{
    const QStringList lines = QString::fromLocal8Bit(output).split(QLatin1Char('\n'));
    return lines.filter(QRegularExpression(QStringLiteral("^(cannot write |--verify: )")));
}
