#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// The bytes of a JSON text as the parser reads them, from memory or from a
// stream. A stream is read in chunks, so the input never has to be held
// whole; the current and the previous chunk are kept so that the place
// where parsing stopped can still be found and quoted.
class JsonInput {
public:
    explicit JsonInput(std::string_view text);
    explicit JsonInput(std::FILE* file);
    JsonInput(const JsonInput&) = delete;
    JsonInput& operator=(const JsonInput&) = delete;

    // An input iterator over the bytes for nlohmann's iterator adapter. All
    // iterators share the input's read position.
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        Iterator() = default;
        explicit Iterator(JsonInput* input) : input_(input) {}
        reference operator*() const { return *input_->cursor_; }
        Iterator& operator++()
        {
            ++input_->cursor_;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.atEnd() == b.atEnd(); }

    private:
        bool atEnd() const { return !input_ || (input_->cursor_ == input_->limit_ && !input_->refill()); }
        JsonInput* input_ = nullptr;
    };

    Iterator begin() { return Iterator(this); }
    Iterator end() { return Iterator(); }

    struct Place {
        std::uint64_t line = 1;
        std::uint64_t column = 1;  // in characters
        std::string excerpt;       // quoted, one line
    };
    // Where the parser stopped once it had read `consumed` bytes: line and
    // column of the last byte it read, and the input around that byte.
    Place locate(std::uint64_t consumed) const;

    bool readFailed() const { return readFailed_; }

private:
    // Lines and characters since the last line break, before some offset.
    struct Tally {
        std::uint64_t lines = 0;
        std::uint64_t column = 0;
    };
    struct Chunk {
        const char* data = nullptr;
        std::size_t size = 0;
        std::uint64_t start = 0;  // offset of data[0] in the input
        Tally before;             // the tally at data[0]
    };

    static Tally advanced(Tally tally, const char* data, std::size_t size);
    bool refill();
    std::string bytesAround(std::uint64_t at) const;

    Chunk current_;
    Chunk previous_;
    const char* cursor_ = nullptr;
    const char* limit_ = nullptr;
    std::FILE* file_ = nullptr;
    std::array<std::vector<char>, 2> buffers_;
    std::size_t spare_ = 0;
    bool finished_ = false;
    bool readFailed_ = false;
};
