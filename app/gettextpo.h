// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libgettextpo, opened when the first catalogue is read. Most runs read none, and linked, the library
// (with libunistring behind it) would be loaded and its symbols bound at every start, which would add
// about half to the script mode's start-up.

#include <gettext-po.h>

namespace quenlor {

// The functions the catalogue reader calls, under their own names.
#define QUENLOR_GETTEXTPO_FUNCTIONS(F)                                                                                 \
    F(po_file_read)                                                                                                    \
    F(po_file_free)                                                                                                    \
    F(po_file_domains)                                                                                                 \
    F(po_file_domain_header)                                                                                           \
    F(po_header_field)                                                                                                 \
    F(po_message_iterator)                                                                                             \
    F(po_message_iterator_free)                                                                                        \
    F(po_next_message)                                                                                                 \
    F(po_message_msgid)                                                                                                \
    F(po_message_msgstr)                                                                                               \
    F(po_message_is_obsolete)                                                                                          \
    F(po_message_filepos)                                                                                              \
    F(po_filepos_file)                                                                                                 \
    F(po_filepos_start_line)

struct GettextPo {
#define QUENLOR_GETTEXTPO_MEMBER(name) decltype(&::name) name;
    QUENLOR_GETTEXTPO_FUNCTIONS(QUENLOR_GETTEXTPO_MEMBER)
#undef QUENLOR_GETTEXTPO_MEMBER
};

// The library, opened on the first call; null when it cannot be opened, and then no catalogue is read.
const GettextPo* gettextPo();

} // namespace quenlor
