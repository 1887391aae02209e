#pragma once

#include <cstdlib>
#include <memory>

namespace zav::app {

// A reply of xcb's, which the caller owns and frees with free().
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> Owned(Reply* reply) {
  return {reply, &std::free};
}

}  // namespace zav::app
