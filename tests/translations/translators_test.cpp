// Which language the program picks from a locale, and what installing it
// changes.

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <string>

#include "translations/translators.h"

namespace zav::translations {
namespace {

struct ChoiceCase {
  const char* locale;
  const char* language;  // the translation chosen; empty for none
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.locale; }

const ChoiceCase ChoiceCases[] = {
    {"de_DE", "de"},    {"de_AT", "de"},  // a language's other countries take its one translation
    {"fr_CA", "fr"},    {"es_MX", "es"}, {"pt_BR", "pt_BR"},
    {"pt_PT", ""},  // Brazil's Portuguese is not Portugal's
    {"it_IT", "it"},    {"pl_PL", "pl"}, {"ru_RU", "ru"},
    {"zh_CN", "zh_CN"}, {"zh_TW", ""},  // nor is Simplified Chinese Traditional
    {"ja_JP", "ja"},    {"nl_NL", ""},   {"C", ""},
};

class Choice : public testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, IsTheLocalesLanguageWhereTheProgramIsTranslatedIntoIt) {
  const Translators translators{QLocale(QString::fromLatin1(GetParam().locale))};
  EXPECT_EQ(translators.Language().toStdString(), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(Locales, Choice, testing::ValuesIn(ChoiceCases),
                         [](const auto& info) { return std::string(info.param.locale); });

// One of the program's texts and one of Qt's own, as the program's code
// asks for them.
std::string ProgramText() {
  return QCoreApplication::translate("RunTimeError", "Out of memory").toStdString();
}
std::string QtText() {
  return QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString();
}

TEST(Translators, TakeEffectOnceInstalledAndNoLongerOnceGone) {
  {
    Translators german{QLocale(QLocale::German)};
    EXPECT_EQ(ProgramText(), "Out of memory");
    german.Install();
    EXPECT_EQ(ProgramText(), "Nicht genügend Speicher");
    EXPECT_EQ(QtText(), "Abbrechen");
  }
  EXPECT_EQ(ProgramText(), "Out of memory");
  EXPECT_EQ(QtText(), "Cancel");
}

TEST(Translators, OfAnUntranslatedLanguageChangeNothing) {
  Translators dutch{QLocale(QLocale::Dutch)};
  dutch.Install();
  EXPECT_EQ(ProgramText(), "Out of memory");
  // Qt has a Dutch translation, but the program's texts would stay English:
  // Qt's stay so too.
  EXPECT_EQ(QtText(), "Cancel");
}

}  // namespace
}  // namespace zav::translations
