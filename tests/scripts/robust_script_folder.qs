# A folder is no script: a usage error, not an empty script that succeeds.
# script: .
# exit: 2
