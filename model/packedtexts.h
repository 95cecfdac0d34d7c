// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Constant tables of texts that hold no address. A table of string views is a table of addresses, and
// the loader of a position-independent program writes every one of them at each start, copying each
// page they lie on. A text kept as its place in one array of characters, laid out when the program is
// compiled, needs no writing: such tables stay in the pages the program's file shares.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>

namespace quenlor {

// A text as its place in a TextPool.
struct PackedText {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;
};

// The characters of a table's texts, one text after another.
template <std::size_t Size>
class TextPool {
public:
    // Copies a text in after the last one, while the program is compiled.
    constexpr PackedText add(std::string_view text)
    {
        const PackedText packed{static_cast<std::uint32_t>(used_), static_cast<std::uint32_t>(text.size())};
        for (const char c : text)
            chars_[used_++] = c;
        return packed;
    }
    constexpr std::string_view operator[](PackedText text) const { return {chars_.data() + text.offset, text.size}; }

private:
    std::array<char, Size> chars_{};
    std::size_t used_ = 0;
};

// A table of rows of type Row kept without addresses: each row with its text members (Texts, pointers
// to string_view members) emptied, and those texts packed into one pool.
template <class Row, std::size_t Count, std::size_t Characters, auto... Texts>
struct PackedTable {
    TextPool<Characters> texts;
    std::array<Row, Count> rows;
    std::array<std::array<PackedText, sizeof...(Texts)>, Count> places;

    constexpr std::size_t size() const { return Count; }
    // The row as it was written, its texts seen in the pool.
    constexpr Row operator[](std::size_t index) const
    {
        Row row = rows[index];
        std::size_t text = 0;
        ((row.*Texts = texts[places[index][text++]]), ...);
        return row;
    }
};

// Packs tables whose rows hold their texts in the members Texts, when the program is compiled:
//   constexpr auto kTable = Packing<&Row::name, &Row::caption>::table<...characters(kSource)>(kSource);
template <auto... Texts>
struct Packing {
    template <class Row, std::size_t Count>
    static consteval std::size_t characters(const Row (&source)[Count])
    {
        std::size_t characters = 0;
        for (const Row& row : source)
            characters += ((row.*Texts).size() + ...);
        return characters;
    }

    template <std::size_t Characters, class Row, std::size_t Count>
    static consteval PackedTable<Row, Count, Characters, Texts...> table(const Row (&source)[Count])
    {
        PackedTable<Row, Count, Characters, Texts...> table{};
        for (std::size_t i = 0; i < Count; ++i) {
            table.rows[i] = source[i];
            table.places[i] = {table.texts.add(source[i].*Texts)...};
            ((table.rows[i].*Texts = std::string_view()), ...);
        }
        return table;
    }
};

// The indices of a table's rows in the order of one of their texts (Text, a pointer to a string_view
// member), worked out when the program is compiled: a packed table keeps the order written, and its
// rows are looked up by that text through these.
template <class Index, auto Text, class Row, std::size_t Count>
consteval std::array<Index, Count> orderBy(const Row (&source)[Count])
{
    static_assert(Count - 1 <= std::numeric_limits<Index>::max(), "every row has an index");
    std::array<Index, Count> order{};
    for (std::size_t i = 0; i < Count; ++i)
        order[i] = static_cast<Index>(i);
    std::ranges::sort(order, {}, [&source](Index row) { return source[row].*Text; });
    return order;
}

// A table's rows as values made when they are read, from rows packed without addresses. Reading a row
// makes its views; nothing is kept.
template <class Row>
class UnpackedRows {
public:
    using Unpack = Row (*)(std::size_t index);

    class iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using reference = Row;
        using pointer = void;

        constexpr iterator() = default;
        constexpr iterator(Unpack unpack, std::size_t index) : unpack_(unpack), index_(index) {}
        Row operator*() const { return unpack_(index_); }
        Row operator[](difference_type n) const { return unpack_(index_ + n); }
        iterator& operator++()
        {
            ++index_;
            return *this;
        }
        iterator operator++(int)
        {
            iterator was = *this;
            ++index_;
            return was;
        }
        iterator& operator--()
        {
            --index_;
            return *this;
        }
        iterator operator--(int)
        {
            iterator was = *this;
            --index_;
            return was;
        }
        iterator& operator+=(difference_type n)
        {
            index_ += n;
            return *this;
        }
        iterator& operator-=(difference_type n)
        {
            index_ -= n;
            return *this;
        }
        friend iterator operator+(iterator it, difference_type n) { return it += n; }
        friend iterator operator+(difference_type n, iterator it) { return it += n; }
        friend iterator operator-(iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(iterator a, iterator b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(iterator a, iterator b) { return a.index_ == b.index_; }
        friend auto operator<=>(iterator a, iterator b) { return a.index_ <=> b.index_; }

    private:
        Unpack unpack_ = nullptr;
        std::size_t index_ = 0;
    };

    constexpr UnpackedRows(std::size_t size, Unpack unpack) : size_(size), unpack_(unpack) {}
    iterator begin() const { return {unpack_, 0}; }
    iterator end() const { return {unpack_, size_}; }
    std::size_t size() const { return size_; }
    Row operator[](std::size_t index) const { return unpack_(index); }

private:
    std::size_t size_;
    Unpack unpack_;
};

// The rows of a packed table that lives as long as the program, made as they are read.
template <const auto& table>
auto unpackedRows()
{
    using Row = decltype(table[0]);
    return UnpackedRows<Row>(table.size(), [](std::size_t index) { return table[index]; });
}

} // namespace quenlor
