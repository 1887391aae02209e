#pragma once

#include <QAccessible>
#include <QWidget>

#include <functional>

namespace zav::app {

// Qt's accessibility bridge reaches the desktop's accessibility bus only
// once the session bus has answered where that is, on a later pass of the
// event pump. Where the window system activates the window before that,
// the focus event Qt sends for the picture area reaches no one: a screen
// reader that already runs learns of the program but never hears that the
// picture has the focus, and speaks nothing of it. So when the bridge
// becomes active while the area already has the focus, that focus is told
// again after the next pass (the bridge sets itself up only after telling
// its observers that it is active). The window's activation, which came
// before the focus, went by unheard as well: it is told first, so that the
// screen reader presents the window, its name and its description (how to
// use the program), and then the picture, as when nothing was missed.
class FocusRetelling : public QAccessible::ActivationObserver {
 public:
  // How the focus is told: to Qt's bridge, as the activation of the area's
  // window, where it is the active one, then a focus event of the area.
  using Teller = std::function<void(QWidget& area)>;
  static void TellQt(QWidget& area);

  explicit FocusRetelling(QWidget& area, Teller tell = TellQt);
  ~FocusRetelling() override;
  FocusRetelling(const FocusRetelling&) = delete;
  FocusRetelling& operator=(const FocusRetelling&) = delete;
  FocusRetelling(FocusRetelling&&) = delete;
  FocusRetelling& operator=(FocusRetelling&&) = delete;

  void accessibilityActiveChanged(bool active) override;
  // Called after each pass; tells the focus once where it is owed.
  void PassShown() {
    if (owed_) {
      Retell();
    }
  }

 private:
  void Retell();

  QWidget& area_;
  Teller tell_;
  bool owed_ = false;
};

}  // namespace zav::app
