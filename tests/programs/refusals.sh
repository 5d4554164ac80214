#!/usr/bin/env bash
# The game says what is wrong and exits when it cannot run.
source "$(dirname "$0")/common.sh"

[[ $("$build/gulpo" --version) == "Gulpo "[0-9]* ]] || fail "--version"
[[ $("$build/gulpo" --help) == *--data-dir* ]] || fail "--help"

expect_refusal "no option --fast" "$build/gulpo" --fast
expect_refusal "needs a value" "$build/gulpo" --data-dir
for size in 640 640x 0x0 1136x640 640x1136x2 99999x99999; do
    expect_refusal "portrait size" "$build/gulpo" --size "$size"
done

expect_refusal "no display" env -u DISPLAY "$build/gulpo"
expect_refusal "OpenGL ES" env SDL_VIDEODRIVER=dummy "$build/gulpo"

mkdir "$scratch/bin"
cp "$build/gulpo" "$scratch/bin"
expect_refusal "assets" env SDL_VIDEODRIVER=offscreen "$scratch/bin/gulpo"
