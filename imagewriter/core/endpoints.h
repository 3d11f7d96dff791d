#pragma once

#include <QString>

// Every service address of the image writer, and its environment override.
namespace ImageWriterEndpoints {

// The image catalogue: HAVREL_API_ADDR when it is set (an empty value gives
// an empty address), else the address built in.
QString catalogueAddress();
QString builtInCatalogueAddress();

} // namespace ImageWriterEndpoints
