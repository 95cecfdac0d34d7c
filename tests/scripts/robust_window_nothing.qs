# The window with no display set at all: one line on standard error and exit code 1.
# run: window
# env: --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
# exit: 1
