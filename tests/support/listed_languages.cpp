#include "listed_languages.h"

#include <sstream>

namespace zav::translations {

std::vector<std::string> ListedLanguages() {
  std::vector<std::string> languages;
  std::istringstream list(ZAV_LANGUAGES);  // "de,fr,..."
  for (std::string language; std::getline(list, language, ',');) {
    languages.push_back(language);
  }
  return languages;
}

}  // namespace zav::translations
