// The tool's command line: what each form asks for, and the one-line
// refusals.

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using A = CommandLine::Action;

// One row: the arguments, the action expected, the file it must name, and the opening the produced
// text must have; an empty opening accepts any text.
struct Case {
    std::vector<std::string_view> arguments;
    A action;
    std::optional<std::string> file;
    std::string textStart;
};

// The rows show the rules: after "--" every argument is a file, even one starting with a dash; a
// lone "-" is a file; the first of --help and --version wins; an unknown option refuses even after
// --help.
TEST(CommandLine, EachFormAsksForItsAction)
{
    const Case cases[] = {
        {{}, A::Start, std::nullopt, ""},
        {{"登录.quillform"}, A::Start, "登录.quillform", ""},
        {{"--", "-odd.quillform"}, A::Start, "-odd.quillform", ""},
        {{"-"}, A::Start, "-", ""},
        {{"--help"}, A::Help, std::nullopt, "Usage: quillform [FILE]\n"},
        {{"a.quillform", "--help"}, A::Help, std::nullopt, "Usage: quillform [FILE]\n"},
        {{"--version"}, A::Version, std::nullopt, "quillform 2.0\n"},
        {{"--help", "--version"}, A::Help, std::nullopt, "Usage: quillform [FILE]\n"},
        {{"--frobnicate"}, A::Refuse, std::nullopt, "quillform: unknown option \"--frobnicate\""},
        {{"-platform", "xcb"}, A::Refuse, std::nullopt, "quillform: unknown option \"-platform\""},
        {{"--help", "-x"}, A::Refuse, std::nullopt, "quillform: unknown option \"-x\""},
        {{"a.quillform", "b.quillform"}, A::Refuse, std::nullopt,
         "quillform: more than one file: \"a.quillform\" and \"b.quillform\""},
        {{"a", "--", "b"}, A::Refuse, std::nullopt, "quillform: more than one file"},
        {{"--", "--help"}, A::Start, "--help", ""},
    };
    // Joins the arguments, each after a space, so a failure names its row.
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view argument : c.arguments)
            shown.append(" ").append(argument);
        const CommandLine line = readCommandLine(c.arguments);
        EXPECT_EQ(line.action, c.action) << shown;
        EXPECT_EQ(line.file, c.file) << shown;
        EXPECT_TRUE(line.text.starts_with(c.textStart)) << shown << ": " << line.text;
        if (c.action == A::Refuse) {
            // find gives the first newline, which must be the text's last character: a refusal
            // ends in its only line end.
            EXPECT_EQ(line.text.find('\n'), line.text.size() - 1) << "one line:" << shown;
        }
    }
}

// Whatever an argument holds, the refusal stays one line.
TEST(CommandLine, RefusalsStayOneLine)
{
    // Starts with a dash so it reads as an unknown option, and carries a newline, an escape byte
    // and a carriage return.
    const std::vector<std::string_view> arguments = {"-\n\x1b[31mred\r"};
    const CommandLine line = readCommandLine(arguments);
    ASSERT_EQ(line.action, A::Refuse);
    EXPECT_EQ(line.text.find('\n'), line.text.size() - 1) << line.text;
    // The escape byte must not reach the refusal at all.
    EXPECT_EQ(line.text.find('\x1b'), std::string::npos);
}

}  // namespace
