# The window with a display nobody answers at: one line on standard error and exit code 1, where the
# toolkit would abort.
# run: window
# env: --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM DISPLAY=:65432
# exit: 1
