// Where the commands that make a new file ("New", "Export coordinates", "Bore plan")
// propose it. A first run has no project folder, and a name joined to an empty folder
// lands in the root folder, where a user cannot write: the save then failed.
#pragma once

#include <QString>

// The project folder when one is set, else the folder of the last file opened, else
// the user's home folder: the first of them that exists and can be written (the home
// folder in any case when neither can).
QString WritableStartFolder(const QString &ProjectDir, const QString &LastUsedDir);
