#include "files/design_file_fields.h"

#include "base/design_frame.h"
#include "document/component_kind.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

template <typename Member>
struct MemberOf;
template <typename Record, typename Type>
struct MemberOf<Type Record::*> {
    using In = Record;
};
template <auto member>
using RecordOf = typename MemberOf<decltype(member)>::In;

// The member a path of member pointers leads to, such as bounds, then left.
template <auto first, auto... rest, typename Record>
constexpr auto& reach(Record& record)
{
    if constexpr (sizeof...(rest) == 0)
        return record.*first;
    else
        return reach<rest...>(record.*first);
}

// Which of FieldValue's alternatives the reader makes of a value of the type.
constexpr std::size_t valueIndex(FieldType type)
{
    switch (type) {
    case FieldType::Name:
    case FieldType::Text:
    case FieldType::Choice: return 0;
    case FieldType::Integer:
    case FieldType::Flag: return 1;
    case FieldType::Boolean: return 2;
    case FieldType::Events: return 3;
    case FieldType::Texts: return 4;
    case FieldType::Kind: return 5;
    }
    return 0;
}

// The row of a member that holds its value as the file does (a text as a
// std::string or a ChoiceText, a list as a std::vector<std::string>). The
// reader makes each value after its row's type, so a value of another type
// never comes.
template <FieldType type, auto first, auto... rest>
constexpr FileField<RecordOf<first>> row(std::string_view key)
{
    using Record = RecordOf<first>;
    using Value = std::variant_alternative_t<valueIndex(type), FieldValue>;
    return {key, type,
            [](Record& record, FieldValue&& value) {
                if (Value* held = std::get_if<Value>(&value))
                    reach<first, rest...>(record) = std::move(*held);
            },
            [](const Record& record) -> FieldView { return FieldView(reach<first, rest...>(record)); }};
}

// The file holds the design window's outer size, the client size and the
// frame together: an outer side less the frame, as far as an int holds it
// (the document clamps it further).
template <int Size::*side>
constexpr WindowField outerSideRow(std::string_view key)
{
    return {key, FieldType::Integer,
            [](WindowRecord& window, FieldValue&& value) {
                if (const std::int32_t* outer = std::get_if<std::int32_t>(&value)) {
                    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
                    window.clientSize.*side =
                        static_cast<int>(std::max(std::int64_t{*outer} - designFrame.*side, lowest));
                }
            },
            [](const WindowRecord& window) -> FieldView {
                return std::int64_t{window.clientSize.*side} + designFrame.*side;
            }};
}

// A row of a key format 2 brought.
constexpr ComponentField later(ComponentField field)
{
    field.since = 2;
    return field;
}

constexpr WindowField later(WindowField field)
{
    field.since = 2;
    return field;
}

constexpr WindowField windowTable[] = {
    row<FieldType::Name, &WindowRecord::name>("name"),
    row<FieldType::Text, &WindowRecord::caption>("caption"),
    outerSideRow<&Size::width>("outerWidth"),
    outerSideRow<&Size::height>("outerHeight"),
    row<FieldType::Integer, &WindowRecord::left>("left"),
    row<FieldType::Integer, &WindowRecord::top>("top"),
    row<FieldType::Choice, &WindowRecord::resizable>("resizable"),
    row<FieldType::Events, &WindowRecord::events>("events"),
    later(row<FieldType::Text, &WindowRecord::exportPath>("exportPath")),
};

constexpr ComponentField componentTable[] = {
    // The kind comes first in the file, and a component must have it: the
    // design makes a fresh component of the kind before the other fields.
    {"kind", FieldType::Kind,
     [](ComponentRecord& record, FieldValue&& value) {
         if (const ComponentKind* kind = std::get_if<ComponentKind>(&value))
             record.kind = *kind;
     },
     [](const ComponentRecord& record) -> FieldView { return kindWord(record.kind); }},
    row<FieldType::Name, &ComponentRecord::name>("name"),
    row<FieldType::Boolean, &ComponentRecord::deleted>("deleted"),
    // Older files said whether a component was shown rather than deleted.
    {"visible", FieldType::Boolean,
     [](ComponentRecord& record, FieldValue&& value) {
         if (const bool* shown = std::get_if<bool>(&value))
             record.deleted = !*shown;
     },
     nullptr, "deleted"},
    // Before the bounds, which are measured in the parent's pixels.
    later(row<FieldType::Integer, &ComponentRecord::parent>("parent")),
    row<FieldType::Text, &ComponentRecord::caption>("caption"),
    row<FieldType::Integer, &ComponentRecord::bounds, &Rect::left>("left"),
    row<FieldType::Integer, &ComponentRecord::bounds, &Rect::top>("top"),
    row<FieldType::Integer, &ComponentRecord::bounds, &Rect::width>("width"),
    row<FieldType::Integer, &ComponentRecord::bounds, &Rect::height>("height"),
    row<FieldType::Text, &ComponentRecord::fontName>("fontName"),
    row<FieldType::Integer, &ComponentRecord::fontSize>("fontSize"),
    row<FieldType::Choice, &ComponentRecord::alignment>("alignment"),
    row<FieldType::Choice, &ComponentRecord::inputMode>("inputMode"),
    row<FieldType::Choice, &ComponentRecord::multiline>("multiline"),
    row<FieldType::Choice, &ComponentRecord::scrollBars>("scrollBars"),
    row<FieldType::Choice, &ComponentRecord::disabled>("disabled"),
    row<FieldType::Choice, &ComponentRecord::checked>("checked"),
    later(row<FieldType::Choice, &ComponentRecord::readonly>("readonly")),
    later(row<FieldType::Choice, &ComponentRecord::multiple>("multiple")),
    later(row<FieldType::Choice, &ComponentRecord::orientation>("orientation")),
    later(row<FieldType::Choice, &ComponentRecord::relief>("relief")),
    later(row<FieldType::Texts, &ComponentRecord::items>("items")),
    later(row<FieldType::Integer, &ComponentRecord::minimum>("minimum")),
    later(row<FieldType::Integer, &ComponentRecord::maximum>("maximum")),
    later(row<FieldType::Integer, &ComponentRecord::step>("step")),
    later(row<FieldType::Integer, &ComponentRecord::value>("value")),
    later(row<FieldType::Text, &ComponentRecord::background>("background")),
    // The file's sixteen rows every entry has; the value-changed row is a
    // field of its own, whichever comes first.
    {"events", FieldType::Events,
     [](ComponentRecord& record, FieldValue&& value) {
         if (const EventFlags* flags = std::get_if<EventFlags>(&value)) {
             const bool valueChanged = record.events.ticked(valueChangedRow);
             record.events = *flags;
             record.events.set(valueChangedRow, valueChanged);
         }
     },
     [](const ComponentRecord& record) -> FieldView { return record.events; }},
    later({"valueChanged", FieldType::Flag,
           [](ComponentRecord& record, FieldValue&& value) {
               if (const std::int32_t* ticked = std::get_if<std::int32_t>(&value))
                   record.events.set(valueChangedRow, *ticked == 1);
           },
           [](const ComponentRecord& record) -> FieldView {
               return std::int64_t{record.events.ticked(valueChangedRow) ? 1 : 0};
           }}),
};

// The reader keeps the keys met in an object as bits.
static_assert(std::size(windowTable) <= 64 && std::size(componentTable) <= 64);

}  // namespace

const DesignFileFields& designFileFields()
{
    static constexpr DesignFileFields fields{windowTable, componentTable};
    return fields;
}
