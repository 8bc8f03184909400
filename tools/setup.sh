#!/usr/bin/env bash
# Installs what one kind of work needs and is missing: Debian packages, and the npm packages of the content build.
set -euo pipefail
cd "$(dirname "$0")/.."

# PACKAGE, or PACKAGE:COMMAND for a tool that may as well come from somewhere else.
common=(cmake:cmake ninja-build:ninja ccache:ccache nodejs:node npm:npm ca-certificates
        libglm-dev nlohmann-json3-dev libfmt-dev libstb-dev vorbis-tools)
case "${1:-}" in
    native) wanted=("${common[@]}" g++:g++ mold:mold openssl:openssl libsdl2-dev libgles-dev libegl-dev libegl-mesa0
                    libgl1-mesa-dri libmbedtls-dev libdeflate-dev libasio-dev libcli11-dev libgtest-dev libgmock-dev) ;;
    web) wanted=("${common[@]}" emscripten) ;;
    browser) wanted=(chromium:chromium) ;;
    window) wanted=(xvfb:xvfb-run xauth:xauth xdotool:xdotool) ;;
    format) wanted=(clang-format:clang-format) ;;
    *) echo "usage: $0 native|web|browser|window|format" >&2; exit 2 ;;
esac

is_present() {
    if [[ $1 == *:* ]]; then
        command -v "${1#*:}" >/dev/null
    else
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
    fi
}

missing=()
for entry in "${wanted[@]}"; do
    is_present "$entry" || missing+=("${entry%%:*}")
done

if ((${#missing[@]})); then
    if command -v apt-get >/dev/null; then
        as_root=(env DEBIAN_FRONTEND=noninteractive)
        ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
        echo "Installing ${missing[*]}"
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "There is no apt here. The build needs what Debian calls: ${missing[*]}" >&2
    fi
fi

# The copy of the lock file records what was installed. A linked node_modules is somebody else's to keep up.
if [[ $1 =~ ^(native|web)$ && ! -L node_modules ]] && ! cmp -s package-lock.json node_modules/.installed-lock.json; then
    npm ci --no-audit --no-fund
    cp package-lock.json node_modules/.installed-lock.json
fi
