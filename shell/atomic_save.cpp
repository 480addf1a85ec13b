/*
 * Saves a design's bytes through QSaveFile, turning each failure into a reason in Chinese.
 * saveAtomically first refuses a folder, a path that is not a regular file, and a missing parent
 * folder. Then it opens, writes and commits, and resets errno before each of these calls, so
 * systemReason reads that call's own error code.
 */
#include "shell/atomic_save.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

std::string utf8(const QString& text)
{
    // QString::toStdString yields UTF-8.
    return text.toStdString();
}

// errno as it stood right after the call that failed, in Chinese, with
// Qt's own words after it.
std::string systemReason(int error, const QString& qtWords)
{
    // EACCES and EPERM share one reason, and any code not listed gets the general one. Qt's text
    // is added in parentheses only when it has any. Example: ENOSPC with "No space" gives the
    // disk-full reason followed by " (No space)".
    std::string reason;
    switch (error) {
    case EACCES:
    case EPERM: reason = "没有在这个文件夹里写入的权限"; break;
    case EROFS: reason = "这是只读的文件系统"; break;
    case ENOSPC: reason = "磁盘已满"; break;
    case EDQUOT: reason = "磁盘配额已用完"; break;
    case EFBIG: reason = "文件超过了系统允许的大小"; break;
    case EIO: reason = "磁盘读写出错"; break;
    case ENAMETOOLONG: reason = "文件名太长"; break;
    default: reason = "写入失败"; break;
    }
    if (!qtWords.isEmpty())
        reason += " (" + utf8(qtWords) + ")";
    return reason;
}

}  // namespace

std::string saveAtomically(const QString& path, std::string_view bytes)
{
    const QFileInfo target(path);
    if (target.isDir())
        return "这是一个文件夹";
    if (target.exists() && !target.isFile())
        return "这不是普通文件（设备、管道或套接字），设计只保存为普通文件";
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        return "文件夹“" + utf8(QDir::toNativeSeparators(folder.path())) + "”不存在";

    QSaveFile file(path);
    // Cleared so that an error code left by an earlier call is not reported for this one.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return systemReason(errno, file.errorString());
    errno = 0;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        // The error code and Qt's words are taken before cancelWriting, which could change them.
        const int error = errno;
        const QString words = file.errorString();
        // Discards the temporary file, so the target keeps its old content.
        file.cancelWriting();
        return systemReason(error, words);
    }
    errno = 0;
    if (!file.commit())
        return systemReason(errno, file.errorString());
    return {};
}
