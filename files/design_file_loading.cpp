#include "files/design_file_loading.h"

#include "files/design_file_reader.h"
#include "files/recovery_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A recovery copy's two lines before its design.
constexpr std::uint64_t recoveryHeaderAllowance = 4096;

FileFault systemFault(int error)
{
    switch (error) {
    case ENOENT: return {.kind = FaultKind::NoSuchFile};
    case ENOTDIR: return {.kind = FaultKind::PathThroughFile};
    case EACCES:
    case EPERM: return {.kind = FaultKind::NoPermission};
    case ELOOP: return {.kind = FaultKind::TooManyLinks};
    case ENAMETOOLONG: return {.kind = FaultKind::NameTooLong};
    case EISDIR: return {.kind = FaultKind::Folder};
    default: return {.kind = FaultKind::CannotOpen, .detail = std::strerror(error)};
    }
}

FileFault readFault(int error)
{
    return {.kind = FaultKind::ReadError, .detail = std::strerror(error ? error : EIO)};
}

// Closes the stream however the reading ends.
struct StreamCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Opens the file at path as a design file is opened, and has `read` read it:
// only a plain file, not over `limit` bytes and not empty; a read error of
// the stream is the fault whatever `read` made of the bytes it got.
template <typename Read>
std::optional<FileFault> load(const std::string& path, std::uint64_t limit, const Read& read)
{
    // Not blocking: opening a named pipe would otherwise wait for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return systemFault(errno);
    std::FILE* opened = ::fdopen(descriptor, "rb");
    if (!opened) {
        const int error = errno;
        ::close(descriptor);
        return systemFault(error);
    }
    const std::unique_ptr<std::FILE, StreamCloser> file(opened);

    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return systemFault(errno);
    if (S_ISDIR(status.st_mode))
        return FileFault{.kind = FaultKind::Folder};
    // A device or a pipe may never end; /dev/zero would be read forever.
    if (!S_ISREG(status.st_mode))
        return FileFault{.kind = FaultKind::NotPlainFile};
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > limit)
        return FileFault{.kind = FaultKind::TooLarge, .number = static_cast<std::int64_t>(size)};
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);

    // Files the kernel makes up report no size; only a real end is empty.
    const int first = std::fgetc(file.get());
    if (first == EOF)
        return std::ferror(file.get()) ? readFault(errno) : FileFault{.kind = FaultKind::Empty};
    std::ungetc(first, file.get());

    errno = 0;
    std::optional<FileFault> fault = read(file.get());
    if (std::ferror(file.get()))
        return readFault(errno);
    return fault;
}

}  // namespace

std::optional<FileFault> loadDesignFile(const std::string& path, DesignDocument& scratch)
{
    scratch.clear();
    return load(path, designFileSizeLimit, [&](std::FILE* file) { return readDesignFile(file, scratch); });
}

std::optional<FileFault> loadRecoveryCopy(const std::string& path, DesignDocument& scratch,
                                          std::optional<std::string>& file)
{
    scratch.clear();
    file.reset();
    return load(path, designFileSizeLimit + recoveryHeaderAllowance,
                [&](std::FILE* input) { return readRecoveryCopy(input, scratch, file); });
}
