/*
 * Output writers share one path: replaceFile opens with truncation, and writeAndClose writes,
 * flushes and closes, keeping the first error as the reason.
 */
#include "outputfile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

bool writeAndClose(QFile &file, const QByteArray &data, QString *reason)
{
    // A short write skips the flush and takes the error reported at that moment.
    bool written = file.write(data) == data.size() && file.flush();
    QString error = file.errorString();
    // Closing can fail on its own (a delayed write error); it keeps an earlier flush error.
    file.close();
    // Only a close error that follows a clean write and flush replaces the reason, so an earlier
    // error is never overwritten.
    if (written && file.error() != QFileDevice::NoError) {
        written = false;
        error = file.errorString();
    }
    if (!written && reason)
        *reason = error;
    return written;
}

bool replaceFile(const QString &fileName, const QByteArray &data, QString *reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    return writeAndClose(file, data, reason);
}

bool writeJsonReport(const QString &fileName, const QJsonObject &report, QString *reason)
{
    // The JSON is built in memory first, so it is written in one call.
    return replaceFile(fileName, QJsonDocument(report).toJson(QJsonDocument::Indented), reason);
}

QByteArray pngData(const QImage &image)
{
    QByteArray data;
    // Encodes into memory, so the caller decides where and how the bytes are saved.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}
