// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/translationcatalogue.h"

#include <iconv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>

#include "app/gettextpo.h"

namespace quenlor {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// The reader reports problems through these handlers; any error makes the whole catalogue unusable.
// libgettextpo's header says a handler must not return after a fatal error (the reader would go on in
// a broken state), so a fatal error never returns: it jumps back to readUntilFatal, which gives the
// catalogue up. Whatever the reader had allocated by then is lost; only a fatal error pays that.
struct Reading {
    int errors = 0;
    std::jmp_buf fatal;
};

// The library calls the handlers with no pointer of ours: each thread finds the reading it is doing here.
thread_local Reading* current = nullptr;

void onReadError(int severity, po_message_t, const char*, size_t, size_t, int, const char*)
{
    if (severity >= PO_SEVERITY_ERROR)
        ++current->errors;
    if (severity == PO_SEVERITY_FATAL_ERROR)
        std::longjmp(current->fatal, 1);
}

void onReadError2(int severity, po_message_t, const char*, size_t, size_t, int, const char*, po_message_t, const char*,
                  size_t, size_t, int, const char*)
{
    onReadError(severity, nullptr, nullptr, 0, 0, 0, nullptr);
}

const po_xerror_handler kReadErrorHandler{onReadError, onReadError2};

// The file read, or null after a fatal error. Plain C inside, so the jump skips no destructor.
po_file_t readUntilFatal(const GettextPo& lib, const char* file, Reading& reading)
{
    if (setjmp(reading.fatal) != 0)
        return nullptr;
    return lib.po_file_read(file, &kReadErrorHandler);
}

// libgettextpo 0.21, the release this program is built and packaged with, is not made for reading two
// files at once. po_file_read puts the caller's handlers into process-wide variables for the time of the
// read and the library's own back at its end, and its parser and lexer keep their state (the position,
// the character set, the converter) in process-wide variables too: the library exports them as plain
// data objects, libgettextpo_po_xerror, libgettextpo_gram_pos and more; none is thread-local. Its manual
// says nothing of threads. Two reads at once would cross, and one read's error could reach the library's
// own handler, which prints it and ends the process on a fatal one. So one file is read at a time,
// whichever thread asks; walking the entries read and converting their texts run side by side.
std::mutex libraryReads;

// Reads a PO file into memory; none on any error.
po_file_t readPoFile(const GettextPo& lib, const char* file)
{
    const std::lock_guard oneAtATime(libraryReads);
    Reading reading;
    current = &reading;
    po_file_t po = readUntilFatal(lib, file, reading);
    current = nullptr;
    if (po != nullptr && reading.errors > 0) {
        lib.po_file_free(po);
        return nullptr;
    }
    return po;
}

class Converter {
public:
    // None when iconv cannot convert from `charset`.
    static std::optional<Converter> from(const std::string& charset)
    {
        iconv_t handle = iconv_open("UTF-8", charset.c_str());
        if (handle == reinterpret_cast<iconv_t>(-1))
            return std::nullopt;
        return Converter(handle);
    }
    Converter(Converter&& other) noexcept : handle_(std::exchange(other.handle_, reinterpret_cast<iconv_t>(-1))) {}
    Converter(const Converter&) = delete;
    ~Converter()
    {
        if (handle_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(handle_);
    }

    // None when the text is not valid in the character set.
    std::optional<std::string> operator()(std::string_view text) const
    {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // Room for the usual case; a character set in which one byte stands for a whole ligature (TSCII)
        // needs more, and the room doubles until the text fits.
        std::string out(text.size() * 4 + 16, '\0');
        char* in = const_cast<char*>(text.data());
        std::size_t inLeft = text.size();
        std::size_t used = 0;
        // The text, then the end of it: a converter that holds characters back to see what follows
        // (TSCII's does) gives them out only when told that nothing does.
        for (bool flushing = false;;) {
            char* outPtr = out.data() + used;
            std::size_t outLeft = out.size() - used;
            const std::size_t result = flushing ? iconv(handle_, nullptr, nullptr, &outPtr, &outLeft)
                                                : iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
            used = out.size() - outLeft;
            if (result != static_cast<std::size_t>(-1)) {
                if (flushing)
                    break;
                flushing = true;
            } else if (errno == E2BIG) {
                out.resize(out.size() * 2);
            } else {
                return std::nullopt;
            }
        }
        out.resize(used);
        return out;
    }

private:
    explicit Converter(iconv_t handle) : handle_(handle) {}
    iconv_t handle_;
};

std::string charsetOf(const GettextPo& lib, po_file_t po)
{
    // Without a header, or with the template's placeholder, the file is taken to be UTF-8.
    // The header comes back as a copy for the caller to free, though gettext-po.h declares it const; so
    // does the field taken from it.
    const std::unique_ptr<char, decltype(&std::free)> header(const_cast<char*>(lib.po_file_domain_header(po, nullptr)),
                                                             &std::free);
    if (!header)
        return "UTF-8";
    const std::unique_ptr<char, decltype(&std::free)> field(lib.po_header_field(header.get(), "Content-Type"),
                                                            &std::free);
    if (!field)
        return "UTF-8";
    const std::string contentType = field.get();
    const std::size_t at = contentType.find("charset=");
    if (at == std::string::npos)
        return "UTF-8";
    std::string charset = contentType.substr(at + 8);
    charset = charset.substr(0, charset.find_first_of(" ;\t\r\n"));
    return charset.empty() || charset == "CHARSET" ? "UTF-8" : charset;
}

// The reader takes only a file name. The catalogue's bytes go into an anonymous file in memory, which the
// reader opens by its name under /proc; it vanishes with its last descriptor, so nothing is left behind,
// whatever TMPDIR says and however the process ends.
class MemoryFile {
public:
    explicit MemoryFile(std::string_view content) : descriptor_(memfd_create("quenlor-catalogue", MFD_CLOEXEC))
    {
        while (descriptor_ >= 0 && !content.empty()) {
            const ssize_t written = write(descriptor_, content.data(), content.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0) {
                close(descriptor_);
                descriptor_ = -1;
                return;
            }
            content.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile()
    {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    // Empty when the file could not be made.
    std::string name() const
    {
        return descriptor_ < 0 ? std::string() : "/proc/self/fd/" + std::to_string(descriptor_);
    }

private:
    int descriptor_;
};

} // namespace

std::optional<std::string> TranslationCatalogue::translate(std::string_view identifier, std::string_view source) const
{
    for (const Entry& entry : entries_) {
        if (equalIgnoringCase(entry.identifier, identifier))
            return entry.translation;
    }
    for (const Entry& entry : entries_) {
        if (entry.source == source)
            return entry.translation;
    }
    return std::nullopt;
}

std::optional<TranslationCatalogue> readTranslationCatalogue(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        return std::nullopt;
    if (size > kMaxCatalogueBytes) {
        std::cerr << "quenlor: " << file.string() << " is larger than 4 MiB; it is not read as a translation\n";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string content(size, '\0');
    in.read(content.data(), static_cast<std::streamsize>(size));
    // A file that changed size while it was read is not read whole.
    if (!in || in.peek() != std::ifstream::traits_type::eof())
        return std::nullopt;
    return parseTranslationCatalogue(content);
}

std::optional<TranslationCatalogue> parseTranslationCatalogue(std::string_view content)
{
    const GettextPo* library = gettextPo();
    if (library == nullptr)
        return std::nullopt;
    const GettextPo& lib = *library;
    // A UTF-8 byte-order mark is no syntax error, though the reader takes it for one.
    if (content.starts_with("\xEF\xBB\xBF"))
        content.remove_prefix(3);
    po_file_t po = nullptr;
    {
        const MemoryFile memory(content);
        const std::string name = memory.name();
        if (name.empty())
            return std::nullopt;
        po = readPoFile(lib, name.c_str());
    }
    if (po == nullptr)
        return std::nullopt;
    std::unique_ptr<std::remove_pointer_t<po_file_t>, decltype(&po_file_free)> owner(po, lib.po_file_free);

    const std::optional<Converter> convert = Converter::from(charsetOf(lib, po));
    if (!convert)
        return std::nullopt;
    std::vector<TranslationCatalogue::Entry> entries;
    for (const char* const* domain = lib.po_file_domains(po); *domain != nullptr; ++domain) {
        po_message_iterator_t iterator = lib.po_message_iterator(po, *domain);
        std::unique_ptr<std::remove_pointer_t<po_message_iterator_t>, decltype(&po_message_iterator_free)>
            iteratorOwner(iterator, lib.po_message_iterator_free);
        while (po_message_t message = lib.po_next_message(iterator)) {
            const po_filepos_t reference = lib.po_message_filepos(message, 0);
            // The header (the entry with the empty msgid, even when it carries a reference line), obsolete
            // entries and entries without a reference or a translation translate nothing.
            if (*lib.po_message_msgid(message) == '\0' || lib.po_message_is_obsolete(message) || reference == nullptr ||
                *lib.po_message_msgstr(message) == '\0')
                continue;
            std::string identifier = lib.po_filepos_file(reference);
            if (const std::size_t line = lib.po_filepos_start_line(reference); line != static_cast<std::size_t>(-1))
                identifier += ":" + std::to_string(line);
            std::replace(identifier.begin(), identifier.end(), ':', '.');
            auto source = (*convert)(lib.po_message_msgid(message));
            auto translation = (*convert)(lib.po_message_msgstr(message));
            if (!source || !translation)
                return std::nullopt; // a text the file's character set does not have: the file is unreadable
            entries.push_back({std::move(identifier), std::move(*source), std::move(*translation)});
        }
    }
    return TranslationCatalogue(std::move(entries));
}

} // namespace quenlor
