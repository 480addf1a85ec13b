/*
 * Builds the generated program's text in blocks, each reserved to at least 64 KiB, and writes
 * every line whole into the last block through roomFor. Once a sink is set, roomFor sends all kept
 * blocks to it when the last one is full, and keeps the last block's storage for the next lines.
 * Because line, blankLine, raw and openIndentation all pass through roomFor, size_ counts every
 * byte, whether it was kept or streamed. flush sends what remains and reports whether the sink and
 * every earlier take succeeded.
 */
#include "codegen/code_text.h"

#include <algorithm>

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr std::size_t indentWidth = 4;
// Deeper than any generated line; a level beyond it is written at this depth.
constexpr std::string_view spaces = "                                                                ";

}  // namespace

std::string_view CodeText::indentation() const
{
    // A negative level counts as zero, and level 3 gives 12 spaces; any width past the spaces
    // string is capped at the string's length.
    const std::size_t width = static_cast<std::size_t>(std::max(level_, 0)) * indentWidth;
    return spaces.substr(0, std::min(width, spaces.size()));
}

std::string& CodeText::roomFor(std::size_t n)
{
    // The test is against capacity, not blockSize, so an appended line never makes the string
    // reallocate and never spills into a second block.
    if (blocks_.empty() || blocks_.back().size() + n > blocks_.back().capacity()) {
        if (sink_ && !blocks_.empty()) {
            sendKept();
        } else {
            blocks_.emplace_back();
        }
        blocks_.back().reserve(std::max(blockSize, n));
    }
    // The count is raised as soon as room is granted, so callers must append exactly n bytes.
    size_ += n;
    return blocks_.back();
}

void CodeText::sendKept()
{
    // streamFailed_ stays true once set, and take is still called after a failure because it is
    // evaluated before the old flag.
    for (std::string& block : blocks_)
        if (!block.empty())
            streamFailed_ = !sink_->take(block) || streamFailed_;
    // The storage the sink handed back last, its memory already touched,
    // takes the next lines.
    if (blocks_.size() > 1)
        blocks_.erase(blocks_.begin(), blocks_.end() - 1);
}

bool CodeText::flush()
{
    if (!sink_)
        return true;
    sendKept();
    // Dropping the one block sendKept leaves behind makes blocks() empty once the text is flushed.
    blocks_.clear();
    return sink_->finish() && !streamFailed_;
}

void CodeText::line(std::span<const std::string_view> pieces)
{
    const std::string_view indent = indentation();
    // The total covers the indentation, every piece and CR LF, which is what roomFor needs to keep
    // the line in one block.
    std::size_t n = indent.size() + lineEnd.size();
    for (std::string_view piece : pieces)
        n += piece.size();
    std::string& block = roomFor(n);
    block.append(indent);
    for (std::string_view piece : pieces)
        block.append(piece);
    block.append(lineEnd);
}

void CodeText::whitespaceLine() { line({}); }

void CodeText::blankLine() { roomFor(lineEnd.size()).append(lineEnd); }

void CodeText::openIndentation() { raw(indentation()); }

void CodeText::raw(std::string_view bytes)
{
    // Skipping empty input means an empty write never starts a new block or sends kept ones.
    if (!bytes.empty())
        roomFor(bytes.size()).append(bytes);
}

std::string CodeText::str() const
{
    std::string text;
    // When the text streams, size_ also counts bytes already sent, so this reserves more than the
    // kept blocks hold.
    text.reserve(size_);
    for (const std::string& block : blocks_)
        text.append(block);
    return text;
}

bool writeCodeText(const CodeText& text, std::FILE* file)
{
    // Blocks written before a short write stay in the file.
    for (const std::string& block : text.blocks())
        if (std::fwrite(block.data(), 1, block.size(), file) != block.size())
            return false;
    return true;
}

bool FileBlockSink::take(std::string& block)
{
    // After a failed write nothing more is written.
    if (!failed_)
        failed_ = std::fwrite(block.data(), 1, block.size(), file_) != block.size();
    // The block is cleared even after a failed write, so the storage always comes back empty.
    block.clear();
    return !failed_;
}
