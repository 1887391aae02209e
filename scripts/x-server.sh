#!/usr/bin/env bash
# The one way the suite, the tests and the benchmarks start a private X
# server: Xvfb with one screen (1280x1024 at 24 bits unless told
# otherwise), not on the network, and not reset when its last client goes,
# since a test's first client is seldom its last. The script becomes the
# server, so that its process is the server's; once the server accepts
# clients, it writes its display number and a newline to descriptor FD.
# Usage: x-server.sh FD [WIDTHxHEIGHTxDEPTH]
set -euo pipefail
exec Xvfb -displayfd "$1" -screen 0 "${2:-1280x1024x24}" -nolisten tcp -noreset
