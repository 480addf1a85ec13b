// Opening a design file by its path: every way a file can be unfit gives
// its fault, one line in either language, and a good file gives its design.

#include "files/design_file_loading.h"
#include "files/design_file_writer.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_permissions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the system temp directory and works only inside it; TearDown
// empties and removes that folder, so no test sees another's files.
class DesignFileLoading : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps two runs of the suite at the same time from sharing or
        // removing each other's folder.
        folder = fs::temp_directory_path() / ("quillform_loading_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        // Owner rights on the folder are set again before removal so that remove_all can list and
        // delete its entries.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }

    // Binary mode writes the bytes exactly, with no line-end translation. The temporary stream is
    // flushed and closed at the end of the statement, so the file is complete before its path is
    // returned.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // A file of the size whose blocks are never written: it costs no disk.
    std::string sparse(const std::string& name, std::uintmax_t size)
    {
        const std::string path = write(name, "");
        fs::resize_file(path, size);
        return path;
    }

    // A button and a label, written by the writer itself, give a file the loader must accept; the
    // last test expects their names 按钮1 and 标签1 back.
    static std::string goodDesign()
    {
        DesignDocument document;
        document.addComponent(ComponentKind::Button);
        document.addComponent(ComponentKind::Label);
        return designFileText(document);
    }

    fs::path folder;
};

TEST_F(DesignFileLoading, EveryUnfitFileGivesItsReason)
{
    const std::string good = goodDesign();
    const std::string fifo = (folder / "pipe.quillform").string();
    // A pipe with no writer: opening it to read would wait for one, which the time check in the
    // loop would show.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder / "folder.quillform");

    // How the tool says it (Chinese) and how a script would (English).
    struct Case {
        const char* what;
        std::string path;
        std::string chineseStart;
        std::string englishStart;
    };
    // For the over-the-limit case, 300u << 20 is 314572800 bytes, shown as 300.0 MB, so a MB here
    // is 2^20 bytes. A file of exactly designFileSizeLimit bytes is not refused for its size but
    // read, and fails as JSON instead. A truncated file is checked only up to "第 " and "input at
    // line ", since where half the text ends decides the line and column.
    const Case cases[] = {
        {"missing", (folder / "nothing.quillform").string(), "文件不存在", "no such file"},
        {"under a file", write("plain", "x") + "/a.quillform", "路径中有一段不是文件夹",
         "a part of the path is not a folder"},
        {"a folder", (folder / "folder.quillform").string(), "这是一个文件夹，不是设计文件",
         "a folder, not a design file"},
        {"a named pipe", fifo, "这不是普通文件", "not a plain file"},
        {"a device", "/dev/zero", "这不是普通文件", "not a plain file"},
        {"empty", write("empty.quillform", ""), "文件是空的 (0 字节)", "the file is empty (0 bytes)"},
        {"over the limit", sparse("huge.quillform", 300u << 20), "文件有 300.0 MB，超过了设计文件的上限 64.0 MB，没有读取",
         "the file is 300.0 MB, over the design file limit of 64.0 MB; not read"},
        {"at the limit, read", sparse("full.quillform", designFileSizeLimit), "第 1 行第 1 列：JSON 语法错误",
         "input at line 1, column 1: not valid JSON"},
        {"a read error", "/proc/self/mem", "读取文件时出错 (Input/output error)",
         "input: could not be read (Input/output error)"},
        {"not UTF-8", write("latin1.quillform", "{\"window\": {\"name\": \"caf\xe9\"}}"),
         "第 1 行第 26 列：JSON 语法错误（不是合法的 UTF-8 编码）", "input at line 1, column 26: not valid JSON"},
        {"UTF-16", write("utf16.quillform", std::string("\xff\xfe{\0}\0", 6)), "第 1 行第 1 列：JSON 语法错误",
         "input at line 1, column 1: not valid JSON"},
        {"not JSON", write("text.quillform", "登录窗口\n"), "第 1 行第 1 列：JSON 语法错误",
         "input at line 1, column 1: not valid JSON"},
        {"a wrong type", write("type.quillform", "{\"window\": {\"outerWidth\": \"wide\"}}"),
         "window.outerWidth：应为 32 位整数", "window.outerWidth: expected a 32-bit integer"},
        {"an unknown field", write("field.quillform", "{\"components\": [{\"kind\": \"按钮\", \"colour\": 1}]}"),
         "components[0]：未知字段 \"colour\"", "components[0]: unknown field \"colour\""},
        {"a newer format", write("newer.quillform", "{\"format\": 3}"), "format：格式 3 太新，本工具最高只能读取格式 2",
         "format: 3 is newer than this tool reads (2)"},
        {"truncated", write("cut.quillform", good.substr(0, good.size() / 2)), "第 ", "input at line "},
        {"a control character in a name",
         write("name.quillform", "{\"components\": [{\"kind\": \"标签\", \"name\": \"a\\u000ab\"}]}"),
         "components[0].name：含有控制字符或换行符", "components[0].name: holds a control character or line break"},
    };
    for (const Case& c : cases) {
        DesignDocument scratch;
        const auto started = std::chrono::steady_clock::now();
        const std::optional<FileFault> fault = loadDesignFile(c.path, scratch);
        // Without a fault there is nothing to print, so the test stops here rather than going on
        // with a null optional.
        ASSERT_TRUE(fault) << c.what;
        const std::string chinese = chineseLine(*fault);
        const std::string english = englishLine(*fault);
        // Only the start of each line is compared, so details after it, such as the system's own
        // error text, may differ.
        EXPECT_TRUE(chinese.starts_with(c.chineseStart)) << c.what << ": " << chinese;
        EXPECT_TRUE(english.starts_with(c.englishStart)) << c.what << ": " << english;
        EXPECT_EQ(chinese.find('\n'), std::string::npos) << c.what << ": one line";
        EXPECT_EQ(english.find('\n'), std::string::npos) << c.what << ": one line";
        // Not a timing test: a file read whole, or a pipe waited on, would
        // take seconds or never end.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20)) << c.what;
    }
}

TEST_F(DesignFileLoading, AFileTheUserCannotReadIsTold)
{
    const std::string path = write("locked.quillform", goodDesign());
    // The file is left with no read, write or run rights for anyone, owner included.
    fs::permissions(path, fs::perms::none);
    const FileModesApply modes;
    DesignDocument scratch;
    const std::optional<FileFault> fault = loadDesignFile(path, scratch);
    ASSERT_TRUE(fault);
    EXPECT_EQ(chineseLine(*fault), "没有读取这个文件的权限");
    EXPECT_EQ(englishLine(*fault), "no permission to read the file");
}

TEST_F(DesignFileLoading, AGoodFileGivesItsDesignInPlaceOfWhatScratchHeld)
{
    DesignDocument scratch;
    // The scratch document already holds a check box. The counts and names below show that the
    // loaded design takes its place rather than being added after it, and that the check box did
    // not move on the button's numbering.
    scratch.addComponent(ComponentKind::CheckBox);
    ASSERT_EQ(loadDesignFile(write("good.quillform", goodDesign()), scratch), std::nullopt);
    ASSERT_EQ(scratch.createdCount(), 2);
    EXPECT_EQ(scratch.component(1)->name, "按钮1");
    EXPECT_EQ(scratch.component(2)->name, "标签1");
}

}  // namespace
