#pragma once

class QString;

// A failed unattended mode tells its user why in one line on stderr; its exit code and files
// stay what they are. A run that succeeds prints none of these.
void reportFailure(const QString &line);

// "cannot write NAME: REASON", NAME as the mode names the file or folder.
void reportCannotWrite(const QString &name, const QString &reason);
