#pragma once

#include <QString>
#include <QTranslator>

class QLocale;

namespace zav::translations {

// The program's own translation and Qt's, of the first language in
// `locale`'s list (QLocale::uiLanguages, in order) that the program is
// translated into; none when it is translated into none of them, and then
// the program speaks English, its texts' own language. The program's
// translations are compiled into it; Qt's own, for what Qt shows of its own
// (a message box's button), are the system's (qt6-translations-l10n) of the
// same language: without them those texts stay English.
class Translators {
 public:
  explicit Translators(const QLocale& locale);
  // Takes them out of the application again, if installed.
  ~Translators();
  Translators(const Translators&) = delete;
  Translators& operator=(const Translators&) = delete;

  // The language chosen, as its translation names it ("de", "pt_BR"); empty
  // when none was.
  QString Language() const;
  // Puts them in effect for the application object, also while it is being
  // made: every text worded afterwards is in that language. Without an
  // application object, and once installed, it does nothing.
  void Install();

 private:
  QTranslator program_;
  QTranslator qt_;
  bool installed_ = false;
};

}  // namespace zav::translations
