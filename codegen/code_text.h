#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// The text writer of the generated program. It owns indentation (four spaces
// a level) and line ends (CR LF), so emitters write bare line contents.
//
// The text grows in fixed blocks that are never joined while writing: a large
// design then costs no doubling reallocations, each of which would touch fresh
// memory. A line is never split across blocks. A text can also stream: each
// full block goes to a file at once and its storage takes the next lines, so
// the whole text is never held.
class CodeText {
public:
    // Indentation applies to the lines written after the change.
    void indent() { ++level_; }
    void dedent() { --level_; }

    // The indentation, the pieces, CR LF.
    void line(std::initializer_list<std::string_view> pieces);
    void line(std::string_view text) { line({text}); }
    // A line of only the indentation, then CR LF.
    void whitespaceLine();
    // CR LF alone, without indentation.
    void blankLine();
    // The indentation without a line end: the program's last bytes.
    void openIndentation();
    // Bytes exactly as given; no indentation, no line end.
    void raw(std::string_view bytes);

    // From now on, blocks that fill up are written to the file instead of
    // being kept. flush() writes what is still kept; it is false when any
    // write failed, after which nothing more is written.
    void streamTo(std::FILE* file) { stream_ = file; }
    bool flush();

    // Everything written so far, streamed or kept.
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The blocks kept: all of them unless the text streams.
    const std::vector<std::string>& blocks() const { return blocks_; }
    // The whole text in one string: a copy of every block.
    std::string str() const;

private:
    // Room for n more bytes at the end of the last block, starting a new
    // block when they do not fit.
    std::string& roomFor(std::size_t n);
    std::string_view indentation() const;

    static constexpr std::size_t blockSize = 64 * 1024;
    std::vector<std::string> blocks_;
    std::size_t size_ = 0;
    int level_ = 0;
    std::FILE* stream_ = nullptr;
    bool streamFailed_ = false;
};

// Writes the kept blocks one after another, without joining them. False when
// the file reports a write error.
bool writeCodeText(const CodeText& text, std::FILE* file);
