# Shared by the tests of the built programs. Their one argument is the build folder.
set -euo pipefail

build=$1
scratch=$(mktemp -d)
trap 'jobs -p | xargs --no-run-if-empty kill -KILL 2>/dev/null; rm -rf "$scratch"' EXIT

# Nothing may reach the developer's own saves, desktop or speakers.
unset WAYLAND_DISPLAY SDL_VIDEODRIVER GULPO_CONSENT_URL LC_ALL LC_MESSAGES LANGUAGE
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch ALSOFT_DRIVERS=null LANG=en_US.UTF-8

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Usage: wait_until COMMAND...
wait_until() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for: $*"
        sleep 0.2
    done
}

# Usage: expect_refusal WORDS COMMAND...
# The command must fail cleanly, with one line that has those words in it.
expect_refusal() {
    local status=0 output
    output=$(timeout 60 "${@:2}" 2>&1) || status=$?
    [[ $status == 1 && $output == *"$1"* && $output != *$'\n'* ]] || fail "${*:2} gave $status and: $output"
}
