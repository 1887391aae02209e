#include "e2e_environment.h"

namespace zav::e2e {
namespace {
XServer* current = nullptr;
}

void SetServer(XServer& server) { current = &server; }
XServer& Server() { return *current; }

}  // namespace zav::e2e
