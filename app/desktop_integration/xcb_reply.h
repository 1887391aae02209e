#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zav::app {

// A reply of xcb's, which the caller owns and frees with free().
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> Owned(Reply* reply) {
  return {reply, &std::free};
}

// A 32-bit property's values, at most `maximum` of them; empty where it is
// missing or of another kind.
inline std::vector<uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t property, xcb_atom_t type, uint32_t maximum) {
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, maximum), nullptr));
  if (!reply || reply->format != 32 || reply->type != type) {
    return {};
  }
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

}  // namespace zav::app
