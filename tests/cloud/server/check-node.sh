#!/usr/bin/env bash
# The server's packages need Node 20.19 or later.
set -euo pipefail
if ! command -v node >/dev/null 2>&1; then
  echo "The test cloud server needs Node.js 20.19 or later, and node is not installed." >&2
  exit 1
fi
version="$(node --version)"
if ! node -e '
  const [major, minor] = process.versions.node.split(".").map(Number);
  process.exit(major > 20 || (major === 20 && minor >= 19) ? 0 : 1);
'; then
  echo "The test cloud server needs Node.js 20.19 or later; this machine has $version." >&2
  exit 1
fi
