#include "weston_environment.h"

namespace zav::e2e {
namespace {
WestonSession* current = nullptr;
}

void SetSession(WestonSession& session) { current = &session; }
WestonSession& Session() { return *current; }

}  // namespace zav::e2e
