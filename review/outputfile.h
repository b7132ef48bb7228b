#pragma once

class QByteArray;
class QFile;
class QImage;
class QJsonObject;
class QString;

// Files written in one piece: the reports and pictures of the unattended modes, and the asset
// generator's images. A writer returns true only when the file opened and every byte of it
// reached the disk (written, flushed and closed without an error): a file cut short counts as
// not written. On failure, *reason (when given) holds the reason the system gave.

// Writes data into a file opened for writing and closes it.
bool writeAndClose(QFile &file, const QByteArray &data, QString *reason = nullptr);

// Creates the named file, or replaces it, with data.
bool replaceFile(const QString &fileName, const QByteArray &data, QString *reason = nullptr);

// Writes the object as an indented JSON document, replacing the file.
bool writeJsonReport(const QString &fileName, const QJsonObject &report, QString *reason = nullptr);

// The image encoded as PNG with the image writer's default settings.
QByteArray pngData(const QImage &image);
