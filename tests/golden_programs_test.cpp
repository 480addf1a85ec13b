// Every design in the golden folder (name.json beside name.py) must generate
// its program byte for byte. Adding a pair of files adds a case.
#include "codegen/generate_program.h"
#include "files/design_file_reader.h"
#include "tests/support/file_faults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Both tests read from this folder. Its path is a macro expanded at compile time, so moving the
// folder needs a rebuild.
const std::filesystem::path goldenDir = QUILLFORM_GOLDEN_DIR;

// Reads in binary so line endings are compared byte for byte. A file that cannot be opened gives
// an empty string.
std::string readFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Lists the design names, the stems of the .json files, sorted so the cases keep one order. The
// error_code form makes a missing folder yield an empty list instead of throwing, and the folder
// test then reports that.
std::vector<std::string> goldenNames()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(goldenDir, error))
        if (entry.path().extension() == ".json")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(GoldenFolder, HoldsDesignsEachWithItsProgram)
{
    const std::vector<std::string> names = goldenNames();
    EXPECT_FALSE(names.empty()) << goldenDir;
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::is_regular_file(goldenDir / (name + ".py"))) << name << ".json has no program";
}

class GoldenProgram : public testing::TestWithParam<std::string> {};

TEST_P(GoldenProgram, GeneratesExactBytes)
{
    DesignDocument document;
    ASSERT_EQ(readDesignFile(readFile(goldenDir / (GetParam() + ".json")), document), std::nullopt);
    const std::string expected = readFile(goldenDir / (GetParam() + ".py"));
    // An unreadable or empty program file gives an empty string, and the case stops here rather
    // than comparing against it.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(generateProgram(document), expected);
}

// Test names may hold only letters, digits and underscores, so every other byte becomes '_'. The
// cast keeps isalnum from seeing a negative char. Two names that differ only in such characters
// would get the same test name.
std::string caseName(const testing::TestParamInfo<std::string>& param)
{
    std::string name = param.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Names are listed when the suite is instantiated, so a new pair of files joins at the next run
// without code changes.
INSTANTIATE_TEST_SUITE_P(Designs, GoldenProgram, testing::ValuesIn(goldenNames()), caseName);

}  // namespace
