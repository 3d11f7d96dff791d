#pragma once

#include <map>
#include <string>
#include <vector>

namespace Havrel {

// Receiver models with a built-in source table, in the order they are tried.
const std::vector<std::string> &avReceiverModels();

// Source table of a model (exact, case-sensitive name); null for an unknown model.
const std::map<int, std::string> *avReceiverSourceTable(const std::string &model);

} // namespace Havrel
