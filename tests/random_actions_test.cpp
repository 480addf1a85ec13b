// Thousands of random user actions on the design page, run headless on the
// in-memory host through the same logic the widgets report to: placing every
// kind anywhere (edges and outside included), pressing, clicking and dragging
// controls along random paths, typing any text into any sheet row, ticking
// events, keys and Delete, choosing entries, generating. After every action
// the design must be consistent; every program whose names Python takes must
// compile. QUILLFORM_SEED replays a run, QUILLFORM_ACTIONS sets its length.

#include "design_invariants.h"

#include "codegen/generate_program.h"
#include "document/startup_sequence.h"
#include "document/vocabulary.h"
#include "host/memory_host.h"
#include "properties/event_list.h"
#include "properties/property_edits.h"
#include "properties/property_sheet.h"
#include "properties/sheet_rows.h"
#include "surface/design_surface.h"
#include "surface/drag_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// One python3 for the whole run: programs go in as "<length>\n<bytes>", and
// each gets one line back, "ok" or what the compiler said.
class PythonCompiler {
public:
    PythonCompiler()
    {
        std::signal(SIGPIPE, SIG_IGN);
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
        posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
        posix_spawn_file_actions_addclose(&actions, toChild[1]);
        posix_spawn_file_actions_addclose(&actions, fromChild[0]);
        static const char script[] =
            "import sys\n"
            "src, out = sys.stdin.buffer, sys.stdout\n"
            "while True:\n"
            "    header = src.readline()\n"
            "    if not header:\n"
            "        break\n"
            "    program = src.read(int(header))\n"
            "    try:\n"
            "        compile(program, 'generated', 'exec')\n"
            "        out.write('ok\\n')\n"
            "    except Exception as e:\n"
            "        out.write(('error ' + repr(e)).replace('\\n', ' ') + '\\n')\n"
            "    out.flush()\n";
        std::string python = QUILLFORM_PYTHON;
        std::string dashC = "-c";
        std::string code = script;
        char* argv[] = {python.data(), dashC.data(), code.data(), nullptr};
        const int spawned = posix_spawn(&pid_, python.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(toChild[0]);
        close(fromChild[1]);
        if (spawned != 0) {
            close(toChild[1]);
            close(fromChild[0]);
            pid_ = -1;
            return;
        }
        in_ = fdopen(toChild[1], "wb");
        out_ = fdopen(fromChild[0], "rb");
    }

    ~PythonCompiler()
    {
        if (in_)
            std::fclose(in_);
        if (out_)
            std::fclose(out_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    bool running() const { return in_ && out_; }

    // "ok", or why not.
    std::string compile(const std::string& program)
    {
        if (!running())
            return "no python";
        std::fprintf(in_, "%zu\n", program.size());
        std::fwrite(program.data(), 1, program.size(), in_);
        std::fflush(in_);
        std::string reply;
        for (int c = std::fgetc(out_); c != EOF && c != '\n'; c = std::fgetc(out_))
            reply.push_back(static_cast<char>(c));
        return reply.empty() ? "python gave no answer" : reply;
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

constexpr std::array<std::string_view, 35> pythonKeywords = {
    "False", "None",   "True",  "and",    "as",   "assert", "async", "await",    "break",
    "class", "continue", "def", "del",    "elif", "else",   "except", "finally", "for",
    "from",  "global", "if",    "import", "in",   "is",     "lambda", "nonlocal", "not",
    "or",    "pass",   "raise", "return", "try",  "while",  "with",  "yield"};

void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Names the test is sure Python takes: ASCII letters, digits and underscores
// and CJK ideographs, not starting with a digit, not a keyword.
bool isSurelyPythonName(std::string_view name)
{
    if (name.empty())
        return false;
    for (std::string_view keyword : pythonKeywords)
        if (name == keyword)
            return false;
    bool first = true;
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x80) {
            const bool letter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte == '_';
            const bool digit = byte >= '0' && byte <= '9';
            if (!letter && !(digit && !first))
                return false;
            ++i;
        } else if ((byte >> 4) == 0xE && i + 2 < name.size()) {
            const char32_t c = ((byte & 0x0F) << 12) | ((name[i + 1] & 0x3F) << 6) | (name[i + 2] & 0x3F);
            if (c < 0x4E00 || c > 0x9FFF)
                return false;
            i += 3;
        } else {
            return false;
        }
        first = false;
    }
    return true;
}

class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(engine_); }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items)
    {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(N) - 1))];
    }

    char32_t codePoint()
    {
        switch (between(0, 9)) {
        case 0:
        case 1:
        case 2:
            return static_cast<char32_t>(between(0x20, 0x7E));
        case 3:
            return static_cast<char32_t>(pick(std::array<int, 8>{'\r', '\n', '\t', 0x01, 0x1F, 0x7F, '\r', '\n'}));
        case 4:
            return static_cast<char32_t>(pick(std::array<int, 5>{'\'', '"', '\\', '{', '%'}));
        case 5:
            return static_cast<char32_t>(between(0x80, 0x7FF));
        case 6:
        case 7:
            return static_cast<char32_t>(between(0x4E00, 0x9FFF));
        case 8: {
            const int c = between(0x800, 0xFFFD);
            return static_cast<char32_t>(c >= 0xD800 && c <= 0xDFFF ? 0x3000 : c);
        }
        default:
            return chance(0.05) ? U'\0' : static_cast<char32_t>(between(0x10000, 0x10FFFF));
        }
    }

    std::string text(int maxCodePoints)
    {
        std::string out;
        const int n = between(0, maxCodePoints);
        for (int i = 0; i < n; ++i)
            appendUtf8(out, codePoint());
        return out;
    }

    std::string megabyte()
    {
        std::string out;
        out.reserve(1 << 20);
        const std::string piece = text(40) + "'\\\r\n";
        while (out.size() < (1u << 20))
            out += piece.empty() ? std::string("x") : piece;
        return out;
    }

    std::string number()
    {
        switch (between(0, 9)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return std::to_string(between(-50, 400));
        case 4:
            return std::to_string(between(15, 25));
        case 5: {  // huge, either sign
            std::string digits = chance(0.5) ? "-" : "";
            const int n = between(5, 30);
            for (int i = 0; i < n; ++i)
                digits.push_back(static_cast<char>('0' + between(i == 0 ? 1 : 0, 9)));
            return digits;
        }
        case 6:
            return pick(std::array<std::string_view, 8>{"2147483647", "-2147483648", "2147483648", "-2147483649",
                                                        "32767", "32768", "-32768", "0"})
                .data();
        case 7:
            return pick(std::array<std::string_view, 8>{"", " 12", "+7", "-0", "12abc", "abc", "\t-3x", "1e3"})
                .data();
        default:
            return text(6);
        }
    }

    std::string name()
    {
        const int roll = between(0, 19);
        switch (roll < 10 ? 0 : roll < 16 ? 4 : roll - 10) {
        case 0: {  // an ASCII identifier
            static constexpr std::string_view head = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_";
            static constexpr std::string_view tail = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";
            std::string out(1, head[static_cast<std::size_t>(between(0, static_cast<int>(head.size()) - 1))]);
            const int n = between(0, 12);
            for (int i = 0; i < n; ++i)
                out.push_back(tail[static_cast<std::size_t>(between(0, static_cast<int>(tail.size()) - 1))]);
            return out;
        }
        case 4: {  // ideographs, then maybe digits
            std::string out;
            const int n = between(1, 4);
            for (int i = 0; i < n; ++i)
                appendUtf8(out, static_cast<char32_t>(between(0x4E00, 0x9FFF)));
            if (chance(0.5))
                out += std::to_string(between(0, 99));
            return out;
        }
        case 6:
            return std::string(pick(pythonKeywords));
        case 7:
            return pick(std::array<std::string_view, 8>{"self", "", "1abc", "a b", "a-b", "名字 ", "x.y", "_"}).data();
        default:
            return text(10);
        }
    }

    std::string choice(std::initializer_list<std::string_view> values)
    {
        if (chance(0.2))
            return text(8);
        const int index = between(0, static_cast<int>(values.size()) - 1);
        return std::string(*(values.begin() + index));
    }

private:
    std::mt19937_64 engine_;
};

std::uint64_t seedFromEnvironment()
{
    if (const char* given = std::getenv("QUILLFORM_SEED"); given && *given)
        return std::strtoull(given, nullptr, 10);
    return std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32);
}

int actionsFromEnvironment(int fallback)
{
    if (const char* given = std::getenv("QUILLFORM_ACTIONS"); given && *given)
        return std::atoi(given);
    return fallback;
}

bool isChoiceKind(std::optional<ComponentKind> kind)
{
    return kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox;
}

class Simulation {
public:
    explicit Simulation(std::uint64_t seed) : random_(seed)
    {
        runStartupSequence(document_, host_, host_, surface_.refresh());
    }

    // Runs the actions; stops at the first broken rule with a replayable report.
    void run(int actions, PythonCompiler& python)
    {
        python_ = &python;
        for (action_ = 0; action_ < actions; ++action_) {
            step();
            if (!fault_.empty())
                break;
            checkAfterAction();
            if (!fault_.empty())
                break;
        }
    }

    const std::string& fault() const { return fault_; }
    std::string recentActions() const
    {
        std::ostringstream out;
        for (const std::string& line : log_)
            out << "  " << line << "\n";
        return out.str();
    }
    int compiled() const { return compiled_; }
    int generated() const { return generated_; }
    std::int32_t created() const { return document_.createdCount; }
    std::int32_t deleted() const { return document_.deletedCount; }

private:
    // --- bookkeeping ------------------------------------------------------------

    void note(const std::string& what)
    {
        std::ostringstream line;
        line << "#" << action_ << " " << what;
        log_.push_back(line.str());
        if (log_.size() > 40)
            log_.pop_front();
    }

    void fail(const std::string& what)
    {
        if (fault_.empty())
            fault_ = "after action #" + std::to_string(action_) + ": " + what;
    }

    template <typename T>
    static std::string text(const T& value)
    {
        std::ostringstream out;
        out << value;
        return out.str();
    }

    static std::string shortText(const std::string& s)
    {
        if (s.size() <= 40)
            return s;
        return s.substr(0, 40) + "... (" + std::to_string(s.size()) + " bytes)";
    }

    ControlRef control(std::int32_t number) const { return host_.findByTag(std::to_string(number)); }

    std::vector<ControlRef> visibleControls() const
    {
        std::vector<ControlRef> out;
        for (std::int32_t n = 1; n <= document_.createdCount; ++n)
            if (const ControlRef c = control(n); c && host_.isVisible(c))
                out.push_back(c);
        return out;
    }

    // --- the screen -------------------------------------------------------------

    Size client() const { return host_.designWindowClientSize(); }
    Point origin() const { return host_.designClientOrigin; }

    bool inClient(Point p) const
    {
        const Size c = client();
        return p.x >= origin().x && p.y >= origin().y && p.x < origin().x + c.width && p.y < origin().y + c.height;
    }

    // The design window's frame and title bar, which report nothing.
    bool inFrame(Point p) const
    {
        const Size c = client();
        return !inClient(p) && p.x >= origin().x - 3 && p.y >= origin().y - 26 && p.x < origin().x + c.width + 4 &&
               p.y < origin().y + c.height + 4;
    }

    // The control a press there lands on: the client area clips its controls.
    ControlRef under(Point p)
    {
        if (!inClient(p))
            return {};
        host_.pointer = p;
        return host_.controlAtPointer();
    }

    Point clampToScreen(Point p) const
    {
        const Size s = host_.screenSize();
        return {std::clamp(p.x, 0, s.width - 1), std::clamp(p.y, 0, s.height - 1)};
    }

    // Somewhere on the design window, often right at or just beyond an edge.
    Point designPoint()
    {
        const Size c = client();
        const int w = std::max(std::min(c.width, 1900), 1);
        const int h = std::max(std::min(c.height, 1000), 1);
        Point p{random_.between(0, w - 1), random_.between(0, h - 1)};
        if (random_.chance(0.3)) {
            // Near an edge: -6 .. +6 around the left, top, right or bottom.
            switch (random_.between(0, 3)) {
            case 0:
                p.x = random_.between(-6, 6);
                break;
            case 1:
                p.y = random_.between(-30, 6);
                break;
            case 2:
                p.x = w + random_.between(-6, 6);
                break;
            default:
                p.y = h + random_.between(-6, 6);
                break;
            }
        }
        return clampToScreen({origin().x + p.x, origin().y + p.y});
    }

    // A point on the control, often in one of its border bands.
    Point controlPoint(ControlRef c)
    {
        const Rect r = host_.screenRect(c);
        const int w = std::max(r.width, 1);
        const int h = std::max(r.height, 1);
        Point p{random_.between(0, w - 1), random_.between(0, h - 1)};
        if (random_.chance(0.5)) {
            p.x = random_.chance(0.5) ? random_.between(0, std::min(2, w - 1)) : std::max(0, w - random_.between(1, 5));
        }
        if (random_.chance(0.5)) {
            p.y = random_.chance(0.5) ? random_.between(0, std::min(2, h - 1)) : std::max(0, h - random_.between(1, 5));
        }
        return {r.left + p.x, r.top + p.y};
    }

    // --- focus ------------------------------------------------------------------

    // The design control with the keyboard focus; none while the focus is on
    // the sheet, the toolbox, the selector or the event list.
    ControlRef focusedControl() const
    {
        if (focusElsewhere_)
            return {};
        for (std::int32_t n = 1; n <= document_.createdCount; ++n)
            if (const ControlRef c = control(n); c && host_.hasFocus(c))
                return c;
        return {};
    }

    // The focus events the toolkit sends: only radio buttons and check boxes
    // are reported.
    void syncFocus()
    {
        const ControlRef now = focusedControl();
        if (now == focused_)
            return;
        if (focused_ && isChoiceKind(host_.kindOf(focused_)))
            surface_.controlFocusChanged(focused_, false);
        if (now && isChoiceKind(host_.kindOf(now)))
            surface_.controlFocusChanged(now, true);
        focused_ = now;
    }

    void focusLeavesTheDesign()
    {
        focusElsewhere_ = true;
        syncFocus();
    }

    // --- actions ------------------------------------------------------------------

    void step()
    {
        const int roll = random_.between(0, 99);
        if (roll < 18)
            placeWidget();
        else if (roll < 22)
            pressWithPointer();
        else if (roll < 42)
            pressControl();
        else if (roll < 62)
            editSheet();
        else if (roll < 70)
            tickEvent();
        else if (roll < 80)
            pressKey();
        else if (roll < 87)
            chooseEntry();
        else if (roll < 92)
            generate();
        else if (roll < 97)
            hover();
        else
            resizeDesignWindow();
    }

    // Presses at p and drags along the path, then releases; reports go in the
    // order the window system delivers them: the input device first, then the
    // focus, then the widget under the pointer.
    // False when the press was not made: the memory host does not clip
    // controls to the client area, so no press goes where one lies outside it.
    bool pressAt(Point p, const std::vector<Point>& path)
    {
        host_.pointer = p;
        if (!inClient(p) && host_.controlAtPointer())
            return false;
        surface_.pointerMoved();
        const ControlRef target = under(p);
        host_.pointer = p;
        surface_.buttonChanged(deviceKey::leftButton, deviceState::pressed);
        const DragState drag = surface_.drag();
        if (drag.dragging && !(drag.hotControl == target)) {
            fail("a press on the design started a drag of a control not under the pointer");
            return true;
        }

        focusElsewhere_ = false;
        const std::optional<ComponentKind> kind = target ? host_.kindOf(target) : std::nullopt;
        if (target) {
            if (kind == ComponentKind::Label) {
                host_.focusShapeBox();  // a label takes no focus; its frame does
                syncFocus();
                surface_.controlActivated(target);
            } else {
                host_.focus(target);
                syncFocus();
                if (kind == ComponentKind::EditBox)
                    surface_.controlActivated(target);
            }
            if (kind == ComponentKind::Label || kind == ComponentKind::EditBox)
                expectCurrent(target, "pressed");
        } else if (inClient(p)) {
            host_.focusShapeBox();
            syncFocus();
            surface_.designWindowPressed({p.x - origin().x, p.y - origin().y});
        } else if (!inFrame(p)) {
            host_.focusShapeBox();
            syncFocus();
            surface_.shapeBoxPressed();
        }
        syncFocus();

        for (const Point& next : path) {
            host_.pointer = next;
            if (random_.chance(0.7))
                surface_.pointerMoved();
            for (int held = random_.between(0, 2); held > 0; --held)
                surface_.buttonChanged(deviceKey::leftButton, deviceState::held);
            checkDrag(drag);
            if (!fault_.empty())
                return true;
        }
        surface_.buttonChanged(deviceKey::leftButton, deviceState::released);
        if (surface_.drag().dragging) {
            fail("the release left a drag running");
            return true;
        }

        // Buttons, radio buttons and check boxes are clicked when the release
        // is on them; the toolkit toggles a mark before reporting.
        if (target && host_.isVisible(target) && under(host_.pointer) == target &&
            (kind == ComponentKind::Button || isChoiceKind(kind))) {
            if (isChoiceKind(kind))
                host_.setChecked(target, !host_.isChecked(target));
            surface_.controlActivated(target);
            expectCurrent(target, "clicked");
        }
        syncFocus();
        return true;
    }

    std::vector<Point> randomPath(Point from)
    {
        std::vector<Point> path;
        const int steps = random_.chance(0.3) ? 0 : random_.between(1, 12);
        Point p = from;
        for (int i = 0; i < steps; ++i) {
            if (random_.chance(0.1))
                p = {random_.between(0, 1919), random_.between(0, 1079)};
            else
                p = clampToScreen({p.x + random_.between(-40, 40), p.y + random_.between(-40, 40)});
            path.push_back(p);
        }
        return path;
    }

    void expectCurrent(ControlRef c, const char* how)
    {
        const int current = host_.currentIndex();
        if (current < 0 || host_.itemValue(current) != numberFromTag(host_.tag(c)))
            fail(std::string("a ") + how + " control is not the current entry");
    }

    void placeWidget()
    {
        const int tool = random_.between(1, 5);
        const Point p = designPoint();
        note("place tool " + text(tool) + " at " + text(p.x - origin().x) + "," + text(p.y - origin().y));
        focusLeavesTheDesign();
        host_.setCurrentTool(tool);
        const bool free = inClient(p) && !under(p);
        const std::int32_t before = document_.createdCount;
        const bool pressed = pressAt(p, {});
        if (!fault_.empty())
            return;
        if (!free || !pressed) {
            host_.setCurrentTool(0);  // nothing placed: the user gives up on the tool
            return;
        }
        if (document_.createdCount != before + 1)
            return fail("a press with a tool on a free spot placed nothing");
        const ControlRef made = control(document_.createdCount);
        const ComponentKind kind = *kindFromToolIndex(tool);
        const Size size = templateSize(kind);
        const Rect expected{p.x - origin().x, p.y - origin().y, size.width, size.height};
        if (!made || !(host_.bounds(made) == expected) || !host_.isVisible(made))
            return fail("the new widget is not where it was placed");
        if (host_.currentTool() != 0)
            return fail("the tool did not fall back to the pointer");
        expectCurrent(made, "new");
        const std::string name = std::string(kindWord(kind)) + text(tagsOf(document_, kind).size());
        if (document_.componentRecords.back().name != name)
            fail("the new widget is named " + document_.componentRecords.back().name + ", not " + name);
    }

    void pressWithPointer()
    {
        const Point p = random_.chance(0.5) ? designPoint() : Point{random_.between(0, 1919), random_.between(0, 1079)};
        note("pointer press at " + text(p.x) + "," + text(p.y));
        focusLeavesTheDesign();
        host_.setCurrentTool(0);
        const bool empty = !under(p) && (inClient(p) || !inFrame(p));
        if (pressAt(p, randomPath(p)) && empty && host_.currentIndex() != 0)
            fail("a pointer press on the empty design did not show the window");
    }

    void pressControl()
    {
        const std::vector<ControlRef> shown = visibleControls();
        if (shown.empty())
            return placeWidget();
        const ControlRef c = shown[static_cast<std::size_t>(random_.between(0, static_cast<int>(shown.size()) - 1))];
        const Point p = controlPoint(c);
        if (!inClient(p) || !(under(p) == c))
            return;  // covered by a newer control, or outside the client area
        const std::vector<Point> path = randomPath(p);
        note("press control " + host_.tag(c) + " at " + text(p.x) + "," + text(p.y) + " path of " +
             text(path.size()));
        focusLeavesTheDesign();
        host_.setCurrentTool(0);
        pressAt(p, path);
    }

    // During a drag the hot control keeps its size when moved; a resized side
    // stays at its length from the press or reaches 20.
    void checkDrag(const DragState& started)
    {
        const DragState& drag = surface_.drag();
        if (!drag.dragging) {
            if (started.dragging)
                fail("a drag ended while the button was held");
            return;
        }
        const Rect now = host_.bounds(drag.hotControl);
        const Rect& from = drag.start;
        // The sheet follows every pass when it shows the dragged control.
        const int current = host_.currentIndex();
        if (current > 0 && control(host_.itemValue(current)) == drag.hotControl) {
            const Rect shown{lenientNumber(host_.cell(4, 1)), lenientNumber(host_.cell(3, 1)),
                             lenientNumber(host_.cell(5, 1)), lenientNumber(host_.cell(6, 1))};
            if (!(shown == now))
                return fail("the sheet does not follow the drag");
        }
        const bool clamped = now.left <= -largestDesignExtent || now.top <= -largestDesignExtent ||
                             now.left >= largestDesignExtent || now.top >= largestDesignExtent ||
                             now.width >= largestDesignExtent || now.height >= largestDesignExtent;
        if (clamped)
            return;
        if (drag.edges.move) {
            if (now.width != from.width || now.height != from.height)
                fail("a move changed the size");
            return;
        }
        if (now.width != from.width && now.width < minimumDraggedSide)
            fail("a drag made the width " + text(now.width));
        if (now.height != from.height && now.height < minimumDraggedSide)
            fail("a drag made the height " + text(now.height));
        if (drag.edges.left && now.left + now.width != from.left + from.width)
            fail("a drag of the left edge moved the right one");
        if (drag.edges.top && now.top + now.height != from.top + from.height)
            fail("a drag of the top edge moved the bottom one");
        if (!drag.edges.left && now.left != from.left)
            fail("a drag moved the left edge it did not hold");
        if (!drag.edges.top && now.top != from.top)
            fail("a drag moved the top edge it did not hold");
    }

    std::string typedFor(std::string_view label)
    {
        if (random_.chance(0.003))
            return random_.megabyte();
        if (label == "类名") {
            // A user whose program fails to run mends the names.
            if (!namesArePython() && random_.chance(0.7))
                return random_.chance(0.5) ? std::string("名") + text(random_.between(0, 999))
                                           : "n" + text(random_.between(0, 999));
            return random_.name();
        }
        if (label == "顶边" || label == "左边" || label == "宽度" || label == "高度" || label == "大小" ||
            label == "字体大小")
            return random_.chance(0.85) ? random_.number() : random_.text(12);
        if (label == "字体")
            return random_.choice({"微软雅黑", "Arial", "宋体", "DejaVu Sans"});
        if (label == "是否选中" || label == "是否禁止" || label == "窗口可调" || label == "允许多行")
            return random_.choice({"真", "假", "真", "是"});
        if (label == "滚动条")
            return random_.choice({"无", "纵", "横", "纵横", "横纵"});
        if (label == "对齐方式")
            return random_.choice({"左对齐", "居中", "右对齐", "中", "右"});
        if (label == "输入方式")
            return random_.choice({"正常输入", "密码输入", "只读方式", "密码", "只读", "只读输入"});
        return random_.chance(0.1) ? std::string() : random_.text(random_.chance(0.1) ? 400 : 24);
    }

    void editSheet()
    {
        const int rows = host_.sheetRowCount();
        if (rows < 2)
            return;
        const int row = random_.between(1, rows - 1);
        const std::string label = host_.cell(row, 0);
        const std::string typed = typedFor(label);
        note("sheet " + label + " = " + shortText(typed));
        focusLeavesTheDesign();
        host_.setCurrentSheetRow(row);
        showPropertyHint(page());
        host_.setCell(row, 1, typed);
        const Size before = client();
        applySheetEdits(page());
        // The design window reports its own size change.
        if (!(client() == before))
            surface_.designWindowResized();
    }

    void tickEvent()
    {
        const int row = random_.between(0, eventRowCount - 1);
        const bool ticked = !host_.isRowTicked(row);
        note("tick row " + text(row) + (ticked ? " on" : " off"));
        focusLeavesTheDesign();
        host_.setRowTicked(row, ticked);
        storeEventFlag(page(), row, ticked ? 1 : 0);
    }

    void pressKey()
    {
        const bool deleteKey = random_.chance(0.5);
        // Now and then the focus is in an open cell editor, which the key edits.
        const bool editing = random_.chance(0.2);
        if (random_.chance(0.3)) {
            // The focus comes to a control first, by a press on it.
            const std::vector<ControlRef> shown = visibleControls();
            if (!shown.empty()) {
                const ControlRef c =
                    shown[static_cast<std::size_t>(random_.between(0, static_cast<int>(shown.size()) - 1))];
                const Rect r = host_.screenRect(c);
                const Point middle{r.left + r.width / 2, r.top + r.height / 2};
                if (inClient(middle) && under(middle) == c) {
                    note("press control " + host_.tag(c) + " for the focus");
                    focusLeavesTheDesign();
                    host_.setCurrentTool(0);
                    pressAt(middle, {});
                    if (!fault_.empty())
                        return;
                }
            }
        }
        note(std::string(deleteKey ? "Delete" : "a key") + (editing ? " in a cell editor" : ""));
        const int key = deleteKey ? deviceKey::deleteKey : 0;
        const int current = host_.currentIndex();
        const bool labelCurrent = current > 0 && host_.itemKind(current) == ComponentKind::Label;
        const ControlRef currentControl = current > 0 ? control(host_.itemValue(current)) : ControlRef{};
        const int items = host_.itemCount();
        if (editing) {
            focusLeavesTheDesign();
            host_.editingText = true;
        }
        surface_.keyChanged(key, deviceState::pressed);
        const ControlRef target = editing ? ControlRef{} : focusedControl();
        if (target && host_.kindOf(target) != ComponentKind::Label)
            surface_.controlKeyPressed(target);
        surface_.keyChanged(key, deviceState::released);
        host_.editingText = false;
        syncFocus();

        if (editing && host_.itemCount() != items)
            return fail("a key in a cell editor deleted a component");
        if (deleteKey && !editing && labelCurrent) {
            if (host_.isVisible(currentControl) || host_.itemCount() != items - 1)
                return fail("Delete did not delete the current label");
        }
        if (!editing && target && host_.kindOf(target) != ComponentKind::Label && !(deleteKey && labelCurrent)) {
            if (host_.isVisible(target))
                return fail("a key on a focused control did not delete it");
        }
        if (host_.itemCount() < items && (host_.currentIndex() != 0 || !host_.shapeBoxHasFocus()))
            fail("after a deletion the window is not current with the focus on the grey frame");
    }

    void chooseEntry()
    {
        int index = random_.between(0, host_.itemCount() - 1);
        // Often the entry whose name keeps the program from running.
        if (random_.chance(0.5)) {
            for (int i = 0; i < host_.itemCount(); ++i) {
                const int value = host_.itemValue(i);
                const std::string& name = value == 0 ? document_.windowName : recordByNumber(document_, value)->name;
                if (!isSurelyPythonName(name) || (value == 0 && name == "self")) {
                    index = i;
                    break;
                }
            }
        }
        note("choose entry " + text(index));
        focusLeavesTheDesign();
        host_.setCurrentIndex(index);
        surface_.showSelectedEntry();
    }

    bool namesArePython() const
    {
        if (!isSurelyPythonName(document_.windowName) || document_.windowName == "self")
            return false;
        for (const ComponentRecord& record : document_.componentRecords) {
            const ControlRef c = control(record.number);
            if (c && host_.isVisible(c) && !isSurelyPythonName(record.name))
                return false;
        }
        return true;
    }

    void generate()
    {
        note("generate");
        const std::string program = generateProgram(document_, host_);
        ++generated_;
        if (program.size() < 6 || program.substr(program.size() - 6) != "\r\n    ")
            return fail("the program does not end in CR LF and four spaces");
        if (!namesArePython())
            return;
        // The sheet's hint agrees: these are names the program can use.
        if (!isUsableName(document_.windowName))
            return fail("isUsableName refuses the window name " + document_.windowName);
        for (const ComponentRecord& record : document_.componentRecords)
            if (!isUsableName(record.name) && isSurelyPythonName(record.name))
                return fail("isUsableName refuses the name " + record.name);
        const std::string verdict = python_->compile(program);
        ++compiled_;
        if (verdict != "ok")
            fail("Python rejects the program: " + verdict);
    }

    void hover()
    {
        const Point p = random_.chance(0.7) ? designPoint() : Point{random_.between(0, 1919), random_.between(0, 1079)};
        note("hover at " + text(p.x) + "," + text(p.y));
        host_.pointer = p;
        surface_.pointerMoved();
        const ControlRef c = under(p);
        if (!c) {
            if (inClient(p) && host_.pointerShape() != PointerShape::Arrow)
                fail("the pointer shape over the empty design window is not the arrow");
            return;
        }
        const Rect r = host_.screenRect(c);
        const PointerShape expected = pointerShapeFor(bandsAt({r.width, r.height}, {p.x - r.left, p.y - r.top}));
        if (host_.pointerShape() != expected)
            fail("the pointer shape over a control is not its band's");
    }

    void resizeDesignWindow()
    {
        const Size outer{random_.between(0, 900), random_.between(0, 700)};
        note("resize the design window to " + text(outer.width) + "x" + text(outer.height));
        host_.setDesignWindowOuterSize(outer);
        surface_.designWindowResized();
    }

    // --- after every action ---------------------------------------------------------

    void checkAfterAction()
    {
        if (const std::string broken = designInvariantFault(document_, host_); !broken.empty())
            return fail(broken);
        if (host_.currentIndex() < 0)
            return fail("no current entry");

        // Selector texts are the names with their kind.
        for (int index = 0; index < host_.itemCount(); ++index) {
            const int value = host_.itemValue(index);
            if (value != 0 && !recordByNumber(document_, value))
                return fail("selector item " + text(index) + " has no record");
            const std::string name = value == 0 ? document_.windowName : recordByNumber(document_, value)->name;
            const std::optional<ComponentKind> kind = value == 0 ? std::nullopt : kindOfNumber(document_, value);
            if (host_.itemText(index) != name + selectorSuffix(kind))
                return fail("selector item " + text(index) + " reads " + shortText(host_.itemText(index)));
        }

        // The sheet and the event list show the current entry.
        const int current = host_.currentIndex();
        const int value = host_.itemValue(current);
        const std::optional<ComponentKind> kind = current == 0 ? std::nullopt : host_.itemKind(current);
        const auto rows = sheetRows(kind);
        if (host_.sheetRowCount() != static_cast<int>(rows.size()) + 1)
            return fail("the sheet has " + text(host_.sheetRowCount()) + " rows for the current entry");
        const ComponentRecord& record = value == 0 ? document_.windowRecord : *recordByNumber(document_, value);
        const std::string& name = value == 0 ? document_.windowName : record.name;
        if (host_.cell(1, 1) != name)
            return fail("the sheet shows the name " + shortText(host_.cell(1, 1)));
        for (int row = 0; row < eventRowCount; ++row) {
            const bool flag = record.events[static_cast<std::size_t>(row)] == 1 && !(value == 0 && row == 0);
            if (host_.isRowTicked(row) != flag)
                return fail("event row " + text(row) + " does not show the current entry's flag");
        }
        if (value != 0) {
            const Rect b = host_.bounds(control(value));
            const Rect shown{lenientNumber(host_.cell(4, 1)), lenientNumber(host_.cell(3, 1)),
                             lenientNumber(host_.cell(5, 1)), lenientNumber(host_.cell(6, 1))};
            if (!(shown == b))
                return fail("the sheet's geometry is not the current control's");
        } else if (lenientNumber(host_.cell(5, 1)) != client().width ||
                   lenientNumber(host_.cell(6, 1)) != client().height) {
            return fail("the sheet's size is not the design window's");
        }

        // Marks: a check mark is the modelled one, a radio button or check
        // box is white while it has the focus, and the one bordered label is
        // the current entry when that is a label.
        int bordered = 0;
        for (const ControlRef c : visibleControls()) {
            const std::optional<ComponentKind> k = host_.kindOf(c);
            const ComponentRecord* r = recordByNumber(document_, numberFromTag(host_.tag(c)));
            if (isChoiceKind(k)) {
                if (host_.isChecked(c) != vocabulary::isYes(r->checked))
                    return fail("control " + host_.tag(c) + " shows a check mark other than its record's");
                if (host_.hasWhiteBackground(c) != (c == focused_))
                    return fail("control " + host_.tag(c) + (c == focused_ ? " has the focus but is not white"
                                                                             : " is white without the focus"));
            }
            if (k == ComponentKind::Label && host_.labelBorder(c) == LabelBorder::SingleLine)
                ++bordered;
        }
        if (bordered > 1)
            return fail(text(bordered) + " labels are bordered");
        if (kind == ComponentKind::Label && host_.labelBorder(control(value)) != LabelBorder::SingleLine)
            return fail("the current label is not bordered");
    }

    PropertyPage& page() { return surface_.page(); }

    Random random_;
    DesignDocument document_;
    MemoryHost host_;
    DesignSurface surface_{document_, host_};
    PythonCompiler* python_ = nullptr;
    bool focusElsewhere_ = false;
    ControlRef focused_;
    int action_ = 0;
    int generated_ = 0;
    int compiled_ = 0;
    std::deque<std::string> log_;
    std::string fault_;
};

TEST(RandomActions, CompilerAnswersOkAndError)
{
    PythonCompiler python;
    ASSERT_TRUE(python.running());
    EXPECT_EQ(python.compile("x = 1\r\n"), "ok");
    EXPECT_NE(python.compile("def (:\r\n"), "ok");
    EXPECT_EQ(python.compile(std::string("s = '") + std::string(100000, 'y') + "'\r\n"), "ok");
}

TEST(RandomActions, KeepTheDesignConsistentAndItsProgramCompiling)
{
    const std::uint64_t seed = seedFromEnvironment();
    const int actions = actionsFromEnvironment(4000);
    std::cout << "QUILLFORM_SEED=" << seed << " QUILLFORM_ACTIONS=" << actions << std::endl;
    RecordProperty("seed", std::to_string(seed));

    PythonCompiler python;
    ASSERT_TRUE(python.running());
    Simulation simulation(seed);
    simulation.run(actions, python);
    EXPECT_EQ(simulation.fault(), "") << "replay with QUILLFORM_SEED=" << seed << "\nlast actions:\n"
                                      << simulation.recentActions();
    std::cout << simulation.created() << " created, " << simulation.deleted() << " deleted, "
              << simulation.generated() << " programs generated, " << simulation.compiled() << " compiled"
              << std::endl;
}

}  // namespace
