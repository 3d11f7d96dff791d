#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One run of the flash program: the executable and its arguments, handed to the
// program one by one and never through a shell.
struct FlashCommand
{
    QString program;
    QStringList arguments;
    bool operator==(const FlashCommand &o) const { return program == o.program && arguments == o.arguments; }
};

namespace FlashCommands {

// What one esptool run of a serial board needs: the manifest's chip and flash
// settings, the port and the images as (offset text, file path) in manifest order.
struct EsptoolRun
{
    QString tool;
    QString port;
    QString chip;
    int baudrate = 921600;
    QString before;
    QString after;
    QString flashMode;
    QString flashFreq;
    QString flashSize;
    QList<QPair<QString, QString>> images;
};

// A flash address as the tool takes it: decimal digits, or "0x" and hex digits.
bool isFlashOffset(const QString &text);

// The write command, preceded by an erase command when a full erase was asked for.
QList<FlashCommand> esptoolCommands(const EsptoolRun &run, bool eraseFirst);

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
