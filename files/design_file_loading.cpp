#include "files/design_file_loading.h"

#include "files/design_file_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string systemReason(int error)
{
    switch (error) {
    case ENOENT: return "文件不存在";
    case ENOTDIR: return "路径中有一段不是文件夹";
    case EACCES:
    case EPERM: return "没有读取这个文件的权限";
    case ELOOP: return "符号链接太多层";
    case ENAMETOOLONG: return "文件名太长";
    default: return std::string("无法打开文件 (") + std::strerror(error) + ")";
    }
}

std::string readFailure(int error)
{
    return "读取文件时出错 (" + std::string(std::strerror(error ? error : EIO)) + ")";
}

std::string megabytes(std::uint64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// Closes the stream however the reading ends.
struct StreamCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::string loadDesignFile(const std::string& path, DesignDocument& scratch)
{
    scratch.clear();
    // Not blocking: opening a named pipe would otherwise wait for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == EISDIR ? "这是一个文件夹，不是设计文件" : systemReason(errno);
    std::FILE* opened = ::fdopen(descriptor, "rb");
    if (!opened) {
        const int error = errno;
        ::close(descriptor);
        return systemReason(error);
    }
    const std::unique_ptr<std::FILE, StreamCloser> file(opened);

    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return systemReason(errno);
    if (S_ISDIR(status.st_mode))
        return "这是一个文件夹，不是设计文件";
    // A device or a pipe may never end; /dev/zero would be read forever.
    if (!S_ISREG(status.st_mode))
        return "这不是普通文件（设备、管道或套接字），不是设计文件";
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > designFileSizeLimit)
        return "文件有 " + megabytes(size) + "，超过了设计文件的上限 " + megabytes(designFileSizeLimit) +
               "，没有读取";
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);

    // Files the kernel makes up report no size; only a real end is empty.
    const int first = std::fgetc(file.get());
    if (first == EOF)
        return std::ferror(file.get()) ? readFailure(errno) : "文件是空的 (0 字节)，不是设计文件";
    std::ungetc(first, file.get());

    errno = 0;
    std::string problem = readDesignFile(file.get(), scratch);
    if (std::ferror(file.get()))
        return readFailure(errno);
    return problem;
}
