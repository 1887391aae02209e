#pragma once

#include <string>
#include <vector>

namespace zav::translations {

// The languages the program and its desktop files are translated into, as
// po/LINGUAS lists them.
std::vector<std::string> ListedLanguages();

}  // namespace zav::translations
