#pragma once

class QJsonObject;
class QString;

// Writes the object as an indented JSON document, replacing the file. True only when the file
// opened and the whole document was written and flushed: a report that did not reach the disk
// in full counts as not written.
bool writeJsonReport(const QString &fileName, const QJsonObject &report);
