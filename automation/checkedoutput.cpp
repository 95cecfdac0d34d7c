// SPDX-License-Identifier: GPL-3.0-or-later
#include "automation/checkedoutput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>

namespace quenlor::automation {

CheckedOutput::CheckedOutput(int descriptor)
    : descriptor_(descriptor), lineBuffered_(isatty(descriptor) == 1), stream_(this)
{
    // Closed at start (">&-"): nothing is written to the number, which the next file the program
    // opens would get; the first thing printed fails as a write to it would.
    if (fcntl(descriptor_, F_GETFD) == -1)
        descriptor_ = -1;
    kept_.reserve(kBlockBytes);
}

int CheckedOutput::finish(int code, std::ostream& errors)
{
    stream_.flush();
    if (error_ == 0)
        return code;
    errors << "quenlor: the output could not be written: " << std::strerror(error_) << '\n';
    return 1;
}

bool CheckedOutput::keep(const char* text, std::size_t count)
{
    if (error_ != 0)
        return false;
    kept_.append(text, count);
    if (kept_.size() >= kBlockBytes || (lineBuffered_ && std::memchr(text, '\n', count) != nullptr))
        return drain();
    return true;
}

bool CheckedOutput::drain()
{
    std::string_view pending = kept_;
    while (error_ == 0 && !pending.empty()) {
        const ssize_t written = descriptor_ < 0 ? -1 : write(descriptor_, pending.data(), pending.size());
        if (written >= 0)
            pending.remove_prefix(static_cast<std::size_t>(written));
        else if (descriptor_ < 0)
            error_ = EBADF;
        else if (errno != EINTR)
            error_ = errno;
    }
    kept_.clear();
    return error_ == 0;
}

CheckedOutput::int_type CheckedOutput::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return drain() ? traits_type::not_eof(c) : traits_type::eof();
    const char character = traits_type::to_char_type(c);
    return keep(&character, 1) ? c : traits_type::eof();
}

std::streamsize CheckedOutput::xsputn(const char* text, std::streamsize count)
{
    return keep(text, static_cast<std::size_t>(count)) ? count : 0;
}

int CheckedOutput::sync() { return drain() ? 0 : -1; }

} // namespace quenlor::automation
