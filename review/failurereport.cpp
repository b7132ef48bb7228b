#include "failurereport.h"

#include <QString>

#include <cstdio>

void reportFailure(const QString &line)
{
    // File names reach the disk in the local 8-bit encoding; the line shows them the same way.
    const QByteArray text = (line + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
}

void reportCannotWrite(const QString &name, const QString &reason)
{
    reportFailure(QStringLiteral("cannot write %1: %2").arg(name, reason));
}
