#!/usr/bin/env bash
# Plays the real program with the mouse, on the X display given, from the menu to a won scene.
# It knows where things lie on a 1280 x 720 screen, and learns what happened from the stored progress.
set -euo pipefail

data=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --size 1280x720 --data-dir "$data" 2>"$data/log" &
game=$!
trap 'kill $game 2>/dev/null; cat "$data/log"; rm -rf "$data"' EXIT

window=$(timeout 120 xdotool search --sync --name '^Little Scenes$')
point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.05; }
click() { point "$@" && xdotool click 1 sleep 0.5; }
stored() { grep -qE "$1" "$data/preferences.json" 2>/dev/null; }

# Repeats a move until the progress shows its effect, however slowly the machine draws.
until_stored() {
    for _ in $(seq 30); do
        stored "$1" && return
        kill -0 $game
        "$2"
    done
    echo "The progress never showed $1" >&2
    exit 1
}

# The front category, and then its first card. A scene that opens uses up its list of first items.
open_farm() { click 640 420 && click 210 250; }

# A piece snaps only to its own cell, so each is offered to all of them.
cells=$(node -e '
    const [farm] = require("./content/categories/animals/scenes.json");
    for (const { placement, at: [x, y], size } of farm.cells) {
        const middle = placement === "Fly" ? y : y - size[1] * 0.4;
        console.log(Math.round(193 + x * 0.566), Math.round(54 + middle * 0.566));
    }')
drag_every_piece() {
    for bank in 189 305 421 537 653; do
        while read -r x y; do
            point 97 $bank && xdotool mousedown 1 sleep 0.05
            point $((x - 20)) "$y" && point "$x" "$y" && xdotool mouseup 1 sleep 0.3
        done <<<"$cells"
    done
}

pause() { sleep 1; }

until_stored '"progress_zone_first_items": *"farm>' pause
until_stored '"progress_zone_first_items": *"meadow>' open_farm
until_stored '"progress_completions": *"1"' drag_every_piece
if grep -E '^error' "$data/log"; then exit 1; fi
echo "A scene was won in the real window"
