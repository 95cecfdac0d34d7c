# The window with WAYLAND_DISPLAY naming a compositor that is not there, and no X display: one line on
# standard error and exit code 1.
# run: window
# env: --unset=DISPLAY --unset=QT_QPA_PLATFORM WAYLAND_DISPLAY=nowhere
# exit: 1
