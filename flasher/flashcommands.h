#pragma once

#include "flasher/dialogflashconsole.h"

#include <QList>
#include <QString>

namespace FlashCommands {

// The program that runs the tool of a "linux" board with administrator rights, as
// configured ("pkexec" unless overridden).
QString elevationProgram();
// Its absolute path on this machine, or empty when it is not installed.
QString findElevationProgram();
// What to tell the user when the elevation program is missing.
QString missingElevationText(const QString &tool);

// The two elevated runs of a "linux" board: the image upgrade with the first image
// of the folder (directory order), then the configuration partition. Empty, with
// the message in *error, when the folder holds no image.
QList<FlashCommand> upgradeToolCommands(const QString &tool, const QString &folder,
                                        const QString &configPartitionName, QString *error);

} // namespace FlashCommands
