#pragma once

namespace zav::web {

// A picture as the page holds it: the handle of one decoded browser image
// (an ImageBitmap kept by the page's script), which copies as a reference
// does. Handle 0 is no picture.
struct PagePicture {
  int handle = 0;
  bool operator==(const PagePicture&) const = default;
};

}  // namespace zav::web
