# Shared by the end-to-end scripts (sourced, not run): a fresh home, configuration and runtime
# folder for the program, and helpers for its windows and file dialogs.
ARBEIT=$(mktemp -d)
trap 'kill $PID 2>/dev/null || true; rm -rf "$ARBEIT"' EXIT
export XDG_RUNTIME_DIR="$ARBEIT/run" HOME="$ARBEIT/home" XDG_CONFIG_HOME="$ARBEIT/config" TMPDIR="$ARBEIT/tmp"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$TMPDIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
cd "$HOME"

# The first visible window whose title holds the text, once it is there.
fenster() { xdotool search --sync --onlyvisible --name "$1" | head -1; }
# Types a path into the focused file dialog and accepts it.
dateiname() {
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
}
