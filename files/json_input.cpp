/*
 * Feeds the bytes of a JSON text to the parser through a cursor and a limit. The source is either
 * one string in memory or a stream read in 64 KiB chunks into two buffers that take turns, so the
 * chunk before the current one can still be read. Each chunk records its offset in the input and
 * the line and column tally at its first byte, worked out when the next chunk is read. This lets
 * locate turn a byte count into a line and column by counting within one chunk only, and quote up
 * to 60 bytes before and 20 bytes after that place from the chunks still kept.
 */
#include "files/json_input.h"

#include "files/message_text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t chunkSize = 64 * 1024;
// How much input an error message shows before and after the place where
// parsing stopped: at most 80 characters together.
constexpr std::uint64_t bytesBefore = 60;
constexpr std::uint64_t bytesAfter = 20;

// A UTF-8 continuation byte has the form 10xxxxxx.
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts characters by counting the bytes that do not continue a character, so the two bytes of
// "é" count as one.
std::uint64_t characterCount(const char* data, std::size_t size)
{
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < size; ++i)
        count += isContinuation(data[i]) ? 0 : 1;
    return count;
}

}  // namespace

JsonInput::JsonInput(std::string_view text)
{
    current_.data = text.data();
    current_.size = text.size();
    cursor_ = text.data();
    limit_ = text.data() + text.size();
    // The whole text is one chunk at offset 0, and finished_ keeps refill from ever reading a
    // stream.
    finished_ = true;
}

JsonInput::JsonInput(std::FILE* file) : file_(file)
{
    // Both buffers are sized once. cursor_ and limit_ start equal, so the first end check calls
    // refill.
    for (std::vector<char>& buffer : buffers_)
        buffer.resize(chunkSize);
}

// Each newline adds a line, and the column restarts after the last one; without a newline the
// column just grows. For example, {2, 5} over "ab\ncd" gives {3, 2}.
JsonInput::Tally JsonInput::advanced(Tally tally, const char* data, std::size_t size)
{
    if (size == 0)
        return tally;  // data may be null: nothing read yet
    const char* end = data + size;
    const char* lastBreak = nullptr;
    for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', end - at))); ++at) {
        ++tally.lines;
        lastBreak = at;
    }
    if (lastBreak)
        tally.column = characterCount(lastBreak + 1, end - lastBreak - 1);
    else
        tally.column += characterCount(data, size);
    return tally;
}

bool JsonInput::refill()
{
    if (finished_)
        return false;
    // The spare buffer is the one the old previous chunk used. Overwriting it is harmless because
    // previous_ is replaced by the current chunk below, whose buffer is left alone.
    std::vector<char>& buffer = buffers_[spare_];
    const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file_);
    // A zero read ends the input for good; ferror separates a failed read from the plain end of
    // the stream.
    if (read == 0) {
        finished_ = true;
        readFailed_ = std::ferror(file_) != 0;
        return false;
    }
    // The new chunk begins where the current one ends, so its tally is the current tally advanced
    // over the current bytes.
    const Tally next = advanced(current_.before, current_.data, current_.size);
    previous_ = current_;
    current_ = {buffer.data(), read, previous_.start + previous_.size, next};
    spare_ = 1 - spare_;
    cursor_ = current_.data;
    limit_ = current_.data + read;
    return true;
}

std::string JsonInput::bytesAround(std::uint64_t at) const
{
    const std::uint64_t end = current_.start + current_.size;
    // The previous chunk is quoted only when it holds bytes and ends exactly where the current one
    // starts.
    const bool previousKept = previous_.size > 0 && previous_.start + previous_.size == current_.start;
    const std::uint64_t firstKept = previousKept ? previous_.start : current_.start;
    const std::uint64_t from = std::max(firstKept, at > bytesBefore ? at - bytesBefore : 0);
    const std::uint64_t to = std::min(end, at + bytesAfter);
    std::string bytes;
    for (std::uint64_t offset = from; offset < to; ++offset) {
        const Chunk& chunk = offset >= current_.start ? current_ : previous_;
        bytes += chunk.data[offset - chunk.start];
    }
    // Whole characters only where the excerpt cuts into the input.
    std::size_t skip = 0;
    // Where the excerpt starts inside the input, up to three leading continuation bytes are
    // dropped, so it does not begin mid-character.
    while (from > 0 && skip < 3 && skip < bytes.size() && isContinuation(bytes[skip]))
        ++skip;
    bytes.erase(0, skip);
    if (to < end) {
        std::size_t lead = bytes.size();
        while (lead > 0 && bytes.size() - lead < 3 && isContinuation(bytes[lead - 1]))
            --lead;
        if (lead > 0) {
            const auto c = static_cast<unsigned char>(bytes[lead - 1]);
            // The lead byte tells the character's length. For example, 0xE4 followed by only one
            // continuation byte is 3 long with 2 present, so both bytes are cut.
            const std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            if (bytes.size() - (lead - 1) < length)
                bytes.resize(lead - 1);
        }
    }
    return bytes;
}

JsonInput::Place JsonInput::locate(std::uint64_t consumed) const
{
    const std::uint64_t end = current_.start + current_.size;
    // The last byte read; at the end of the input, the place just after it.
    const std::uint64_t at = std::min(consumed > 0 ? consumed - 1 : 0, end);
    // The previous chunk is used only for a byte before the current one, and only if one was kept.
    // Otherwise the count runs from the current chunk's start.
    const Chunk& chunk = at >= current_.start || previous_.size == 0 ? current_ : previous_;
    const std::uint64_t inChunk = at >= chunk.start ? at - chunk.start : 0;
    const Tally tally = advanced(chunk.before, chunk.data, static_cast<std::size_t>(inChunk));
    // A byte inside a character stands in that character's column.
    const bool inside = at < end && isContinuation(chunk.data[inChunk]) && tally.column > 0;
    return {tally.lines + 1, tally.column + (inside ? 0 : 1), quotedExcerpt(bytesAround(at))};
}
