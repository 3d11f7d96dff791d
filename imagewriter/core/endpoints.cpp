/*
 * Looks the catalogue address up anew at each call, so the environment counts as it stands then;
 * without a built-in address nothing compiles.
 */
#include "endpoints.h"

#include <QtGlobal>

#ifndef HAVREL_IMAGE_CATALOGUE_ADDR
#error "the build sets HAVREL_IMAGE_CATALOGUE_ADDR"
#endif

namespace ImageWriterEndpoints {

QString builtInCatalogueAddress()
{
    return QStringLiteral(HAVREL_IMAGE_CATALOGUE_ADDR);
}

QString catalogueAddress()
{
    if (qEnvironmentVariableIsSet("HAVREL_API_ADDR"))
        return QString::fromUtf8(qgetenv("HAVREL_API_ADDR"));
    return builtInCatalogueAddress();
}

} // namespace ImageWriterEndpoints
