// A design written to a file and read back is the same design: every record,
// the window, the numbering that goes on from it, and the program.
#include "codegen/generate_program.h"
#include "document/component_kind.h"
#include "document/design_copy.h"
#include "document/vocabulary.h"
#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "tests/design_edits.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using K = ComponentKind;

// Texts a design can hold: the tool's own words, quotes, escapes, control
// characters, characters outside the BMP, line separators, a byte order mark.
class RandomDesign {
public:
    explicit RandomDesign(std::uint32_t seed) : random_(seed) {}

    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }

    std::string text(bool forName)
    {
        static constexpr std::string_view pieces[] = {
            "a", "Z", "_", "9", " ", "'", "\"", "\\", "/", "标签", "真", "é", "\xF0\x9F\x98\x80", "\xEF\xBB\xBF",
            "{", "}", "[", "]", ":", ",", "\\u0041", "\r\n", "\n", "\t", std::string_view("\0", 1), "\x1f", "\x7f",
            "\xC2\x85", "\xE2\x80\xA8"};
        // Names hold no control character or line break: the tool never stores one.
        const std::size_t usable = forName ? 21 : std::size(pieces);
        std::string text;
        for (std::size_t n = below(8); n > 0; --n)
            text += pieces[below(usable)];
        return text;
    }

    std::string choice()
    {
        using namespace vocabulary;
        static constexpr std::string_view words[] = {yes, no, alignLeft, alignCenter, alignRight, scrollNone,
                                                     scrollVertical, scrollBoth, inputPassword, inputReadOnly};
        return chance(80) ? std::string(words[below(std::size(words))]) : text(false);
    }

    int coordinate() { return chance(90) ? static_cast<int>(below(800)) - 100 : static_cast<int>(random_()); }

    // One call of a mutator, as an edit of the tool would make it.
    void act(DesignDocument& document)
    {
        const std::int32_t count = document.createdCount();
        const auto anyNumber = [&] { return static_cast<std::int32_t>(below(static_cast<std::size_t>(count))) + 1; };
        switch (count == 0 ? 0 : below(6)) {
        case 0:
        case 1: document.addComponent(allComponentKinds[below(allComponentKinds.size())]); return;
        case 2: document.setDeleted(anyNumber(), chance(50)); return;
        case 3:
            document.setEventFlag(chance(20) ? 0 : anyNumber(), static_cast<int>(below(eventRowCount)), chance(60));
            return;
        case 4: {
            ComponentRecord record = *document.component(anyNumber());
            if (chance(30)) record.name = text(true);
            if (chance(50)) record.caption = text(false);
            if (chance(30)) record.fontName = text(false);
            if (chance(30)) record.fontSize = coordinate();
            if (chance(50)) record.bounds = {coordinate(), coordinate(), coordinate(), coordinate()};
            for (ChoiceText* stored : {&record.alignment, &record.scrollBars, &record.multiline, &record.inputMode,
                                       &record.disabled, &record.checked})
                if (chance(20))
                    *stored = choice();
            document.setComponent(std::move(record));
            return;
        }
        default:
            editWindow(document, [&](WindowRecord& w) {
                if (chance(40)) w.name = text(true);
                if (chance(40)) w.caption = text(false);
                if (chance(40)) w.clientSize = {coordinate(), coordinate()};
                if (chance(40)) w.left = static_cast<std::int32_t>(random_());
                if (chance(40)) w.top = coordinate();
                if (chance(40)) w.resizable = choice();
            });
        }
    }

private:
    std::mt19937 random_;
};

void expectSameDesign(const DesignDocument& actual, const DesignDocument& expected, const std::string& context)
{
    EXPECT_EQ(actual.window(), expected.window()) << context;
    ASSERT_EQ(actual.createdCount(), expected.createdCount()) << context;
    EXPECT_EQ(actual.deletedCount(), expected.deletedCount()) << context;
    for (std::int32_t number = 1; number <= expected.createdCount(); ++number)
        EXPECT_EQ(*actual.component(number), *expected.component(number)) << context << ", component " << number;
    for (const K kind : allComponentKinds)
        EXPECT_EQ(actual.numbersOf(kind), expected.numbersOf(kind)) << context;
}

// The next component of each kind gets the same number and name in every one.
void expectSameNextNames(std::initializer_list<DesignDocument*> documents, const std::string& context)
{
    for (const K kind : allComponentKinds) {
        DesignDocument& first = **documents.begin();
        const std::int32_t number = first.addComponent(kind);
        for (DesignDocument* other : documents) {
            if (other == &first)
                continue;
            EXPECT_EQ(other->addComponent(kind), number) << context;
            EXPECT_EQ(other->component(number)->name, first.component(number)->name) << context;
        }
    }
}

TEST(DesignFileRoundTrip, RandomDesignsComeBackRecordForRecord)
{
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        RandomDesign random(seed);
        DesignDocument original;
        for (std::size_t steps = random.below(120); steps > 0; --steps)
            random.act(original);
        const std::string context = "seed " + std::to_string(seed);

        const std::string text = designFileText(original);
        DesignDocument read;
        ASSERT_EQ(readDesignFile(text, read), std::nullopt) << context;
        expectSameDesign(read, original, context);
        EXPECT_EQ(designFileText(read), text) << context;
        EXPECT_EQ(generateProgram(read), generateProgram(original)) << context;

        DesignDocument copy;
        copy.addComponent(K::Button);
        copyDesign(original, copy);
        expectSameDesign(copy, original, context + ", copied");

        expectSameNextNames({&original, &read, &copy}, context);
    }
}

TEST(DesignFileRoundTrip, FileHoldsAFieldALineFormatFirst)
{
    DesignDocument document;
    addEdited(document, K::Button, [](ComponentRecord& r) {
        r.caption = "say \"hi\"\\\r\n\x01";
        r.events.set(0, true);
        r.events.set(15, true);
        r.bounds = {16, -48, 88, 32};
    });
    document.setDeleted(1, true);
    editWindow(document, [](WindowRecord& w) { w.events.set(2, true); });
    EXPECT_EQ(designFileText(document),
              "{\n"
              "  \"format\": 1,\n"
              "  \"window\": {\n"
              "    \"name\": \"启动窗口\",\n"
              "    \"caption\": \"Quillform_DesignWindow\",\n"
              "    \"outerWidth\": 347,\n"
              "    \"outerHeight\": 250,\n"
              "    \"left\": 100,\n"
              "    \"top\": 100,\n"
              "    \"resizable\": \"假\",\n"
              "    \"events\": [0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0]\n"
              "  },\n"
              "  \"components\": [\n"
              "    {\n"
              "      \"kind\": \"按钮\",\n"
              "      \"name\": \"按钮1\",\n"
              "      \"deleted\": true,\n"
              "      \"caption\": \"say \\\"hi\\\"\\\\\\u000d\\u000a\\u0001\",\n"
              "      \"left\": 16,\n"
              "      \"top\": -48,\n"
              "      \"width\": 88,\n"
              "      \"height\": 32,\n"
              "      \"fontName\": \"微软雅黑\",\n"
              "      \"fontSize\": 9,\n"
              "      \"alignment\": \"\",\n"
              "      \"inputMode\": \"\",\n"
              "      \"multiline\": \"\",\n"
              "      \"scrollBars\": \"\",\n"
              "      \"disabled\": \"假\",\n"
              "      \"checked\": \"\",\n"
              "      \"events\": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1]\n"
              "    }\n"
              "  ]\n"
              "}\n");
    DesignDocument empty;
    EXPECT_NE(designFileText(empty).find("  \"components\": []\n}\n"), std::string::npos);
}

// JSON carries only UTF-8: a stray byte is written as U+FFFD, so the file
// still reads back.
TEST(DesignFileRoundTrip, BytesThatAreNotUtf8ComeBackAsReplacementCharacters)
{
    DesignDocument document;
    addEdited(document, K::Label, [](ComponentRecord& r) { r.caption = "a\xff" "b\xe6\xa0" "c\xed\xa0\x80"; });
    DesignDocument read;
    ASSERT_EQ(readDesignFile(designFileText(document), read), std::nullopt);
    EXPECT_EQ(read.component(1)->caption, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD" "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

std::string runGenerator(const std::filesystem::path& input, int& status)
{
    const std::string command = std::string("'") + QUILLFORM_GEN + "' < '" + input.string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    if (!pipe)
        return output;
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    status = ::pclose(pipe);
    return output;
}

// The command-line generator reads the file the tool writes and gives the
// tool's program, byte for byte.
TEST(DesignFileRoundTrip, QuillformGenGivesTheProgramOfAWrittenFile)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("quillform_round_trip_" + std::to_string(::getpid()) + ".quillform");
    for (std::uint32_t seed : {7u, 8u, 9u}) {
        RandomDesign random(seed);
        DesignDocument document;
        for (int steps = 0; steps < 300; ++steps)
            random.act(document);
        std::ofstream(path, std::ios::binary) << designFileText(document);
        int status = -1;
        const std::string program = runGenerator(path, status);
        EXPECT_EQ(status, 0) << "seed " << seed;
        EXPECT_EQ(program, generateProgram(document)) << "seed " << seed;
    }
    std::filesystem::remove(path);
}

}  // namespace
