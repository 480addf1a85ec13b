#pragma once

#include <cstdio>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text writer of the generated program. It owns indentation (four spaces
// a level) and line ends (CR LF), so emitters write bare line contents.
//
// The text grows in fixed blocks that are never joined while writing: a large
// design then costs no doubling reallocations, each of which would touch fresh
// memory. A line is never split across blocks. A text can also stream: each
// full block goes to a sink at once and the sink hands back storage for the
// next lines, so the whole text is never held.

// Where a streaming text's full blocks go, in order.
class BlockSink {
public:
    virtual ~BlockSink() = default;
    // Takes the block's bytes and leaves in block an empty string to fill
    // next. False once any write has failed.
    virtual bool take(std::string& block) = 0;
    // Waits until every block taken is written; false when any write failed.
    virtual bool finish() = 0;
};

// Writes each block to a file as it is taken; the block's storage comes back.
class FileBlockSink final : public BlockSink {
public:
    explicit FileBlockSink(std::FILE* file) : file_(file) {}
    bool take(std::string& block) override;
    bool finish() override { return !failed_; }

private:
    std::FILE* file_;
    bool failed_ = false;
};

class CodeText {
public:
    // Indentation applies to the lines written after the change.
    void indent() { ++level_; }
    void dedent() { --level_; }

    // The indentation, the pieces, CR LF.
    void line(std::initializer_list<std::string_view> pieces) { line(std::span(pieces.begin(), pieces.size())); }
    void line(std::span<const std::string_view> pieces);
    void line(std::string_view text) { line({text}); }
    // A line of only the indentation, then CR LF.
    void whitespaceLine();
    // CR LF alone, without indentation.
    void blankLine();
    // The indentation without a line end: the program's last bytes.
    void openIndentation();
    // Bytes exactly as given; no indentation, no line end.
    void raw(std::string_view bytes);

    // From now on, blocks that fill up go to the sink instead of being kept.
    // flush() sends what is still kept and waits for the sink; it is false
    // when any write failed.
    void streamTo(BlockSink& sink) { sink_ = &sink; }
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
    void sendKept();
    std::string_view indentation() const;

    static constexpr std::size_t blockSize = 64 * 1024;
    std::vector<std::string> blocks_;
    std::size_t size_ = 0;
    int level_ = 0;
    BlockSink* sink_ = nullptr;
    bool streamFailed_ = false;
};

// Writes the kept blocks one after another, without joining them. False when
// the file reports a write error.
bool writeCodeText(const CodeText& text, std::FILE* file);
