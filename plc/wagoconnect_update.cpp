/*
 * Hands the boot project update, with this link, to WagoBootUpdater.
 */
#include "plc/wagoconnect.h"

#include "plc/wagobootupdate.h"

void WagoConnect::updateWago(const QString &programFile, const QString &checkFile)
{
    WagoBootUpdater::run(*this, programFile, checkFile);
}
