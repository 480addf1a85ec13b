// Saving through QSaveFile: the file holds all of the new bytes, or what it
// held before; every way a write can fail is told in Chinese with the path's
// own trouble, and leaves nothing behind.

#include "shell/atomic_save.h"
#include "tests/support/file_permissions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes beyond a size fail as on a full disk: EFBIG, and no signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

class AtomicSave : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path(const char* name) const { return folder.filePath(u(name)); }
    // Everything in the folder: a failed save leaves no temporary file.
    QStringList entries() const { return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }
};

TEST_F(AtomicSave, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    const QString target = path("登录.quillform");
    put(target, QByteArray(100000, 'x'));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(saveAtomically(target, "short"), "");
    EXPECT_EQ(contentOf(target), "short");
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), QStringList{u("登录.quillform")});
}

TEST_F(AtomicSave, EveryFailureIsToldAndLeavesTheFileAsItWas)
{
    const QByteArray before = "{\"format\": 1}\n";
    const std::string design(200000, 'd');

    struct Case {
        const char* what;
        std::function<QString()> prepare;  // returns the path to save to
        std::string reasonStart;
    };
    const Case cases[] = {
        {"a missing folder", [&] { return path("gone/登录.quillform"); },
         "文件夹“" + QDir::toNativeSeparators(path("gone")).toStdString() + "”不存在"},
        {"a folder", [&] {
             QDir(folder.path()).mkdir(u("folder.quillform"));
             return path("folder.quillform");
         },
         "这是一个文件夹"},
        {"a device", [] { return u("/dev/full"); }, "这不是普通文件（设备、管道或套接字），设计只保存为普通文件"},
    };
    for (const Case& c : cases) {
        const QString target = c.prepare();
        const std::string reason = saveAtomically(target, design);
        EXPECT_TRUE(reason.starts_with(c.reasonStart)) << c.what << ": " << reason;
    }
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)) << "the device is still a device";

    // A full disk: the write stops halfway, the old file stays whole.
    const QString target = path("kept.quillform");
    put(target, before);
    {
        const FileSizeLimit limit(64 * 1024);
        const std::string reason = saveAtomically(target, design);
        EXPECT_TRUE(reason.starts_with("文件超过了系统允许的大小")) << reason;
    }
    EXPECT_EQ(contentOf(target), before);

    // A folder the user may not write into.
    QDir(folder.path()).mkdir(u("locked"));
    const QString locked = path("locked/kept.quillform");
    put(locked, before);
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::ExeOwner);
    {
        const FileModesApply modes;
        const std::string reason = saveAtomically(locked, design);
        EXPECT_TRUE(reason.starts_with("没有在这个文件夹里写入的权限")) << reason;
    }
    QFile::setPermissions(path("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(contentOf(locked), before);
    EXPECT_EQ(QDir(path("locked")).entryList(QDir::Files | QDir::Hidden), QStringList{u("kept.quillform")});

    EXPECT_EQ(entries(), (QStringList{u("folder.quillform"), u("kept.quillform"), u("locked")}))
        << "no temporary file left behind";
}

}  // namespace
