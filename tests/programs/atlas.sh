#!/usr/bin/env bash
# Bad art stops the build, and is named.
source "$(dirname "$0")/common.sh"

typeface=$2
mkdir "$scratch/Art"
svg='<svg xmlns="http://www.w3.org/2000/svg"'
for content in "$svg width='8' height='8'><circle" "$svg width='8' height='8'/>" \
    "$svg width='8.5' height='8'><circle r='4'/></svg>"; do
    echo "$content" >"$scratch/Art/Bad.svg"
    expect_refusal "Bad.svg" "$build/gulpo-atlas" "$scratch" "$typeface" "$scratch/out"
done
