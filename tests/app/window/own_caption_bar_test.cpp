#include "app/window/own_caption_bar.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QLocale>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "layout/window_layout.h"
#include "translations/translators.h"

namespace zav::app {
namespace {

// A window of one size with a client that runs below it, as the viewer's
// picture area does, counting the close requests it gets.
class WindowWithBar : public QWidget {
 public:
  WindowWithBar() : client(new QWidget(this)) {
    setFixedSize(layout::ClientWidth, layout::ClientHeight);
    client->setGeometry(0, 0, layout::AreaWidth, layout::AreaHeight);
    AddCaptionBar(*this, *client);
  }
  QWidget* client;
  int closeRequests = 0;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closeRequests;
    event->ignore();
  }
};

TEST(OwnCaptionBar, StandsAboveTheClientAreaWhichKeepsItsSize) {
  const WindowWithBar window;
  const int barHeight = CaptionBarHeight(CaptionFont());
  EXPECT_GT(barHeight, 0);
  EXPECT_EQ(window.size(), QSize(layout::ClientWidth, layout::ClientHeight + barHeight));
  EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window has one size";
  EXPECT_EQ(window.client->pos(), QPoint(0, barHeight));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST(OwnCaptionBar, CloseButtonAsksTheWindowToCloseAndTakesNoFocus) {
  WindowWithBar window;
  auto* close = window.findChild<CloseButton*>();
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(window.findChildren<QAbstractButton*>().size(), 1) << "only the close button";
  EXPECT_EQ(close->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(close, Qt::LeftButton);
  EXPECT_EQ(window.closeRequests, 1);
}

TEST(OwnCaptionBar, DoubleClickOnTheBarDoesNothing) {
  WindowWithBar window;
  QWidget* bar = window.findChild<CloseButton*>()->parentWidget();
  QTest::mouseDClick(bar, Qt::LeftButton, {}, QPoint(100, bar->height() / 2));
  EXPECT_EQ(window.closeRequests, 0);
  EXPECT_EQ(window.windowState(), Qt::WindowNoState);
}

struct NameCase {
  const char* locale;
  const char* name;
};

void PrintTo(const NameCase& c, std::ostream* os) { *os << c.locale; }

class CloseButtonName : public testing::TestWithParam<NameCase> {};

// Qt's own word for closing a window's title bar, from Qt's translations.
TEST_P(CloseButtonName, IsQtsOwnInTheUsersLanguage) {
  translations::Translators translators{QLocale(QString::fromLatin1(GetParam().locale))};
  translators.Install();
  const WindowWithBar window;
  QAccessibleInterface* button =
      QAccessible::queryAccessibleInterface(window.findChild<CloseButton*>());
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->role(), QAccessible::Button);
  EXPECT_EQ(button->text(QAccessible::Name), QString::fromUtf8(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Languages, CloseButtonName,
                         testing::Values(NameCase{"en_US", "Close"},
                                         NameCase{"de_DE", "Schließen"}),
                         [](const auto& info) { return std::string(info.param.locale); });

}  // namespace
}  // namespace zav::app
