#include "translations/translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace zav::translations {
namespace {

// Where the build puts the program's compiled translations among its
// resources (translations/CMakeLists.txt).
constexpr const char* ProgramFolder = ":/translations";

}  // namespace

Translators::Translators(const QLocale& locale) {
  if (program_.load(locale, QStringLiteral("zav"), QStringLiteral("_"),
                    QString::fromLatin1(ProgramFolder))) {
    // Qt's texts follow the program's language, not the next one on the
    // list: one language in one window.
    (void)qt_.load(QLocale(program_.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
}

Translators::~Translators() {
  if (installed_ && QCoreApplication::instance() != nullptr) {
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
  }
}

QString Translators::Language() const { return program_.language(); }

void Translators::Install() {
  if (program_.isEmpty() || installed_ || QCoreApplication::instance() == nullptr) {
    return;
  }
  QCoreApplication::installTranslator(&program_);
  if (!qt_.isEmpty()) {
    QCoreApplication::installTranslator(&qt_);
  }
  installed_ = true;
}

}  // namespace zav::translations
