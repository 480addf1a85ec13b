/*
 * Holds helpers shared by the widget emitters. They build Python lines from string pieces, write
 * place calls, open and close methods, find each widget's Tk master, and write caption variables,
 * command options and event bindings. Lines are passed to CodeText::line as string_view pieces.
 * Temporaries such as concat results are therefore built inside the call expression, which keeps
 * them alive while the line is written.
 */
#include "codegen/code_text.h"
#include "codegen/emitters.h"
#include "codegen/python_literal.h"
#include "document/component_tree.h"
#include "document/event_rows.h"
#include "document/vocabulary.h"

#include <cassert>

// Summing the sizes first lets one reserve hold the whole result, so no append reallocates.
std::string concat(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (std::string_view piece : pieces)
        size += piece.size();
    std::string text;
    text.reserve(size);
    for (std::string_view piece : pieces)
        text.append(piece);
    return text;
}

void openMethod(CodeText& text, std::string_view name, std::string_view parameters)
{
    // The def line is written at the current level and the indent follows, so the method's body
    // lines sit one level deeper.
    text.line({"def ", name, "(", parameters, "):"});
    text.indent();
}

void closeMethod(CodeText& text)
{
    // The closing whitespace line is still indented as method body, because the level drops only
    // after it.
    text.whitespaceLine();
    text.dedent();
}

// The font name goes through pythonQuoted, so a name such as Sans with size 9 gives ,
// font=('Sans', 9) however the name is spelled.
FontOption::FontOption(const ComponentRecord& record)
    : text_(concat({", font=('", pythonQuoted(record.fontName), "', ", DecimalText(record.fontSize), ")"}))
{
}

void writePlaceLine(CodeText& body, std::string_view name, std::int64_t x, std::int64_t y, std::int64_t width,
                    std::int64_t height, bool inContainer)
{
    // Tk's place counts from inside the master's border by default, and a
    // labelled frame's inside starts below its title; the outer corner is
    // where the design measures from. Within the window both are the same,
    // and a window's widgets keep the shorter line.
    body.line({"self.", name, ".place(x=", DecimalText(x), ",y=", DecimalText(y), ",width=", DecimalText(width),
               ",height=", DecimalText(height), inContainer ? ",bordermode=tk.OUTSIDE)" : ")"});
}

void writePlaceLine(CodeText& body, const ComponentRecord& record, Master master)
{
    const Rect& r = record.bounds;
    writePlaceLine(body, record.name, r.left, r.top, r.width, r.height, master.container);
}

void writeWidgetLine(CodeText& body, std::string_view name, std::string_view widgetClass, std::string_view master,
                     std::initializer_list<WidgetOption> options, std::string_view font)
{
    // The pieces of the longest line any kind writes, with room to spare.
    constexpr std::size_t headPieces = 6, piecesPerOption = 3 + std::tuple_size_v<decltype(WidgetOption::value)>;
    // The array holds six head pieces, then for each option a comma, key, equals sign and its
    // value pieces, then the font and the closing parenthesis; callers pass at most 16 options.
    std::array<std::string_view, headPieces + 16 * piecesPerOption + 2> pieces;
    assert(options.size() <= 16);
    std::size_t n = 0;
    for (const std::string_view piece : {std::string_view("self."), name, std::string_view(" = "), widgetClass,
                                         std::string_view("(self."), master})
        pieces[n++] = piece;
    for (const WidgetOption& option : options) {
        // An option with an empty key is dropped together with its value, which lets a caller
        // switch an option off in place.
        if (option.key.empty())
            continue;
        pieces[n++] = ",";
        pieces[n++] = option.key;
        pieces[n++] = "=";
        for (const std::string_view piece : option.value)
            pieces[n++] = piece;
    }
    // The font piece is added even when it is empty, in which case it contributes no bytes.
    pieces[n++] = font;
    pieces[n++] = ")";
    body.line(std::span<const std::string_view>(pieces.data(), n));
}

Master masterOf(const DesignDocument& document, const ComponentRecord& record)
{
    const Master window{document.window().name, false};
    const ComponentRecord* container = containerOf(document, record);
    // Up the chain to the window; a chain longer than the design rings.
    const ComponentRecord* at = container;
    // Counting steps up the chain catches a ring: with 3 created components, a chain that is still
    // going at depth 4 must loop, so the widget goes on the window.
    for (std::int32_t depth = 0; at; ++depth) {
        if (depth > document.createdCount())
            return window;
        at = containerOf(document, *at);
    }
    // Otherwise the direct container is the master, marked so that its place line uses the outside
    // border mode.
    return container ? Master{container->name, true} : window;
}

std::vector<std::int32_t> containersInCreationOrder(const DesignDocument& document)
{
    std::vector<std::int32_t> containers;
    // A design with no frame and no group box skips the parent-first walk entirely.
    if (document.numbersOf(ComponentKind::Frame).empty() && document.numbersOf(ComponentKind::GroupBox).empty())
        return containers;
    // Parent-first order means each container line is written before the line of any container
    // placed inside it.
    for (const std::int32_t number : parentsFirst(document))
        if (isContainerKind(document.component(number)->kind))
            containers.push_back(number);
    return containers;
}

void writeCaptionVariable(CodeText& body, std::string_view name, std::string_view caption)
{
    body.line({"self.", name, programNames::captionSuffix, " = tk.StringVar()"});
    body.line({"self.", name, programNames::captionSuffix, ".set('", pythonQuoted(caption), "')"});
}

std::string commandOption(std::string_view name, EventFlags flags)
{
    // Event row 0 is the one mapped to Tk's command option; for a widget named ok it gives
    // ,command=self.ok_ followed by that row's handler suffix.
    if (!flags.ticked(0))
        return {};
    return concat({",command=self.", name, "_", eventRows[0].handlerSuffix});
}

std::string_view disabledOption(const ComponentRecord& record)
{
    return vocabulary::isYes(record.disabled) ? ", state='disabled'" : "";
}

void emitValueBinding(std::string_view name, CodeText& body, EventFlags flags, std::string_view sequence)
{
    // The caller chooses the event sequence, and nothing is written unless the value-changed row
    // is ticked.
    if (flags.ticked(valueChangedRow))
        body.line({"self.", name, ".bind('", sequence, "',self.", name, "_",
                   eventRows[valueChangedRow].handlerSuffix, ")"});
}

std::string valueHandlerName(std::string_view name, EventFlags flags)
{
    // The empty result lets callers tell that no value-changed handler exists.
    if (!flags.ticked(valueChangedRow))
        return {};
    return concat({name, "_", eventRows[valueChangedRow].handlerSuffix});
}

void emitClickBinding(std::string_view name, CodeText& body, EventFlags flags)
{
    // The trailing '+' adds the handler beside any bindings already on the release event rather
    // than replacing them, and the lambda drops the event argument.
    if (flags.ticked(0))
        body.line({"self.", name, ".bind('<ButtonRelease-1>',lambda event: self.", name, "_",
                   eventRows[0].handlerSuffix, "(),'+')"});
}
