# A script whose first line never ends (/dev/zero) stops at 1 MiB with a script error, instead of
# growing without end.
# script: /dev/zero
# exit: 2
