#include "web/page_holders.h"

#include <string>

#include "engine/run_time_error.h"
#include "web/page_imports.h"

namespace zav::web {

const PagePicture& PageHolders::Image(int number) const {
  if (number < 1 || number > engine::FrameCount) {
    throw engine::SubscriptOutOfRange();
  }
  PagePicture& picture = pictures_[static_cast<std::size_t>(number - 1)];
  if (picture.handle == 0) {
    picture.handle = zav_page_picture(density_, number);
    if (picture.handle == 0) {
      throw engine::InvalidPicture("picture " + std::to_string(number) + " does not decode");
    }
  }
  return picture;
}

std::span<const PagePicture, engine::FrameCount> PageHolders::Images() const {
  for (int number = 1; number <= engine::FrameCount; ++number) {
    Image(number);
  }
  return pictures_;
}

}  // namespace zav::web
