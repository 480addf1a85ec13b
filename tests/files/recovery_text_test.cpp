// The recovery copy: a design and the file it belongs to come back as they
// were written, and a damaged copy is told, not guessed at.

#include "files/design_file_writer.h"
#include "files/design_file_loading.h"
#include "files/recovery_text.h"
#include "tests/design_edits.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// Builds a design that exercises the round trip: an edit box whose caption holds a CR LF line
// break, a button, entry 2 marked deleted, and a window name in Chinese. It returns the document
// it was given, so it can be used inside an expression.
DesignDocument& sample(DesignDocument& document)
{
    addEdited(document, ComponentKind::EditBox, [](ComponentRecord& r) { r.caption = "第一行\r\n第二行"; });
    document.addComponent(ComponentKind::Button);
    document.setDeleted(2, true);
    editWindow(document, [](WindowRecord& w) { w.name = "登录"; });
    return document;
}

TEST(RecoveryText, DesignAndFileComeBack)
{
    DesignDocument document;
    sample(document);
    // The file lines to try: none at all, a UTF-8 path, and a path holding a line break, a literal
    // %20, DEL, a control byte and a tab. Then one with bytes that are not UTF-8, and one ending
    // in a space. Each must come back byte for byte, so the %20 in a name must not be read back as
    // a space.
    const std::optional<std::string> files[] = {
        std::nullopt,
        "/home/用户/登录.quillform",
        std::string("/tmp/line\nbreak%20and\x7f\x01 tab\t.quillform"),
        std::string("/tmp/not-utf8-\xff\xfe.quillform"),
        std::string("/tmp/trailing space "),
    };
    for (const std::optional<std::string>& file : files) {
        const std::string text = recoveryText(document, file);
        DesignDocument read;
        // Starts as "stale" so the check below proves the reader writes the file, including
        // nullopt for a copy that names no file.
        std::optional<std::string> readFile = "stale";
        // On failure, the first 120 characters show the header lines.
        ASSERT_EQ(readRecoveryText(text, read, readFile), std::nullopt) << text.substr(0, 120);
        EXPECT_EQ(readFile, file);
        EXPECT_EQ(designFileText(read), designFileText(document));
        // The design part is taken from the first '{', which holds only while the header lines
        // carry no brace, as with every path here. It must equal the plain design file text.
        EXPECT_EQ(text.substr(text.find('{')), designFileText(document)) << "the design part is a design file";
        // Building a snapshot first and writing it gives the same text as writing the document
        // directly.
        EXPECT_EQ(recoveryText(recoverySnapshot(document, file)), text) << "a snapshot gives the same text";
    }
}

TEST(RecoveryText, DamagedCopiesAreTold)
{
    DesignDocument document;
    const std::string design = designFileText(sample(document));
    struct Case {
        std::string text;
        std::string english;
        std::string chinese;
    };
    // Expected lines are matched as prefixes, since some faults carry more text after them. A
    // header with version 2 is not taken as a copy at all. "file:x", without the space, is a bad
    // line. "file: a%4" is cut short and "%zz" holds no hex digits. "file:" followed by a newline
    // passes the header checks, so the last case fails only in its cut design and reports a JSON
    // syntax position.
    const Case cases[] = {
        {"", "not a recovery copy (no \"quillform-recovery 1\" line)",
         "不是恢复副本（没有 \"quillform-recovery 1\" 这一行）"},
        {design, "not a recovery copy", "不是恢复副本"},
        {"quillform-recovery 2\nfile:\n" + design, "not a recovery copy", "不是恢复副本"},
        {"quillform-recovery 1\n" + design, "recovery copy: no \"file:\" line", "恢复副本缺少 \"file:\" 这一行"},
        {"quillform-recovery 1\nfile:", "recovery copy: no \"file:\" line", "恢复副本缺少 \"file:\" 这一行"},
        {"quillform-recovery 1\nfile:x\n" + design, "recovery copy: bad \"file:\" line",
         "恢复副本的 \"file:\" 行格式不对"},
        {"quillform-recovery 1\nfile: a%4\n" + design, "recovery copy: bad escape",
         "恢复副本的 \"file:\" 行里有无效的 % 转义"},
        {"quillform-recovery 1\nfile: a%zz\n" + design, "recovery copy: bad escape",
         "恢复副本的 \"file:\" 行里有无效的 % 转义"},
        {"quillform-recovery 1\nfile:\n" + design.substr(0, design.size() / 2), "input at line ", "第 "},
    };
    for (const Case& c : cases) {
        DesignDocument read;
        std::optional<std::string> file;
        // The file out-parameter is not checked here; only the fault matters.
        const std::optional<FileFault> fault = readRecoveryText(c.text, read, file);
        ASSERT_TRUE(fault) << c.english;
        EXPECT_TRUE(englishLine(*fault).starts_with(c.english)) << englishLine(*fault);
        EXPECT_TRUE(chineseLine(*fault).starts_with(c.chinese)) << chineseLine(*fault);
    }
}

// The tool reads a copy by its path, streaming its design part: it gives
// exactly what reading the copy's text gives, design, file or fault.
TEST(RecoveryText, ACopyReadFromItsPathGivesWhatItsTextGives)
{
    DesignDocument document;
    const std::string design = designFileText(sample(document));
    const std::string copies[] = {
        recoveryText(document, std::nullopt),
        recoveryText(document, std::string("/home/用户/a%b\nc.quillform")),
        design,
        "quillform-recovery 1\n" + design,
        "quillform-recovery 1\nfile:",
        "quillform-recovery 1\nfile:x\n" + design,
        "quillform-recovery 1\nfile: a%zz\n" + design,
        "quillform-recovery 1\nfile:\n" + design.substr(0, design.size() / 2),
        "quillform-recovery 1\nfile:\n{\"window\": {\"left\": 1.5}}",
    };
    // The process id keeps runs at the same time from writing the same file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quillform_recovery_" + std::to_string(::getpid()));
    for (const std::string& copy : copies) {
        // The stream is a temporary, so it is flushed and closed before the copy is loaded.
        std::ofstream(path, std::ios::binary) << copy;
        DesignDocument fromText;
        DesignDocument fromPath;
        std::optional<std::string> textFile;
        std::optional<std::string> pathFile;
        const std::optional<FileFault> textFault = readRecoveryText(copy, fromText, textFile);
        // Loading by path must give the same fault, compared whole, or none when the text reads
        // cleanly.
        EXPECT_EQ(loadRecoveryCopy(path.string(), fromPath, pathFile), textFault) << copy.substr(0, 60);
        if (!textFault) {
            EXPECT_EQ(pathFile, textFile);
            EXPECT_EQ(designFileText(fromPath), designFileText(fromText));
        }
    }
    // Opening for output truncates, leaving a zero-byte file. Its Empty fault is one that reading
    // text cannot give, so it is checked on its own.
    std::ofstream(path, std::ios::binary).flush();
    DesignDocument scratch;
    std::optional<std::string> file;
    EXPECT_EQ(englishOf(loadRecoveryCopy(path.string(), scratch, file)), "the file is empty (0 bytes), not a design file");
    std::filesystem::remove(path);
}

}  // namespace
