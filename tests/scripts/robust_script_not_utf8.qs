# Bytes that are not UTF-8 never reach the output as they are: each shows as U+FFFD, in a text and
# in a word the program names.
# exit: 2
edit txtDuzina "1ÿ"
get txtDuzina
pressÿ txtDuzina
