/*
 * Turns a component's scroll-bar setting into two flags and writes the Tk lines that lay each bar
 * over the component's bottom or right edge. It also builds the scroll options for the component's
 * own line and links each bar's command back to the component's view. Finally it places the
 * component, shrunk by the thickness of each bar it has.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "document/vocabulary.h"

namespace {

using namespace programNames;

// The width in pixels of each bar, and the amount the scrolled box gives up on each side that has
// one.
constexpr int barThickness = 18;

}  // namespace

ScrollBars scrollBarsOf(const ComponentRecord& record)
{
    const ScrollBarSetting bars = vocabulary::scrollBarControl(record.scrollBars);
    // Both sets both flags; any setting other than Horizontal, Vertical or Both sets neither.
    return {bars == ScrollBarSetting::Horizontal || bars == ScrollBarSetting::Both,
            bars == ScrollBarSetting::Vertical || bars == ScrollBarSetting::Both};
}

void writeScrollBars(CodeText& body, const ComponentRecord& record, Master master, ScrollBars bars)
{
    const std::string_view name = record.name;
    const Rect& r = record.bounds;
    const std::int64_t left = r.left, top = r.top, width = r.width, height = r.height;
    if (bars.horizontal) {
        const std::string bar = concat({name, horizontalBarSuffix});
        writeWidgetLine(body, bar, "tk.Scrollbar", master.name, {{"orient", {"tk.HORIZONTAL"}}});
        // Example: bounds left 10, top 20, width 200, height 100 place the horizontal bar at
        // (10,102), 200 wide and 18 high.
        writePlaceLine(body, bar, left, top + height - barThickness, width, barThickness, master.container);
    }
    if (bars.vertical) {
        const std::string bar = concat({name, verticalBarSuffix});
        writeWidgetLine(body, bar, "tk.Scrollbar", master.name, {});
        // With the same bounds the vertical bar sits at (192,20), 18 wide and the full 100 high,
        // so with both bars it overlaps the horizontal bar's corner.
        writePlaceLine(body, bar, left + width - barThickness, top, barThickness, height, master.container);
    }
}

WidgetOption verticalScrollOption(std::string_view name, ScrollBars bars)
{
    if (!bars.vertical)
        return {};
    return {"yscrollcommand", {"self.", name, verticalBarSuffix, ".set"}};
}

WidgetOption horizontalScrollOption(std::string_view name, ScrollBars bars)
{
    if (!bars.horizontal)
        return {};
    return {"xscrollcommand", {"self.", name, horizontalBarSuffix, ".set"}};
}

void connectScrollBars(CodeText& body, std::string_view name, ScrollBars bars)
{
    if (bars.vertical)
        body.line({"self.", name, verticalBarSuffix, ".config(command=self.", name, ".yview)"});
    if (bars.horizontal)
        body.line({"self.", name, horizontalBarSuffix, ".config(command=self.", name, ".xview)"});
}

void writeScrolledPlaceLine(CodeText& body, const ComponentRecord& record, Master master, ScrollBars bars)
{
    const Rect& r = record.bounds;
    const std::int64_t width = r.width, height = r.height;
    // With both bars, a 200 by 100 box is placed 182 by 82, leaving the bars' strips free.
    writePlaceLine(body, record.name, r.left, r.top, bars.vertical ? width - barThickness : width,
                   bars.horizontal ? height - barThickness : height, master.container);
}
