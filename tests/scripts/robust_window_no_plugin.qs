# The window with QT_QPA_PLATFORM naming no plugin there is: one line on standard error and exit code 1.
# run: window
# env: --unset=WAYLAND_DISPLAY QT_QPA_PLATFORM=nosuchplugin DISPLAY=:65432
# exit: 1
