/*
 * Writes a report and succeeds only if the whole document was written, flushed and closed without
 * an error.
 */
#include "jsonreport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

bool writeJsonReport(const QString &fileName, const QJsonObject &report)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray document = QJsonDocument(report).toJson(QJsonDocument::Indented);
    bool written = file.write(document) == document.size();
    // flush comes first in the expression so that it still runs after a short write.
    written = file.flush() && written;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}
