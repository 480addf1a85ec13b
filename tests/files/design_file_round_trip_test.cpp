// A design written to a file and read back is the same design: every record,
// the window, the numbering that goes on from it, and the program.
#include "codegen/generate_program.h"
#include "document/component_kind.h"
#include "document/component_tree.h"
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
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using K = ComponentKind;

// Texts a design can hold: the tool's own words, quotes, escapes, control
// characters, characters outside the BMP, line separators, a byte order mark.
class RandomDesign {
public:
    // The same seed gives the same sequence of edits, so a failure names its seed and can be run
    // again.
    explicit RandomDesign(std::uint32_t seed) : random_(seed) {}

    // n must be above zero. Callers keep to this: act draws a number only when count is positive,
    // and candidate lists always hold at least the window.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }
    // Draws 0 to 99 and compares them, so chance(20) is true for the 20 draws from 0 to 19.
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
        static constexpr std::string_view words[] = {yes,           no,          alignLeft,      alignCenter,
                                                     alignRight,    scrollNone,  scrollVertical, scrollBoth,
                                                     inputPassword, inputReadOnly, horizontal,   vertical,
                                                     reliefFlat,    reliefSunken,  reliefRidge};
        // One time in five, the stored choice is any text, so values outside the vocabulary also
        // go through the file.
        return chance(80) ? std::string(words[below(std::size(words))]) : text(false);
    }

    // Nine times in ten the value lies from -100 to 699 (below(800) minus 100). Otherwise any
    // 32-bit value may appear, large and negative ones included.
    int coordinate() { return chance(90) ? static_cast<int>(below(800)) - 100 : static_cast<int>(random_()); }

    std::string colour()
    {
        // The same colour is spelled in different cases and forms, so the writer has to keep a
        // background as typed.
        static constexpr std::string_view colours[] = {"white", "Light Sky Blue", "RED", "#00ff7F", "#123456",
                                                       "gray50"};
        return std::string(colours[below(std::size(colours))]);
    }

    // A container the component may move into, as a drag would: a shown one
    // for a shown component, none inside the component itself (deleted ones
    // on the way included), or the window.
    std::int32_t parentFor(const DesignDocument& document, const ComponentRecord& record)
    {
        // The window, 0, is always a candidate, so the list is never empty.
        std::vector<std::int32_t> candidates = {0};
        for (const ComponentRecord& other : document.components()) {
            // A deleted component may move into a deleted container, but a shown one never does.
            if (!isContainerKind(other.kind) || (other.deleted && !record.deleted))
                continue;
            bool inside = false;
            const ComponentRecord* at = &other;
            // The walk climbs from the container toward the window. If it meets the record itself,
            // the container is that record or lies inside it, and moving the record there would
            // close a loop. The walk ends when component gives no record or after createdCount + 1
            // steps.
            for (std::int32_t depth = 0; at && !inside && depth <= document.createdCount(); ++depth) {
                inside = at->number == record.number;
                at = document.component(at->parent);
            }
            if (!inside)
                candidates.push_back(other.number);
        }
        return candidates[below(candidates.size())];
    }

    // Deletes a component with what it holds, or brings one back with the
    // containers it lies in, as delete and undo do.
    void setDeleted(DesignDocument& document, std::int32_t number, bool deleted)
    {
        if (deleted) {
            // withContents gives the number together with everything inside it, and each of them
            // is deleted.
            for (const std::int32_t inside : withContents(document, std::vector<std::int32_t>{number}))
                document.setDeleted(inside, true);
            return;
        }
        // Bringing a component back also brings back each container above it, up to the window.
        // This way a shown component never lies in a deleted container. The step bound keeps a
        // loop of parents from running forever.
        for (std::int32_t depth = 0; number != 0 && depth <= document.createdCount(); ++depth) {
            document.setDeleted(number, false);
            number = document.component(number)->parent;
        }
    }

    // One call of a mutator, as an edit of the tool would make it.
    void act(DesignDocument& document)
    {
        const std::int32_t count = document.createdCount();
        const auto anyNumber = [&] { return static_cast<std::int32_t>(below(static_cast<std::size_t>(count))) + 1; };
        // With no components the only choice is to add one. Cases 0 and 1 both add, so adding is
        // drawn two times in six, while delete or restore, an event flag, a record edit and a
        // window edit (the default, 5) each take one.
        switch (count == 0 ? 0 : below(6)) {
        case 0:
        case 1: {
            // Half of the new components are moved at once into a container, as if dropped there.
            const std::int32_t number = document.addComponent(allComponentKinds[below(allComponentKinds.size())]);
            if (chance(50)) {
                ComponentRecord record = *document.component(number);
                record.parent = parentFor(document, record);
                document.setComponent(std::move(record));
            }
            return;
        }
        case 2: setDeleted(document, anyNumber(), chance(50)); return;
        case 3:
            // One time in five the number is 0, which this code uses elsewhere for the window.
            document.setEventFlag(chance(20) ? 0 : anyNumber(), static_cast<int>(below(eventRowCount)), chance(60));
            return;
        case 4: {
            // The record is copied, changed field by field, and handed back whole through
            // setComponent, just as the property sheet would.
            ComponentRecord record = *document.component(anyNumber());
            if (chance(30)) record.name = text(true);
            if (chance(50)) record.caption = text(false);
            if (chance(30)) record.fontName = text(false);
            if (chance(30)) record.fontSize = coordinate();
            if (chance(50)) record.bounds = {coordinate(), coordinate(), coordinate(), coordinate()};
            for (ChoiceText* stored : {&record.alignment, &record.scrollBars, &record.multiline, &record.inputMode,
                                       &record.disabled, &record.checked, &record.orientation, &record.relief,
                                       &record.readonly, &record.multiple})
                if (chance(20))
                    *stored = choice();
            // Items are drawn from name texts because an item may hold no control character or
            // line break; the reader refuses one.
            if (chance(30)) {
                record.items.clear();
                for (std::size_t n = below(5); n > 0; --n)
                    record.items.push_back(text(true));
            }
            for (std::int32_t* number : {&record.minimum, &record.maximum, &record.step, &record.value})
                if (chance(20))
                    *number = coordinate();
            // Tk takes no spin box running backwards: the sheet keeps it.
            if (record.kind == K::SpinBox && record.minimum > record.maximum)
                std::swap(record.minimum, record.maximum);
            // Only a canvas gets a background.
            if (record.kind == K::Canvas && chance(30))
                record.background = colour();
            if (chance(20))
                record.parent = parentFor(document, record);
            document.setComponent(std::move(record));
            return;
        }
        default:
            editWindow(document, [&](WindowRecord& w) {
                if (chance(40)) w.name = text(true);
                if (chance(40)) w.caption = text(false);
                if (chance(40)) w.clientSize = {coordinate(), coordinate()};
                // Here the left edge alone takes any 32-bit value from the generator, while top
                // takes a coordinate.
                if (chance(40)) w.left = static_cast<std::int32_t>(random_());
                if (chance(40)) w.top = coordinate();
                if (chance(40)) w.resizable = choice();
                if (chance(20)) w.exportPath = text(false);
            });
        }
    }

private:
    std::mt19937 random_;
};

// createdCount is asserted so that the loop reads only numbers both documents have. Deleted
// records are compared too, and so are the numbers listed for each kind.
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
    // One component of every kind is added to each document. Equal numbers and names show that the
    // numbering goes on the same way after reading or copying. The documents are changed by this
    // call, so it comes last.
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
    // Components inside containers, shown and deleted, and containers
    // numbered after what they hold.
    int inside = 0, deletedInside = 0, containerAfter = 0;
    // There are 60 seeds with 0 to 119 edits each. The three counters, summed over all seeds,
    // check below that the random edits really did nest, delete inside containers and put a
    // container after what it holds.
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        RandomDesign random(seed);
        DesignDocument original;
        for (std::size_t steps = random.below(120); steps > 0; --steps)
            random.act(original);
        const std::string context = "seed " + std::to_string(seed);

        for (const ComponentRecord& record : original.components()) {
            inside += record.parent != 0 && !record.deleted;
            deletedInside += record.parent != 0 && record.deleted;
            containerAfter += record.parent > record.number;
        }

        const std::string text = designFileText(original);
        DesignDocument read;
        ASSERT_EQ(readDesignFile(text, read), std::nullopt) << context;
        expectSameDesign(read, original, context);
        // Writing what was read gives the same bytes again, so the order of fields and records and
        // every escape is stable.
        EXPECT_EQ(designFileText(read), text) << context;
        EXPECT_EQ(generateProgram(read), generateProgram(original)) << context;

        DesignDocument copy;
        // The copy target already holds a button. Since the copy is compared in full, that button
        // must not remain.
        copy.addComponent(K::Button);
        copyDesign(original, copy);
        expectSameDesign(copy, original, context + ", copied");

        expectSameNextNames({&original, &read, &copy}, context);
    }
    EXPECT_GT(inside, 20);
    EXPECT_GT(deletedInside, 5);
    EXPECT_GT(containerAfter, 5);
}

// The design of a button deleted, written by the tool before format 2 and by
// this one.
void addDeletedButton(DesignDocument& document)
{
    addEdited(document, K::Button, [](ComponentRecord& r) {
        r.caption = "say \"hi\"\\\r\n\x01";
        r.events.set(0, true);
        r.events.set(15, true);
        r.bounds = {16, -48, 88, 32};
    });
    // The button is the document's first component, so it has number 1.
    document.setDeleted(1, true);
    editWindow(document, [](WindowRecord& w) { w.events.set(2, true); });
}

// This is the window block as format 1 wrote it, ending with its events, of which only entry 2 is
// set by addDeletedButton.
const std::string windowLines = "  \"window\": {\n"
                                "    \"name\": \"启动窗口\",\n"
                                "    \"caption\": \"Quillform_DesignWindow\",\n"
                                "    \"outerWidth\": 347,\n"
                                "    \"outerHeight\": 250,\n"
                                "    \"left\": 100,\n"
                                "    \"top\": 100,\n"
                                "    \"resizable\": \"假\",\n"
                                "    \"events\": [0,0,1,0,0,0,0,0,0,0,0,0,0,0,0,0]\n"
                                "  },\n";

// Format 2's window ends with where the program was exported, empty when
// it never was.
const std::string format2WindowLines = windowLines.substr(0, windowLines.rfind("\n  },")) +
                                       ",\n"
                                       "    \"exportPath\": \"\"\n"
                                       "  },\n";

// The older tool's file has no format field of 2, no parent, and nothing after checked except the
// events.
const std::string format1Text = "{\n"
                                "  \"format\": 1,\n" +
                                windowLines +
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
                                "}\n";

// Each field is on a line of its own, in a fixed order, with the format first; the expected text
// is compared byte for byte.
TEST(DesignFileRoundTrip, FileHoldsAFieldALineFormatFirst)
{
    DesignDocument document;
    addDeletedButton(document);
    EXPECT_EQ(designFileText(document),
              "{\n"
              "  \"format\": 2,\n" +
                  format2WindowLines +
                  "  \"components\": [\n"
                  "    {\n"
                  "      \"kind\": \"按钮\",\n"
                  "      \"name\": \"按钮1\",\n"
                  "      \"deleted\": true,\n"
                  "      \"parent\": 0,\n"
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
                  "      \"readonly\": \"\",\n"
                  "      \"multiple\": \"\",\n"
                  "      \"orientation\": \"\",\n"
                  "      \"relief\": \"\",\n"
                  "      \"items\": [],\n"
                  "      \"minimum\": 0,\n"
                  "      \"maximum\": 0,\n"
                  "      \"step\": 0,\n"
                  "      \"value\": 0,\n"
                  "      \"background\": \"\",\n"
                  "      \"events\": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1],\n"
                  "      \"valueChanged\": 0\n"
                  "    }\n"
                  "  ]\n"
                  "}\n");
    // A design with no components still writes the components key, as an empty array on one line.
    DesignDocument empty;
    EXPECT_NE(designFileText(empty).find("  \"components\": []\n}\n"), std::string::npos);
}

// The text of format 2 less the keys format 1 did not have, saying format 1.
std::string asFormat1(std::string text)
{
    // The pattern removes the comma ending the previous line together with the key's whole line,
    // stopping before that line's own comma if it has one. For example, `true,\n      "parent":
    // 0,\n` becomes `true,\n`. A last field such as `,\n    "exportPath": ""` goes with the comma
    // before it, so the line before it ends without one.
    const auto drop = [&](std::string_view key) {
        text = std::regex_replace(text, std::regex(",\n *\"" + std::string(key) + "\": [^\n]*?(?=,?\n)"), "");
    };
    for (const WindowField& field : designFileFields().window)
        if (field.since > 1)
            drop(field.key);
    for (const ComponentField& field : designFileFields().component)
        if (field.since > 1)
            drop(field.key);
    // Only the format number is changed; every other line is left as the newer writer made it.
    return std::regex_replace(text, std::regex("\"format\": 2,"), "\"format\": 1,");
}

// A file the tool wrote before format 2 reads as it did, and is written back
// as format 2 with the later fields as a fresh widget has them: nothing but
// those fields is added, and the records read back are the same.
TEST(DesignFileRoundTrip, AFormat1FileReadsAsItDidAndIsWrittenAsFormat2)
{
    DesignDocument expected;
    addDeletedButton(expected);
    addEdited(expected, K::EditBox, [](ComponentRecord& r) {
        r.multiline = "真";
        r.scrollBars = "纵";
        r.events.set(3, true);
    });
    addEdited(expected, K::RadioButton, [](ComponentRecord& r) { r.checked = "真"; });
    expected.addComponent(K::Label);
    expected.addComponent(K::CheckBox);

    const std::string format2 = designFileText(expected);
    const std::string format1 = asFormat1(format2);
    // Only the first record is compared, up to its closing brace, because the older text holds
    // that one record and this design holds five.
    ASSERT_EQ(format1.substr(0, format1.find("    },")), format1Text.substr(0, format1Text.find("    }\n")));
    EXPECT_EQ(format1.find("parent"), std::string::npos);

    DesignDocument read;
    // Reading the older text must give the full design: the fields it lacks take the values a
    // fresh component has, and every component lies on the window.
    ASSERT_EQ(readDesignFile(format1, read), std::nullopt);
    expectSameDesign(read, expected, "format 1");
    EXPECT_EQ(designFileText(read), format2);
    DesignDocument again;
    ASSERT_EQ(readDesignFile(designFileText(read), again), std::nullopt);
    expectSameDesign(again, expected, "format 2");
    EXPECT_EQ(generateProgram(read), generateProgram(expected));

    // The older file's own text, byte for byte as it was written.
    ASSERT_EQ(readDesignFile(format1Text, read), std::nullopt);
    ASSERT_EQ(read.createdCount(), 1);
    EXPECT_EQ(*read.component(1), *expected.component(1));
    EXPECT_EQ(asFormat1(designFileText(read)), format1Text);
}

// Every later kind with its own fields, containers nested three deep, one
// numbered after what it holds, deleted components in a deleted container
// and in a shown one: written, read, written again, the same.
TEST(DesignFileRoundTrip, LaterKindsAndNestedContainersComeBack)
{
    DesignDocument design;
    const std::int32_t button = design.addComponent(K::Button);
    const std::int32_t outer = addEdited(design, K::Frame, [](ComponentRecord& r) {
        r.relief = "凸";
        r.bounds = {10, 10, 300, 200};
    });
    const std::int32_t group = addEdited(design, K::GroupBox, [&](ComponentRecord& r) {
        r.parent = outer;
        r.caption = "选项";
        r.bounds = {5, 5, 200, 150};
    });
    // A frame placed later around the button placed first.
    const std::int32_t inner = addEdited(design, K::Frame, [&](ComponentRecord& r) {
        r.parent = group;
        r.bounds = {8, 20, 120, 100};
    });
    // The button, numbered first, is moved into the frame placed after it. The asserts below keep
    // the test honest about that order.
    design.setComponent([&] {
        ComponentRecord r = *design.component(button);
        r.parent = inner;
        r.bounds = {4, 4, 60, 24};
        return r;
    }());
    addEdited(design, K::ListBox, [&](ComponentRecord& r) {
        r.parent = group;
        r.items = {"甲", "乙", "丙 \"丁\""};
        r.multiple = "真";
        r.scrollBars = "纵横";
        r.events.set(valueChangedRow, true);
    });
    addEdited(design, K::ComboBox, [&](ComponentRecord& r) {
        r.parent = outer;
        r.items = {"一", "二"};
        r.caption = "一";
        r.readonly = "真";
        r.events.set(valueChangedRow, true);
    });
    // Minimum equal to maximum is kept as set.
    addEdited(design, K::SpinBox, [](ComponentRecord& r) {
        r.minimum = -5;
        r.maximum = -5;
        r.step = 5;
        r.disabled = "真";
    });
    // A scale going from 10 down to -10 is kept as set, unlike a spin box in the random edits.
    addEdited(design, K::Scale, [&](ComponentRecord& r) {
        r.parent = inner;
        r.caption = "音量";
        r.minimum = 10;
        r.maximum = -10;
        r.orientation = "纵";
        r.events.set(valueChangedRow, true);
    });
    // These are the largest and smallest 32-bit values. The smallest is written as a sum because
    // 2147483648 does not fit in an int literal.
    addEdited(design, K::ProgressBar, [](ComponentRecord& r) {
        r.maximum = 2147483647;
        r.value = -2147483647 - 1;
        r.orientation = "纵";
    });
    const std::int32_t canvas = addEdited(design, K::Canvas, [&](ComponentRecord& r) {
        r.parent = outer;
        r.background = "#1E90ff";
    });
    // Deleted: a canvas in a shown frame, a frame with a label inside it.
    design.setDeleted(canvas, true);
    // The label added next is number gone + 1. It is deleted first, then the frame holding it.
    const std::int32_t gone = addEdited(design, K::Frame, [&](ComponentRecord& r) { r.parent = group; });
    addEdited(design, K::Label, [&](ComponentRecord& r) { r.parent = gone; });
    design.setDeleted(gone + 1, true);
    design.setDeleted(gone, true);

    ASSERT_EQ(design.component(button)->parent, inner);
    ASSERT_GT(inner, button);
    const std::string text = designFileText(design);
    EXPECT_NE(text.find("      \"items\": [\"甲\", \"乙\", \"丙 \\\"丁\\\"\"],\n"), std::string::npos) << text;
    EXPECT_NE(text.find("      \"background\": \"#1E90ff\",\n"), std::string::npos) << text;
    DesignDocument read;
    ASSERT_EQ(readDesignFile(text, read), std::nullopt);
    expectSameDesign(read, design, "later kinds");
    EXPECT_EQ(designFileText(read), text);
    EXPECT_EQ(generateProgram(read), generateProgram(design));
    // Each container's offset adds to the button's own: 10 + 5 + 8 + 4 = 27 across and 10 + 5 + 20
    // + 4 = 39 down, with the size left as it is.
    EXPECT_EQ(absoluteBounds(read, *read.component(button)), (Rect{10 + 5 + 8 + 4, 10 + 5 + 20 + 4, 60, 24}));
}

// JSON carries only UTF-8: a stray byte is written as U+FFFD, so the file
// still reads back.
TEST(DesignFileRoundTrip, BytesThatAreNotUtf8ComeBackAsReplacementCharacters)
{
    DesignDocument document;
    // The literal is split so that a hex escape does not run into the next letter: "\xffb" would
    // read as one escape. The expected result has one replacement character per stray byte: one,
    // two and three.
    addEdited(document, K::Label, [](ComponentRecord& r) { r.caption = "a\xff" "b\xe6\xa0" "c\xed\xa0\x80"; });
    DesignDocument read;
    ASSERT_EQ(readDesignFile(designFileText(document), read), std::nullopt);
    EXPECT_EQ(read.component(1)->caption, "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD" "c\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

std::string runGenerator(const std::filesystem::path& input, int& status)
{
    // The design file goes to the generator's standard input through the shell; the program is
    // whatever it writes to standard output.
    const std::string command = std::string("'") + QUILLFORM_GEN + "' < '" + input.string() + "'";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    std::string output;
    // If popen fails, status keeps the caller's value, -1 in the test, so the status check fails.
    if (!pipe)
        return output;
    char buffer[65536];
    // Output is read in 64 KiB pieces until fread gives nothing more. pclose then returns the wait
    // status, which is 0 only for a normal exit with code 0.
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
    // There are 300 edits for each seed, larger designs than the round trip above draws.
    for (std::uint32_t seed : {7u, 8u, 9u}) {
        RandomDesign random(seed);
        DesignDocument document;
        for (int steps = 0; steps < 300; ++steps)
            random.act(document);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the generator reads it.
        std::ofstream(path, std::ios::binary) << designFileText(document);
        int status = -1;
        const std::string program = runGenerator(path, status);
        EXPECT_EQ(status, 0) << "seed " << seed;
        EXPECT_EQ(program, generateProgram(document)) << "seed " << seed;
    }
    std::filesystem::remove(path);
}

}  // namespace
