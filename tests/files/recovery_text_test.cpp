// The recovery copy: a design and the file it belongs to come back as they
// were written, and a damaged copy is told, not guessed at.

#include "files/design_file_writer.h"
#include "files/recovery_text.h"
#include "tests/design_edits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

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
        std::optional<std::string> readFile = "stale";
        ASSERT_EQ(readRecoveryText(text, read, readFile), "") << text.substr(0, 120);
        EXPECT_EQ(readFile, file);
        EXPECT_EQ(designFileText(read), designFileText(document));
        EXPECT_EQ(text.substr(text.find('{')), designFileText(document)) << "the design part is a design file";
        EXPECT_EQ(recoveryText(recoverySnapshot(document, file)), text) << "a snapshot gives the same text";
    }
}

TEST(RecoveryText, DamagedCopiesAreTold)
{
    DesignDocument document;
    const std::string design = designFileText(sample(document));
    struct Case {
        std::string text;
        std::string problemStart;
    };
    const Case cases[] = {
        {"", "not a recovery copy"},
        {design, "not a recovery copy"},
        {"quillform-recovery 2\nfile:\n" + design, "not a recovery copy"},
        {"quillform-recovery 1\n" + design, "recovery copy: no \"file:\" line"},
        {"quillform-recovery 1\nfile:", "recovery copy: no \"file:\" line"},
        {"quillform-recovery 1\nfile:x\n" + design, "recovery copy: bad \"file:\" line"},
        {"quillform-recovery 1\nfile: a%4\n" + design, "recovery copy: bad escape"},
        {"quillform-recovery 1\nfile: a%zz\n" + design, "recovery copy: bad escape"},
        {"quillform-recovery 1\nfile:\n" + design.substr(0, design.size() / 2), "input at line "},
    };
    for (const Case& c : cases) {
        DesignDocument read;
        std::optional<std::string> file;
        const std::string problem = readRecoveryText(c.text, read, file);
        EXPECT_TRUE(problem.starts_with(c.problemStart)) << problem;
    }
}

}  // namespace
