/*
 * Turns a flash request into argument lists, one FlashCommand per process to start; nothing is
 * executed here. FlashRun::runFlashTool picks the builder by the board's platform and hands the
 * returned list to the host's console, so the order in the list is the order of the runs. The
 * functions keep no state: apart from the configured elevation program and the image folder, a
 * result depends on the arguments alone.
 */
#include "flasher/core/flashcommands.h"

#include "model/endpoints.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace FlashCommands {

QString elevationProgram()
{
    return Endpoints::text(Endpoints::ElevationProgram);
}

QString findElevationProgram()
{
    return QStandardPaths::findExecutable(elevationProgram());
}

QString missingElevationText(const QString &tool)
{
    return QCoreApplication::translate("DialogFlashDevice",
                                       "%1 must run with administrator rights through %2, which is not "
                                       "installed on this computer. Install %2 and flash again.")
        .arg(tool, elevationProgram());
}

// The anchors \A and \z tie the pattern to the whole text, so even a trailing newline fails.
// "4096" and "0x1000" pass; an empty text, "0x" alone, "-1" and anything that starts like an
// option do not.
bool isFlashOffset(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("\\A(?:[0-9]+|0[xX][0-9a-fA-F]+)\\z"));
    return pattern.match(text).hasMatch();
}

QList<FlashCommand> esptoolCommands(const EsptoolRun &run, bool eraseFirst)
{
    const QStringList link{QStringLiteral("--chip"), run.chip,     QStringLiteral("--port"),   run.port,
                           QStringLiteral("--baud"), QString::number(run.baudrate), QStringLiteral("--before"),
                           run.before};
    // Both commands share the connection options but differ in "--after", so that option stays out
    // of the shared list.
    QStringList write = link;
    write << QStringLiteral("--after") << run.after << QStringLiteral("write_flash") << QStringLiteral("--flash_mode")
          << run.flashMode << QStringLiteral("--flash_freq") << run.flashFreq << QStringLiteral("--flash_size")
          << run.flashSize;
    // esptool reads the images as positional pairs after the options: offsets 0x0 and 0x10000 give
    // "0x0 first.bin 0x10000 second.bin".
    for (const auto &image : run.images)
        write << image.first << image.second;
    QList<FlashCommand> commands;
    // With "no_reset" the chip stays in its bootloader after the erase, ready for the write
    // command that follows.
    if (eraseFirst) {
        commands << FlashCommand{run.tool, QStringList(link) << QStringLiteral("--after") << QStringLiteral("no_reset")
                                                              << QStringLiteral("erase_flash")};
    }
    commands << FlashCommand{run.tool, write};
    return commands;
}

QList<FlashCommand> upgradeToolCommands(const QString &tool, const QString &folder,
                                        const QString &configPartitionName, QString *error)
{
    const QStringList images =
        QDir(folder).entryList({QStringLiteral("*.img")}, QDir::Files, QDir::Unsorted);
    if (images.isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("DialogFlashDevice", "No update.img found in firmware package.");
        return {};
    }
    const QString program = elevationProgram();
    // The elevation program is what gets started, so the tool itself becomes its first argument.
    // The partition name serves twice, as the "-p" value and as the file name in the folder, which
    // is why FlashRun::prepareAndFlash must save the configuration image under exactly that name.
    return {FlashCommand{program, {tool, QStringLiteral("uf"), folder + QLatin1Char('/') + images.first()}},
            FlashCommand{program,
                         {tool, QStringLiteral("di"), QStringLiteral("-p"), configPartitionName,
                          folder + QLatin1Char('/') + configPartitionName}}};
}

} // namespace FlashCommands
