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
    const std::size_t width = static_cast<std::size_t>(std::max(level_, 0)) * indentWidth;
    return spaces.substr(0, std::min(width, spaces.size()));
}

std::string& CodeText::roomFor(std::size_t n)
{
    if (blocks_.empty() || blocks_.back().size() + n > blocks_.back().capacity()) {
        if (stream_ && !blocks_.empty()) {
            if (!streamFailed_)
                streamFailed_ = !writeCodeText(*this, stream_);
            // The last block's memory is already touched: it takes the next lines.
            std::string storage = std::move(blocks_.back());
            storage.clear();
            blocks_.clear();
            blocks_.push_back(std::move(storage));
        } else {
            blocks_.emplace_back();
        }
        blocks_.back().reserve(std::max(blockSize, n));
    }
    size_ += n;
    return blocks_.back();
}

bool CodeText::flush()
{
    if (stream_ && !streamFailed_)
        streamFailed_ = !writeCodeText(*this, stream_);
    if (stream_)
        blocks_.clear();
    return !streamFailed_;
}

void CodeText::line(std::initializer_list<std::string_view> pieces)
{
    const std::string_view indent = indentation();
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
    if (!bytes.empty())
        roomFor(bytes.size()).append(bytes);
}

std::string CodeText::str() const
{
    std::string text;
    text.reserve(size_);
    for (const std::string& block : blocks_)
        text.append(block);
    return text;
}

bool writeCodeText(const CodeText& text, std::FILE* file)
{
    for (const std::string& block : text.blocks())
        if (std::fwrite(block.data(), 1, block.size(), file) != block.size())
            return false;
    return true;
}
