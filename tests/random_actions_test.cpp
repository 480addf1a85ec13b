// Random user sessions on the design page, headless on the in-memory host
// through the same input path the widgets report to: placing every kind
// anywhere (edges, frame and grey box included), presses and drags along
// random paths on controls, their border bands and the design window's
// frame, typing any text into any sheet row, ticking events, keys with and
// without modifiers, choosing entries and tools, hovering, a new design now
// and then (during a drag too), selecting several with Ctrl, Shift and the
// rubber band, the edit commands from their keys and the context menu (copy,
// cut, paste of any text, duplicate, delete, select all, lining up, nudges),
// the grid and its snapping, saving and opening again, and undo and redo at
// random among them.
//
// After every action the design and every view of it agree, and the undo
// history agrees with a model of it: an action that changed the design made
// exactly one step; an undo gives back the state saved before its step and a
// redo the state after it. At the end every step is undone, which must give
// back the design the history started from, a fresh start's or the last new
// one, and every step redone, which must give back the final state.
//
// Under ctest the sessions have fixed seeds. The soak test (ctest -C soak -L
// soak) runs sessions from a random seed that it prints; QUILLFORM_SEED
// replays them, QUILLFORM_ACTIONS sets their length, QUILLFORM_RUNS their
// number.

#include "tests/design_invariants.h"
#include "tests/support/design_snapshot.h"
#include "tests/support/memory_workbench.h"
#include "tests/support/python_compiler.h"
#include "tests/support/random_input.h"

#include "codegen/generate_program.h"

#include "document/names.h"
#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "properties/property_edits.h"
#include "properties/status_texts.h"
#include "surface/drag_geometry.h"
#include "surface/edit_commands.h"
#include "surface/grid_snap.h"
#include "surface/paste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Place = PointerHit::Place;

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback)
{
    const char* given = std::getenv(name);
    return given && *given ? std::strtoull(given, nullptr, 10) : fallback;
}

class Session {
public:
    Session(std::uint64_t seed, PythonCompiler& python) : random_(seed), python_(python)
    {
        baseDesign_ = liveDesignDump(bench_.document);
        baseSelector_ = selectorTexts();
        baseProgram_ = generateProgram(bench_.document);
    }

    // Runs the actions, then undoes and redoes every step; stops at the
    // first broken rule.
    void run(int actions)
    {
        for (action_ = 0; action_ < actions && fault_.empty(); ++action_) {
            act();
            if (action_ % 100 == 99)
                compileProgram();
        }
        if (fault_.empty())
            undoAndRedoEverything();
    }

    const std::string& fault() const { return fault_; }
    std::string recentActions() const
    {
        std::ostringstream out;
        for (const std::string& line : log_)
            out << "  " << line << "\n";
        return out.str();
    }
    std::string summary() const
    {
        std::ostringstream out;
        out << compiled_ << " programs compiled, " << meeting_ << " with names that meet; "
            << newDesigns_ << " new designs; since the last, " << document().createdCount() << " created and "
            << steps_.size() << " steps; " << undos_ << " undos and " << redos_ << " redos in all";
        return out.str();
    }

private:
    // --- bookkeeping ------------------------------------------------------------

    const DesignDocument& document() const { return bench_.document; }
    MemoryHost& host() { return bench_.host; }
    DesignSurface& surface() { return bench_.surface; }
    const DesignHistory& history() { return bench_.surface.history(); }
    DesignSnapshot snapshot() const { return mirror_.snapshot(bench_.surface.view()); }

    void note(const std::string& what)
    {
        log_.push_back("#" + std::to_string(action_) + " " + what);
        if (log_.size() > 40)
            log_.pop_front();
    }

    void fail(const std::string& what)
    {
        if (fault_.empty())
            fault_ = "at action #" + std::to_string(action_) + ": " + what;
    }

    static std::string shortText(const std::string& s)
    {
        std::string shown = s.size() <= 40 ? s : s.substr(0, 40) + "... (" + std::to_string(s.size()) + " bytes)";
        std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r'; }, '~');
        return shown;
    }

    static std::string at(Point p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

    std::vector<std::string> selectorTexts() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < bench_.host.itemCount(); ++i)
            texts.push_back(bench_.host.itemText(i));
        return texts;
    }

    std::vector<std::int32_t> liveNumbers() const
    {
        std::vector<std::int32_t> live;
        for (const ComponentRecord& record : document().components())
            if (!record.deleted)
                live.push_back(record.number);
        return live;
    }

    bool holdsUnusableName() const
    {
        if (!isUsableName(document().window().name))
            return true;
        for (const ComponentRecord& record : document().components())
            if (!record.deleted && !isUsableName(record.name))
                return true;
        return false;
    }

    // A program whose names are all usable must compile, and Python finds a
    // clash among the members of its class exactly when the name check
    // found one.
    void compileProgram()
    {
        if (holdsUnusableName())
            return;
        const std::optional<NameProblem> problem = firstNameProblem(document());
        const std::string verdict = python_.compile(generateProgram(document()));
        if (!problem && verdict != "ok")
            fail("the program does not compile or its members clash: " + verdict);
        else if (problem && verdict == "ok")
            fail("the name check found " + shortText(problem->name) + " meeting " + shortText(problem->other) +
                 ", Python no clash");
        else
            ++(problem ? meeting_ : compiled_);
    }

    // Now and then a name that meets another: an entry's, maybe with
    // full-width letters and digits or mangled, a name made of one, or one
    // of the program's own.
    std::string meetingName()
    {
        std::vector<std::string_view> names = {document().window().name};
        for (const ComponentRecord& record : document().components())
            if (!record.deleted)
                names.push_back(record.name);
        std::string name(names[static_cast<std::size_t>(random_.between(0, static_cast<int>(names.size()) - 1))]);
        switch (random_.between(0, 4)) {
        case 0:
            return name;
        case 1: {
            std::string wide;
            for (char c : name) {
                const bool alphanumeric = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                if (alphanumeric && random_.chance(0.7)) {
                    // U+FF10 to U+FF5A, three bytes each.
                    const auto full = static_cast<unsigned>(0xFF00 + (c - 0x20));
                    wide += static_cast<char>(0xE0 | (full >> 12));
                    wide += static_cast<char>(0x80 | ((full >> 6) & 0x3F));
                    wide += static_cast<char>(0x80 | (full & 0x3F));
                } else {
                    wide += c;
                }
            }
            return wide;
        }
        case 2:
            return name + std::string(random_.pick(std::array<std::string_view, 8>{
                              "_标题", "_内容", "_是否选中", "_滚动条_纵", "_被鼠标左键单击", "_被鼠标左键单击_线程",
                              "_获得焦点", "_被鼠标右键按下_线程"}));
        case 3:
            return (random_.chance(0.5) ? "__" : "_Quillform__") + name;
        default:
            return std::string(random_.pick(std::array<std::string_view, 11>{
                "信息框", "点击记录", "单选框选中变量", "__init__", "__class__", "tk", "time", "self", "ｓｅｌｆ",
                "messagebox", "threading"}));
        }
    }

    // --- one action, and the history model around it -------------------------------

    void act()
    {
        beginAction();
        const int roll = random_.between(0, 99);
        if (roll < 12)
            place();
        else if (roll < 15)
            pressAnywhere();
        else if (roll < 28)
            pressControl();
        else if (roll < 32)
            pressWithModifiers();
        else if (roll < 35)
            resizeByTheFrame();
        else if (roll < 46)
            editSheet();
        else if (roll < 51)
            tick();
        else if (roll < 58)
            pressKey();
        else if (roll < 61)
            chooseEntry();
        else if (roll < 63)
            chooseTool();
        else if (roll < 66)
            random_.chance(0.02) ? replaceDesign() : hover();
        else if (roll < 78)
            editCommand();
        else if (roll < 80)
            changeGrid();
        else if (roll < 81)
            saveAndOpenAgain();
        else if (roll < 91)
            return undo();
        else
            return redo();
        endAction();
    }

    void beginAction()
    {
        before_ = snapshot();
        undoable_ = history().undoCount();
        joinsLastStep_ = false;
        nudgedNow_ = false;
    }

    // The action changed the design in exactly one new step, or not at all;
    // a nudge like the one before it joins that one's step.
    void endAction()
    {
        if (!fault_.empty())
            return;
        checkInvariants();
        const DesignSnapshot after = snapshot();
        const bool joined = joinsLastStep_ && done_ == steps_.size() && done_ > 0 &&
                            history().undoCount() == undoable_ && !history().canRedo();
        if (history().undoCount() == undoable_ + 1 && !history().canRedo()) {
            steps_.resize(done_);
            steps_.push_back({before_, after, log_.empty() ? std::string() : log_.back()});
            ++done_;
            if (!nudgedNow_)
                lastNudge_.reset();
        } else if (joined && !snapshotDifference({before_.components, before_.window, after.view}, after).empty()) {
            steps_.back().after = after;
        } else if (history().undoCount() != undoable_) {
            fail("the action made " + std::to_string(history().undoCount()) + " undoable steps of " +
                 std::to_string(undoable_));
        } else if (const std::string changed =
                       snapshotDifference({before_.components, before_.window, after.view}, after);
                   !changed.empty()) {
            fail("the action changed the design without an undo step: " + changed);
        }
        if (action_ % 64 == 0)
            if (const std::string drift = mirrorDifference(after, document()); !drift.empty())
                fail(drift);
    }

    void checkInvariants()
    {
        if (const std::string broken = designInvariantFault(bench_.surface, bench_.host); !broken.empty())
            fail(broken);
        if (history().inStep())
            fail("a step is still open between actions");
        if (surface().drag().what != DragState::What::Nothing)
            fail("a drag outlived its release");
    }

    void undo()
    {
        note("undo");
        const DesignSnapshot unchanged = snapshot();
        if (!surface().undo()) {
            if (done_ != 0)
                return fail("undo refused with " + std::to_string(done_) + " steps to undo");
            if (const std::string changed = snapshotDifference(unchanged, snapshot()); !changed.empty())
                fail("a refused undo changed something: " + changed);
            return;
        }
        ++undos_;
        lastNudge_.reset();
        if (done_ == 0)
            return fail("undo did something with no step to undo");
        --done_;
        checkInvariants();
        if (const std::string wrong = snapshotDifference(steps_[done_].before, snapshot()); !wrong.empty())
            fail("undo did not give back the state before the step of " + steps_[done_].action + ": " + wrong);
    }

    void redo()
    {
        note("redo");
        const DesignSnapshot unchanged = snapshot();
        if (!surface().redo()) {
            if (done_ != steps_.size())
                return fail("redo refused with steps to redo");
            if (const std::string changed = snapshotDifference(unchanged, snapshot()); !changed.empty())
                fail("a refused redo changed something: " + changed);
            return;
        }
        ++redos_;
        lastNudge_.reset();
        if (done_ == steps_.size())
            return fail("redo did something with no step to redo");
        ++done_;
        checkInvariants();
        if (const std::string wrong = snapshotDifference(steps_[done_ - 1].after, snapshot()); !wrong.empty())
            fail("redo did not give back the state after the step of " + steps_[done_ - 1].action + ": " + wrong);
    }

    void undoAndRedoEverything()
    {
        action_ = -1;
        while (fault_.empty() && done_ < steps_.size())
            redo();
        // Choosing entries after the last step changed the view but made no
        // step: redone, the last step shows the view it ended with.
        DesignSnapshot final = snapshot();
        if (!steps_.empty())
            final.view = steps_.back().after.view;
        const std::vector<std::string> finalSelector = selectorTexts();
        const std::string finalProgram = generateProgram(document());
        compileProgram();
        if (const std::string drift = mirrorDifference(final, document()); !drift.empty())
            fail(drift);

        while (fault_.empty() && done_ > 0)
            undo();
        if (!fault_.empty())
            return;
        if (surface().undo())
            return fail("an undo beyond the first step did something");
        // The design the history started from, a fresh start's or a new one:
        // every component placed since is deleted, and the rest is as it was.
        if (generateProgram(document()) != baseProgram_)
            return fail("undoing every step did not give back the first program");
        if (liveDesignDump(document()) != baseDesign_)
            return fail("undoing every step did not give back the first design:\n" + liveDesignDump(document()));
        if (selectorTexts() != baseSelector_)
            return fail("undoing every step did not give back the first selector");

        while (fault_.empty() && done_ < steps_.size())
            redo();
        if (!fault_.empty())
            return;
        if (surface().redo())
            return fail("a redo beyond the last step did something");
        if (const std::string wrong = snapshotDifference(final, snapshot()); !wrong.empty())
            return fail("redoing every step did not give back the final state: " + wrong);
        if (selectorTexts() != finalSelector)
            return fail("redoing every step did not give back the final selector");
        if (generateProgram(document()) != finalProgram)
            fail("redoing every step did not give back the final program");
    }

    // --- where the user points ------------------------------------------------------

    Size client() const { return document().window().clientSize; }

    // Somewhere on the design window, often right at or just beyond an edge.
    Point designPoint()
    {
        const int w = std::clamp(client().width, 1, 1900);
        const int h = std::clamp(client().height, 1, 1000);
        Point p{random_.between(0, w - 1), random_.between(0, h - 1)};
        if (random_.chance(0.3)) {
            switch (random_.between(0, 3)) {
            case 0:
                p.x = random_.between(-25, 6);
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
        return bench_.screen(p);
    }

    Point anywhere() { return {random_.between(0, 2100), random_.between(0, 1300)}; }

    // A point of a live control that a press reaches, often in a border band;
    // none when the control lies outside the client area or under another.
    std::optional<Point> controlPoint(std::int32_t number)
    {
        const Rect r = document().component(number)->bounds;
        const int w = std::max(r.width, 1);
        const int h = std::max(r.height, 1);
        Point p{random_.between(0, w - 1), random_.between(0, h - 1)};
        if (random_.chance(0.5))
            p.x = random_.chance(0.5) ? random_.between(0, std::min(2, w - 1)) : std::max(0, w - random_.between(1, 5));
        if (random_.chance(0.5))
            p.y = random_.chance(0.5) ? random_.between(0, std::min(2, h - 1)) : std::max(0, h - random_.between(1, 5));
        const Point screen = bench_.screenOf(number, p);
        const PointerHit hit = host().hitAt(screen);
        if (hit.place != Place::Control || hit.number != number)
            return std::nullopt;
        return screen;
    }

    std::vector<Point> randomPath(Point from)
    {
        std::vector<Point> path;
        const int steps = random_.chance(0.3) ? 0 : random_.between(1, 12);
        Point p = from;
        for (int i = 0; i < steps; ++i) {
            if (random_.chance(0.1))
                p = anywhere();
            else if (random_.chance(0.02))
                p = {p.x + random_.between(-40000, 40000), p.y + random_.between(-40000, 40000)};
            else
                p = {p.x + random_.between(-40, 40), p.y + random_.between(-40, 40)};
            path.push_back(p);
        }
        return path;
    }

    static bool overlaps(Rect a, Rect b)
    {
        return std::int64_t{a.left} < std::int64_t{b.left} + b.width &&
               std::int64_t{b.left} < std::int64_t{a.left} + a.width &&
               std::int64_t{a.top} < std::int64_t{b.top} + b.height && std::int64_t{b.top} < std::int64_t{a.top} + a.height;
    }

    // The focus goes to the side of the page the user works on next: no
    // design control keeps it.
    void focusLeavesTheDesign() { host().focusShapeBox(); }

    // --- presses and drags ----------------------------------------------------------

    // Presses at p, moves along the path with held reports between, releases
    // at its end; checks what the press selects and what the drag does.
    void pressAlong(Point p, const std::vector<Point>& path)
    {
        const PointerHit hit = host().hitAt(p);
        const int tool = surface().tool();
        const std::int32_t created = document().createdCount();
        const std::int32_t entryBefore = surface().entry();
        const ComponentRecord* pressed =
            hit.place == Place::Control ? surface().liveComponent(hit.number) : nullptr;
        // A placing tool pressed on a container places in it.
        if (pressed && tool != 0 && isContainerKind(pressed->kind)) {
            host().pressAt(p);
            host().releaseAt(p);
            checkPlaced(*kindFromToolIndex(tool), hit.local, created, pressed->number);
            return;
        }
        // A press inside a member of a larger selection makes it current at once.
        const bool inSelection = pressed && surface().selection().size() > 1 &&
                                 surface().selection().contains(pressed->number) &&
                                 dragEdgesFor(bandsAt({pressed->bounds.width, pressed->bounds.height},
                                                      hit.local)).move;
        const ComponentKind pressedKind = pressed ? pressed->kind : ComponentKind::Label;

        host().pressAt(p);
        const DragState drag = surface().drag();
        if (pressed && drag.what != DragState::What::Components)
            return fail("a press on a control started no drag of it");
        if (drag.what == DragState::What::Components && drag.number != hit.number)
            return fail("a press dragged a component not under the pointer");
        const bool frameEdge = hit.place == Place::WindowFrame && (hit.rightEdge || hit.bottomEdge);
        if ((drag.what == DragState::What::Window) != frameEdge)
            return fail("a press on the frame's edge and a resize of the window do not go together");

        Point last = p;
        for (const Point& next : path) {
            last = next;
            host().moveTo(next);
            for (int held = random_.between(0, 2); held > 0; --held)
                host().hold();
            checkDrag(drag, next);
            if (!fault_.empty())
                return;
        }
        // Released, the moved components stay where they show, in the
        // container under the pointer or on the window.
        std::vector<std::pair<std::int32_t, Rect>> shownBefore;
        for (const DragState::Moved& moved : surface().drag().moved)
            if (const ComponentRecord* record = surface().liveComponent(moved.number))
                shownBefore.emplace_back(moved.number, absoluteBounds(document(), *record));
        const DragState finished = surface().drag();
        // What the release finds under the pointer, before a drop moves it.
        const PointerHit released = host().hitAt(last);
        host().releaseAt(last);
        if (surface().drag().what != DragState::What::Nothing)
            return fail("the release left a drag running");
        if (finished.changed && finished.edges.move && !shownBefore.empty()) {
            std::vector<std::int32_t> numbers;
            for (const auto& [number, shown] : shownBefore)
                numbers.push_back(number);
            const Point client{finished.pressClient.x + last.x - finished.startPointer.x,
                               finished.pressClient.y + last.y - finished.startPointer.y};
            const std::int32_t into = containerAt(document(), client, numbers);
            for (const auto& [number, shown] : shownBefore) {
                const ComponentRecord& record = *document().component(number);
                const Rect now = absoluteBounds(document(), record);
                const bool clamped = std::abs(record.bounds.left) >= largestDesignExtent ||
                                     std::abs(record.bounds.top) >= largestDesignExtent ||
                                     std::abs(shown.left) >= largestDesignExtent ||
                                     std::abs(shown.top) >= largestDesignExtent;
                if (record.parent != into)
                    return fail("a dropped component is not in the container under the pointer");
                if (!clamped && now != shown)
                    return fail("a dropped component moved on the design window");
            }
        }

        if (pressed) {
            const bool byPress = traitsOf(pressedKind).selectedBy == SelectedBy::Press;
            const bool clicked = released.place == Place::Control && released.number == pressed->number;
            const std::int32_t expected = byPress || clicked || inSelection ? pressed->number : entryBefore;
            if (surface().liveComponent(pressed->number) && surface().entry() != expected)
                fail("the pressed control's entry is not current as it should be");
        } else if (hit.place == Place::DesignClient && tool != 0) {
            checkPlaced(*kindFromToolIndex(tool), hit.local, created);
        } else if (hit.place == Place::DesignClient) {
            // A drag from a free spot selects what its band touched; the
            // press alone, or a band that touched nothing, the window.
            const Point end{hit.local.x + last.x - p.x, hit.local.y + last.y - p.y};
            const Rect band{std::min(hit.local.x, end.x), std::min(hit.local.y, end.y), std::abs(end.x - hit.local.x),
                            std::abs(end.y - hit.local.y)};
            // The band shows once the pointer has gone a few pixels on its
            // way, wherever it is let go.
            const bool drawn = finished.bandShown;
            std::vector<std::int32_t> touched;
            for (const ComponentRecord& record : document().components())
                if (drawn && !record.deleted && overlaps(band, absoluteBounds(document(), record)))
                    touched.push_back(record.number);
            if (touched.empty() ? surface().entry() != 0 || !host().shapeBoxHasFocus()
                                : surface().selection().numbers != touched || surface().entry() != touched.back())
            {
                std::string seen;
                for (const std::int32_t number : touched)
                    seen += ' ' + std::to_string(number);
                seen += " /";
                for (const std::int32_t number : surface().selection().numbers)
                    seen += ' ' + std::to_string(number);
                fail("a press beside the controls did not select the window or what its band touched:" + seen);
            }
        } else if (hit.place == Place::ShapeBox) {
            if (surface().entry() != 0 || !host().shapeBoxHasFocus())
                fail("a press beside the controls did not select the window");
        }
        if (!(hit.place == Place::DesignClient && tool != 0) && document().createdCount() != created)
            fail("a press created a component off a free spot");
    }

    // A value the program could not take is refused, with its reason, and
    // only such a value.
    bool refusedAsItShould(const std::string& label, const std::string& typed)
    {
        const std::string status = host().statusText();
        if (label == "背景色")
            return status == backgroundRefusedHint && !tkColour(typed);
        if (label == "项目")
        {
            std::string lines;
            for (std::size_t i = 0; i < typed.size(); ++i)
                if (!(typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n'))
                    lines += typed[i] == '\n' ? ' ' : typed[i];
            return status == itemsRefusedHint && hasControlCharacter(lines);
        }
        if (label == "最小值" || label == "最大值")
            return status == rangeRefusedHint;
        return false;
    }

    void checkPlaced(ComponentKind kind, Point local, std::int32_t createdBefore, std::int32_t container = 0)
    {
        if (document().createdCount() != createdBefore + 1)
            return fail("a press with a tool on a free spot placed nothing");
        const ComponentRecord& made = *document().component(document().createdCount());
        const Size size = freshSize(kind);
        if (surface().grid().snap)
            local = snappedPoint(local, surface().grid().spacing);
        if (made.kind != kind || made.bounds != Rect{local.x, local.y, size.width, size.height} || made.deleted ||
            made.parent != container)
            return fail("the new widget is not what and where it was placed");
        if (surface().tool() != 0)
            return fail("the tool did not fall back to the pointer");
        if (surface().entry() != made.number)
            return fail("the new widget is not the current entry");
        const std::string name = std::string(kindWord(kind)) + std::to_string(document().numbersOf(kind).size());
        if (made.name != name)
            fail("the new widget is named " + made.name + ", not " + name);
    }

    // During a drag a moved component and the held edges follow the pointer,
    // sides never get shorter than 20 by it, and edges not held stay. The
    // window's client area follows the pointer within 0 and 32767.
    void checkDrag(const DragState& started, Point pointer)
    {
        const DragState& drag = surface().drag();
        if (drag.what != started.what)
            return fail("a drag ended or changed while the button was held");
        const int dx = pointer.x - drag.startPointer.x;
        const int dy = pointer.y - drag.startPointer.y;
        if (drag.what == DragState::What::Window) {
            const auto follows = [](int start, int d) {
                return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{start} + d, 0, largestDesignExtent));
            };
            const Size expected{drag.rightEdge ? follows(drag.startClient.width, dx) : drag.startClient.width,
                                drag.bottomEdge ? follows(drag.startClient.height, dy) : drag.startClient.height};
            if (client() != expected)
                fail("the window's client area does not follow its frame");
            return;
        }
        if (drag.what != DragState::What::Components)
            return;
        const ComponentRecord* held = surface().liveComponent(drag.number);
        if (!held)
            return fail("the dragged component is gone");
        const Rect now = held->bounds;
        const Rect& from = drag.start;
        if (surface().entry() == drag.number && surface().selection().size() <= 1 &&
            (bench_.value("左边") != std::to_string(now.left) || bench_.value("宽度") != std::to_string(now.width)))
            return fail("the sheet does not follow the drag");
        const bool atLimit = std::abs(now.left) >= largestDesignExtent || std::abs(now.top) >= largestDesignExtent ||
                             now.width >= largestDesignExtent || now.height >= largestDesignExtent;
        if (atLimit)
            return;
        if (drag.edges.move) {
            // The pressed one and the rest of its selection move together;
            // with the grid, by the offset that puts the pressed one on it.
            const Point offset =
                surface().grid().snap ? snappedMoveOffset(drag.start, dx, dy, surface().grid().spacing) : Point{dx, dy};
            for (const DragState::Moved& moved : drag.moved) {
                const ComponentRecord* record = surface().liveComponent(moved.number);
                const Rect r = moved.start;
                if (record &&
                    record->bounds != clampedBounds({r.left + offset.x, r.top + offset.y, r.width, r.height}))
                    return fail("a moved component does not follow the pointer");
            }
            return;
        }
        if (surface().grid().snap)
            return;  // the snapped edges: the geometry's own tables
        // A held edge follows the pointer wherever that leaves its side at
        // least 20 long; elsewhere the side keeps a length of at least 20, or
        // its length from the press.
        const auto checkSide = [&](bool lowEdge, bool highEdge, int start, int length, int nowStart, int nowLength,
                                   int d, const char* side) {
            if (!lowEdge && !highEdge) {
                if (nowStart != start || nowLength != length)
                    fail(std::string("a drag changed the ") + side + " it did not hold");
                return;
            }
            const int wanted = lowEdge ? length - d : length + d;
            const int wantedStart = lowEdge ? start + d : start;
            if (wanted >= minimumDraggedSide ? (nowStart != wantedStart || nowLength != wanted)
                                             : (nowLength != length && nowLength < minimumDraggedSide) ||
                                                   nowStart + (lowEdge ? nowLength : 0) !=
                                                       start + (lowEdge ? length : 0))
                fail(std::string("a dragged edge does not follow the pointer along the ") + side);
        };
        checkSide(drag.edges.left, drag.edges.right, from.left, from.width, now.left, now.width, dx, "width");
        checkSide(drag.edges.top, drag.edges.bottom, from.top, from.height, now.top, now.height, dy, "height");
    }

    void place()
    {
        const int tool = random_.between(1, componentKindCount);
        const Point p = designPoint();
        note("place tool " + std::to_string(tool) + " at " + at(p));
        bench_.chooseTool(tool);
        pressAlong(p, {});
        // Nothing placed: the user gives up on the tool, or keeps it armed.
        if (surface().tool() != 0 && random_.chance(0.5))
            bench_.chooseTool(0);
    }

    void pressAnywhere()
    {
        const Point p = random_.chance(0.6) ? designPoint() : anywhere();
        const std::vector<Point> path = randomPath(p);
        note("press at " + at(p) + " along " + std::to_string(path.size()));
        pressAlong(p, path);
    }

    void pressControl()
    {
        const std::vector<std::int32_t> live = liveNumbers();
        if (live.empty())
            return place();
        const std::int32_t number = live[static_cast<std::size_t>(random_.between(0, static_cast<int>(live.size()) - 1))];
        const std::optional<Point> p = controlPoint(number);
        if (!p)
            return pressAnywhere();
        const std::vector<Point> path = randomPath(*p);
        note("press component " + std::to_string(number) + " at " + at(*p) + " along " + std::to_string(path.size()));
        pressAlong(*p, path);
    }

    void resizeByTheFrame()
    {
        const Size c = client();
        Point local;
        switch (random_.between(0, 3)) {
        case 0:
            local = {c.width + random_.between(0, 3), random_.between(-26, c.height + 3)};
            break;
        case 1:
            local = {random_.between(-3, c.width + 3), c.height + random_.between(0, 3)};
            break;
        case 2:
            local = {c.width + random_.between(0, 3), c.height + random_.between(0, 3)};
            break;
        default:  // the title bar
            local = {random_.between(-3, c.width - 1), random_.between(-26, -1)};
            break;
        }
        const Point p = bench_.screen(local);
        const std::vector<Point> path = randomPath(p);
        note("press the frame at " + at(local) + " along " + std::to_string(path.size()));
        pressAlong(p, path);
    }

    void hover()
    {
        const Point p = random_.chance(0.7) ? designPoint() : anywhere();
        note("hover at " + at(p));
        host().moveTo(p);
        const PointerHit hit = host().hitAt(p);
        const ComponentRecord* under = hit.place == Place::Control ? surface().liveComponent(hit.number) : nullptr;
        const PointerShape expected =
            under ? pointerShapeFor(bandsAt({under->bounds.width, under->bounds.height}, hit.local))
                  : PointerShape::Arrow;
        if (host().pointerShape() != expected)
            fail("the pointer shape is not what a press there would drag");
    }

    // --- the sheet, the event list, the selector, the toolbox ----------------------------

    std::string typedFor(std::string_view label)
    {
        if (random_.chance(0.003))
            return random_.megabyte();
        if (label == "类名")
            return random_.chance(0.3) ? meetingName() : random_.name();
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
        const int rows = host().sheetRowCount();
        if (rows < 2)
            return fail("the sheet shows no rows");
        const int row = random_.between(1, rows - 1);
        const std::string label = host().cell(row, 0);
        const std::string typed = typedFor(label);
        note("sheet " + label + " = " + shortText(typed));
        focusLeavesTheDesign();
        host().setCurrentSheetRow(row);
        host().setStatusText("before");
        surface().sheetRowChanged();
        const std::string_view hint = propertyHint(label);
        if (host().statusText() != (hint.empty() ? std::string_view("before") : hint))
            return fail("moving to the row showed the hint " + host().statusText());

        const std::int32_t entry = surface().entry();
        if (surface().selection().size() > 1) {
            // Several: the row, which is no name, is set on each of them; a
            // place or size they then all share. (A choice may be kept as
            // typed by one kind and normalised by another.)
            const std::string shown = host().cell(row, 1);
            host().setCell(row, 1, typed);
            surface().commitSheetEdit();
            const bool geometry = label == "顶边" || label == "左边" || label == "宽度" || label == "高度";
            if (geometry && typed != shown && host().cell(row, 1).empty())
                fail("a place or size committed for several shows no common value");
            if (host().statusText() != defaultHint && !refusedAsItShould(label, typed))
                fail("the status after an edit of several is " + host().statusText());
            return;
        }
        const std::string previousName = host().cell(1, 1);
        host().setCell(row, 1, typed);
        const std::string typedName = host().cell(1, 1);
        surface().commitSheetEdit();

        const std::string& name = entry == 0 ? document().window().name : document().component(entry)->name;
        const bool refused = hasControlCharacter(typedName);
        if (name != (refused ? previousName : typedName))
            return fail("the name is " + shortText(name));
        const std::optional<NameProblem> problem = entryNameProblem(document(), entry);
        const std::string status(refused   ? controlCharacterNameHint
                                 : problem ? nameProblemHint(*problem)
                                           : defaultHint);
        if (host().statusText() != status && !(!refused && refusedAsItShould(label, typed)))
            return fail("the status after the edit is " + host().statusText());
        if (!isUsableName(name) && (!problem || problem->kind != NameProblemKind::Unusable))
            return fail("the unusable name " + shortText(name) + " was not warned of");
        // The entry's problem is one of the design's.
        if (problem && !firstNameProblem(document()))
            fail("the entry's name problem is not the design's");
    }

    void tick()
    {
        int row = random_.between(0, eventRowCount - 1);
        // A row the list hides is no row a user can tick.
        if (!host().isRowShown(row))
            row = random_.between(0, commonEventRowCount - 1);
        const bool ticked = !host().isRowTicked(row);
        note("tick row " + std::to_string(row) + (ticked ? " on" : " off"));
        focusLeavesTheDesign();
        bench_.tick(row, ticked);
        const std::int32_t entry = surface().entry();
        if (entry != 0) {
            for (std::int32_t number : surface().selection().numbers)
                if (document().component(number)->events.ticked(row) != ticked)
                    return fail("the tick did not reach every selected component's flag");
            return;
        }
        if (document().window().events.ticked(row) != (ticked && row != 0))
            fail("the tick did not reach the window's flag");
    }

    void pressKey()
    {
        if (random_.chance(0.3)) {
            // The focus comes to a control first, by a click on it.
            const std::vector<std::int32_t> live = liveNumbers();
            if (!live.empty()) {
                const std::int32_t number =
                    live[static_cast<std::size_t>(random_.between(0, static_cast<int>(live.size()) - 1))];
                if (const std::optional<Point> p = controlPoint(number)) {
                    note("click component " + std::to_string(number) + " for the focus");
                    pressAlong(*p, {});
                    // The key is an action of its own.
                    endAction();
                    if (!fault_.empty())
                        return;
                    beginAction();
                }
            }
        }
        const bool deleteKey = random_.chance(0.4);
        const bool chord = random_.chance(0.2);
        const bool editing = random_.chance(0.15);
        const KeyState state = random_.pick(std::array<KeyState, 5>{KeyState::Pressed, KeyState::Pressed,
                                                                     KeyState::Pressed, KeyState::Held,
                                                                     KeyState::Released});
        note(std::string(deleteKey ? "Delete" : "a key") + (chord ? " in a chord" : "") +
             (editing ? " in a cell editor" : "") + " state " + std::to_string(static_cast<int>(state)));
        if (editing) {
            focusLeavesTheDesign();
            host().editingText = true;
        }
        const ComponentRecord* current = surface().liveComponent(surface().entry());
        const std::int32_t label =
            current && traitsOf(current->kind).deletedBy == DeletedBy::DeleteKeyWhileCurrent ? current->number : 0;
        const ControlRef focusedControl = host().focusedControl();
        const ComponentRecord* focused =
            focusedControl ? surface().liveComponent(host().at(focusedControl).tag) : nullptr;
        const std::int32_t widget =
            focused && traitsOf(focused->kind).deletedBy == DeletedBy::AnyKeyWhileFocused ? focused->number : 0;
        const std::int32_t deletedBefore = document().deletedCount();
        const Selection selected = surface().selection();
        // What a container holds goes with it.
        const auto withWhatTheyHold = [&](std::vector<std::int32_t> numbers) {
            return static_cast<std::int32_t>(withContents(document(), numbers).size());
        };
        std::vector<std::int32_t> several;
        for (const std::int32_t number : selected.numbers)
            if (surface().liveComponent(number))
                several.push_back(number);
        const std::int32_t severalCount = withWhatTheyHold(several);
        several.push_back(widget);
        const std::int32_t severalAndWidgetCount = withWhatTheyHold(several);
        const std::int32_t labelCount = withWhatTheyHold({label});
        const std::int32_t widgetCount = withWhatTheyHold({widget});
        const std::int32_t bothCount = withWhatTheyHold({label, widget});

        host().pressKey(deleteKey ? MemoryHost::Key::Delete : MemoryHost::Key::Other, chord, state);
        host().editingText = false;

        // Several selected: the Delete key deletes them all; one: the current
        // label. A key on a focused widget deletes it either way.
        const bool severalGo = selected.size() > 1 && deleteKey && !editing && !chord;
        const bool labelGoes = selected.size() <= 1 && label != 0 && deleteKey && !editing;
        const bool widgetGoes = widget != 0 && !chord && state != KeyState::Released;
        if (label != 0 && chord && deleteKey)
            return;  // Ctrl+Delete and the current label: either way is consistent
        const std::int32_t expected = severalGo    ? (widgetGoes ? severalAndWidgetCount : severalCount)
                                      : labelGoes  ? (widgetGoes ? bothCount : labelCount)
                                      : widgetGoes ? widgetCount
                                                   : 0;
        if (document().deletedCount() != deletedBefore + expected)
            return fail("the key deleted " + std::to_string(document().deletedCount() - deletedBefore) +
                        " components");
        if ((severalGo || labelGoes || widgetGoes) && (surface().entry() != 0 || !host().shapeBoxHasFocus()))
            fail("after a deletion the window is not current with the focus on the grey frame");
    }

    void chooseEntry()
    {
        const int index = random_.between(0, host().itemCount() - 1);
        note("choose entry " + std::to_string(index));
        focusLeavesTheDesign();
        const std::int32_t entry = surface().entries().entryAt(index);
        surface().chooseEntryAt(index);
        if (surface().entry() != entry || host().currentIndex() != index)
            fail("choosing an item did not make its entry current");
    }

    // A new design in place of this one, now and then while a control is
    // being dragged: the history starts over from it.
    void replaceDesign()
    {
        const std::vector<std::int32_t> live = liveNumbers();
        std::optional<Point> held;
        if (!live.empty() && random_.chance(0.5))
            held = controlPoint(live[static_cast<std::size_t>(random_.between(0, static_cast<int>(live.size()) - 1))]);
        note(std::string("a new design") + (held ? " during a drag" : ""));
        ++newDesigns_;
        if (held) {
            host().pressAt(*held);
            host().moveTo({held->x + 9, held->y + 4});
        }
        surface().replaceDesign([this](DesignDocument& design) {
            for (int i = random_.between(0, 6); i > 0; --i) {
                ComponentRecord record = *design.component(design.addComponent(
                    allComponentKinds[static_cast<std::size_t>(random_.between(0, componentKindCount - 1))]));
                record.bounds = {random_.between(-20, 300), random_.between(-20, 200), random_.between(0, 150),
                                 random_.between(0, 60)};
                // What a file can hold: no name with a control character.
                record.name = random_.name();
                if (hasControlCharacter(record.name))
                    record.name = "控件";
                record.deleted = random_.chance(0.3);
                design.setComponent(record);
            }
        });
        steps_.clear();
        done_ = 0;
        lastNudge_.reset();
        beginAction();
        baseDesign_ = liveDesignDump(document());
        baseSelector_ = selectorTexts();
        baseProgram_ = generateProgram(document());
        if (history().canUndo() || history().canRedo() || surface().entry() != 0)
            return fail("a new design did not start without history on the window entry");
        if (held) {
            host().moveTo({held->x + 60, held->y + 30});
            host().hold();
            host().releaseAt({held->x + 60, held->y + 30});
        }
    }

    // --- several at once ----------------------------------------------------------

    // A click with Ctrl takes a component in or out, with Shift puts it in.
    void pressWithModifiers()
    {
        const std::vector<std::int32_t> live = liveNumbers();
        if (live.empty())
            return place();
        const std::int32_t number = live[static_cast<std::size_t>(random_.between(0, static_cast<int>(live.size()) - 1))];
        const std::optional<Point> p = controlPoint(number);
        if (!p)
            return;
        const Modifiers modifiers = random_.chance(0.6) ? Modifiers{.ctrl = true} : Modifiers{.shift = true};
        note(std::string(modifiers.ctrl ? "ctrl" : "shift") + "+click component " + std::to_string(number));
        const bool was = surface().selection().contains(number);
        // With a placing tool, a container's free spot takes the new widget.
        const bool places = surface().tool() != 0 && isContainerKind(document().component(number)->kind);
        const std::int32_t created = document().createdCount();
        host().pressAt(*p, modifiers);
        host().releaseAt(*p, modifiers);
        if (places) {
            if (document().createdCount() != created + 1)
                fail("a press with a tool on a container placed nothing");
            return;
        }
        const bool is = surface().selection().contains(number);
        if (modifiers.ctrl ? is == was : !is)
            fail("a click with Ctrl or Shift did not take the component in or out as it should");
        if (is && surface().entry() != number)
            fail("a component put in the selection is not the current one");
    }

    // One of the edit commands, by its key or from the context menu; the
    // clipboard now and then holds text of another program.
    void editCommand()
    {
        static constexpr std::array<EditCommand, 24> commands = {
            EditCommand::Cut,        EditCommand::Copy,        EditCommand::Paste,
            EditCommand::Paste,      EditCommand::Duplicate,   EditCommand::Delete,
            EditCommand::SelectAll,  EditCommand::SelectAll,   EditCommand::AlignLefts,
            EditCommand::AlignRights, EditCommand::AlignTops,  EditCommand::AlignBottoms,
            EditCommand::AlignHorizontalCentres, EditCommand::AlignVerticalCentres, EditCommand::SameWidth,
            EditCommand::SameHeight, EditCommand::DistributeHorizontally, EditCommand::DistributeVertically,
            EditCommand::MoveLeft,   EditCommand::MoveRight,   EditCommand::MoveDown,
            EditCommand::Widen,      EditCommand::Narrow,      EditCommand::Heighten};
        const EditCommand command = random_.pick(commands);
        if (command == EditCommand::Paste && random_.chance(0.15))
            host().clipboard = random_.chance(0.5) ? random_.text(30) : "{\"format\": 1, \"components\": [}";
        const bool fromMenu = random_.chance(0.25);
        const std::int32_t created = document().createdCount();
        const std::string clipboard = host().clipboard;
        const std::size_t selected = surface().selection().size();
        if (fromMenu) {
            const Point p = designPoint();
            note(std::string("menu at ") + at(p) + ": " + std::string(rowOf(command).text));
            host().rightPressAt(p);
            if (host().hitAt(p).place != Place::Control && host().hitAt(p).place != Place::DesignClient)
                return;
            beginAction();  // the right press selected, which is no step
        } else {
            note(std::string("key ") + std::string(rowOf(command).shortcut));
        }
        const bool could = surface().canRun(command);
        const std::vector<std::int32_t> before = surface().selection().numbers;
        const std::size_t undoable = history().undoCount();
        const bool sameNudge = lastNudge_ == command && lastNudgeSelection_ == before && done_ == steps_.size();
        surface().run(command, fromMenu);
        switch (command) {
        case EditCommand::Copy:
        {
            std::vector<std::int32_t> live;
            for (const std::int32_t number : before)
                if (surface().liveComponent(number))
                    live.push_back(number);
            if (could && !live.empty() && host().clipboard != copiedText(document(), live))
                fail("copy did not put the selection on the clipboard");
            (void)clipboard;
            (void)selected;
        }
            break;
        case EditCommand::Paste:
        case EditCommand::Duplicate: {
            const std::int32_t added = document().createdCount() - created;
            // The copies that went where they were pasted are selected; what
            // they hold comes with them.
            std::vector<std::int32_t> outer;
            for (std::int32_t number = created + 1; number <= document().createdCount(); ++number)
                if (document().component(number)->parent <= created)
                    outer.push_back(number);
            if (added > 0 && (surface().selection().numbers != outer || surface().entry() != outer.back()))
                fail("what was pasted is not what is selected");
            if (added > 0 && history().undoCount() != undoable + 1)
                fail("a paste made no step of its own");
            break;
        }
        case EditCommand::MoveLeft:
        case EditCommand::MoveRight:
        case EditCommand::MoveDown:
        case EditCommand::Widen:
        case EditCommand::Narrow:
        case EditCommand::Heighten:
            joinsLastStep_ = sameNudge;
            nudgedNow_ = true;
            lastNudge_ = command;
            lastNudgeSelection_ = surface().selection().numbers;
            break;
        default:
            break;
        }
    }

    // The grid shown or not, snapping or not, another spacing: preferences,
    // no step.
    void changeGrid()
    {
        GridSettings grid = surface().grid();
        switch (random_.between(0, 2)) {
        case 0:
            grid.shown = !grid.shown;
            break;
        case 1:
            grid.snap = !grid.snap;
            break;
        default:
            grid.spacing = random_.between(-5, 120);
            break;
        }
        note(std::string("grid ") + (grid.shown ? "shown" : "hidden") + (grid.snap ? " snapping" : "") + " spacing " +
             std::to_string(grid.spacing));
        surface().setGrid(grid);
        if (surface().grid().spacing < smallestGridSpacing || surface().grid().spacing > largestGridSpacing)
            fail("the grid's spacing is outside 2 to 100");
    }

    // Saved and opened again, the design gives the same program.
    void saveAndOpenAgain()
    {
        note("save and open again");
        const std::string text = designFileText(document());
        DesignDocument opened;
        if (const std::optional<FileFault> fault = readDesignFile(text, opened))
            return fail("the saved design does not open: " + englishLine(*fault));
        if (generateProgram(opened) != generateProgram(document()))
            fail("the design opened again gives another program");
    }

    void chooseTool()
    {
        const int tool = random_.between(0, componentKindCount);
        note("choose tool " + std::to_string(tool));
        bench_.chooseTool(tool);
    }

    RandomInput random_;
    MemoryWorkbench bench_;
    DesignMirror mirror_{bench_.document};
    // The design the history starts from, and its selector.
    std::string baseDesign_;
    std::vector<std::string> baseSelector_;
    std::string baseProgram_;
    PythonCompiler& python_;
    int compiled_ = 0;
    int meeting_ = 0;  // programs whose names meet, as Python found too

    struct Step {
        DesignSnapshot before;
        DesignSnapshot after;
        std::string action;  // the note of the action that made it
    };
    std::vector<Step> steps_;
    std::size_t done_ = 0;  // steps_[0 .. done_) are applied
    DesignSnapshot before_;  // the state the current action started from
    std::size_t undoable_ = 0;

    // The last action was this nudge of this selection; the next like it joins its step.
    std::optional<EditCommand> lastNudge_;
    std::vector<std::int32_t> lastNudgeSelection_;
    bool joinsLastStep_ = false;
    bool nudgedNow_ = false;

    int action_ = 0;
    int undos_ = 0;
    int newDesigns_ = 0;
    int redos_ = 0;
    std::deque<std::string> log_;
    std::string fault_;
};

void runSessions(std::uint64_t firstSeed, int sessions, int actions)
{
    PythonCompiler python;
    ASSERT_TRUE(python.running()) << "no python3 at " << QUILLFORM_PYTHON;
    for (int i = 0; i < sessions; ++i) {
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        Session session(seed, python);
        session.run(actions);
        ASSERT_EQ(session.fault(), "") << "replay with QUILLFORM_SEED=" << seed << " QUILLFORM_ACTIONS=" << actions
                                       << " QUILLFORM_RUNS=1\nlast actions:\n"
                                       << session.recentActions();
        std::cout << "seed " << seed << ": " << session.summary() << std::endl;
    }
}

TEST(RandomActions, EveryStepUndoesAndRedoesWithFixedSeeds)
{
    runSessions(20261212, 4, 6000);
}

// Not run by the plain test run: long, and from a new seed each time.
TEST(RandomActions, DISABLED_Soak)
{
    const std::uint64_t seed =
        fromEnvironment("QUILLFORM_SEED", std::random_device{}() ^ (std::uint64_t{std::random_device{}()} << 32));
    const int actions = static_cast<int>(fromEnvironment("QUILLFORM_ACTIONS", 4000));
    const int sessions = static_cast<int>(fromEnvironment("QUILLFORM_RUNS", 200));
    std::cout << "QUILLFORM_SEED=" << seed << " QUILLFORM_ACTIONS=" << actions << " QUILLFORM_RUNS=" << sessions
              << std::endl;
    RecordProperty("seed", std::to_string(seed));
    runSessions(seed, sessions, actions);
}

}  // namespace
