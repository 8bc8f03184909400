#!/usr/bin/env bash
# Opens the real program without a size on the X display given, and checks that its whole window lies on the screen,
# centred, and that it takes the screen's shape.
set -euo pipefail

data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null; rm -rf "$data"' EXIT

window=$(timeout 120 xdotool search --sync --name '^Little Scenes$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
echo "A ${WIDTH}x${HEIGHT} window at $X,$Y on a ${screen_width}x${screen_height} screen"

fail() { echo "$1" >&2; exit 1; }
((X >= 0 && Y >= 0 && X + WIDTH <= screen_width && Y + HEIGHT <= screen_height)) || fail "The window leaves the screen"
off_centre=$((2 * X + WIDTH - screen_width))
((${off_centre#-} <= 2)) || fail "The window is not centred"
(((WIDTH < HEIGHT) == (screen_width < screen_height))) || fail "The window does not take the screen's shape"
