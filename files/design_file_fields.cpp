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

// Rows for a member that holds its value as the file does. The reader makes
// each value after its row's type, so a value of another type never comes.

template <auto first, auto... rest>
constexpr FileField<RecordOf<first>> textRow(std::string_view key, FieldType type)
{
    using Record = RecordOf<first>;
    return {key, type,
            [](Record& record, FieldValue&& value) {
                if (std::string* text = std::get_if<std::string>(&value))
                    reach<first, rest...>(record) = std::move(*text);
            },
            [](const Record& record) -> FieldView { return std::string_view(reach<first, rest...>(record)); }};
}

template <auto first, auto... rest>
constexpr FileField<RecordOf<first>> integerRow(std::string_view key)
{
    using Record = RecordOf<first>;
    return {key, FieldType::Integer,
            [](Record& record, FieldValue&& value) {
                if (const std::int32_t* number = std::get_if<std::int32_t>(&value))
                    reach<first, rest...>(record) = *number;
            },
            [](const Record& record) -> FieldView { return std::int64_t{reach<first, rest...>(record)}; }};
}

template <auto first, auto... rest>
constexpr FileField<RecordOf<first>> booleanRow(std::string_view key)
{
    using Record = RecordOf<first>;
    return {key, FieldType::Boolean,
            [](Record& record, FieldValue&& value) {
                if (const bool* yes = std::get_if<bool>(&value))
                    reach<first, rest...>(record) = *yes;
            },
            [](const Record& record) -> FieldView { return bool{reach<first, rest...>(record)}; }};
}

template <auto first, auto... rest>
constexpr FileField<RecordOf<first>> eventsRow(std::string_view key)
{
    using Record = RecordOf<first>;
    return {key, FieldType::Events,
            [](Record& record, FieldValue&& value) {
                if (const EventFlags* flags = std::get_if<EventFlags>(&value))
                    reach<first, rest...>(record) = *flags;
            },
            [](const Record& record) -> FieldView { return reach<first, rest...>(record); }};
}

// For a list such as a list box's items, held as std::vector<std::string>.
template <auto first, auto... rest>
constexpr FileField<RecordOf<first>> textsRow(std::string_view key)
{
    using Record = RecordOf<first>;
    return {key, FieldType::Texts,
            [](Record& record, FieldValue&& value) {
                if (std::vector<std::string>* texts = std::get_if<std::vector<std::string>>(&value))
                    reach<first, rest...>(record) = std::move(*texts);
            },
            [](const Record& record) -> FieldView {
                return std::span<const std::string>(reach<first, rest...>(record));
            }};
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

constexpr WindowField windowTable[] = {
    textRow<&WindowRecord::name>("name", FieldType::Name),
    textRow<&WindowRecord::caption>("caption", FieldType::Text),
    outerSideRow<&Size::width>("outerWidth"),
    outerSideRow<&Size::height>("outerHeight"),
    integerRow<&WindowRecord::left>("left"),
    integerRow<&WindowRecord::top>("top"),
    textRow<&WindowRecord::resizable>("resizable", FieldType::Choice),
    eventsRow<&WindowRecord::events>("events"),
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
    textRow<&ComponentRecord::name>("name", FieldType::Name),
    booleanRow<&ComponentRecord::deleted>("deleted"),
    // Older files said whether a component was shown rather than deleted.
    {"visible", FieldType::Boolean,
     [](ComponentRecord& record, FieldValue&& value) {
         if (const bool* shown = std::get_if<bool>(&value))
             record.deleted = !*shown;
     },
     nullptr, "deleted"},
    textRow<&ComponentRecord::caption>("caption", FieldType::Text),
    integerRow<&ComponentRecord::bounds, &Rect::left>("left"),
    integerRow<&ComponentRecord::bounds, &Rect::top>("top"),
    integerRow<&ComponentRecord::bounds, &Rect::width>("width"),
    integerRow<&ComponentRecord::bounds, &Rect::height>("height"),
    textRow<&ComponentRecord::fontName>("fontName", FieldType::Text),
    integerRow<&ComponentRecord::fontSize>("fontSize"),
    textRow<&ComponentRecord::alignment>("alignment", FieldType::Choice),
    textRow<&ComponentRecord::inputMode>("inputMode", FieldType::Choice),
    textRow<&ComponentRecord::multiline>("multiline", FieldType::Choice),
    textRow<&ComponentRecord::scrollBars>("scrollBars", FieldType::Choice),
    textRow<&ComponentRecord::disabled>("disabled", FieldType::Choice),
    textRow<&ComponentRecord::checked>("checked", FieldType::Choice),
    eventsRow<&ComponentRecord::events>("events"),
};

// The reader keeps the keys met in an object as bits.
static_assert(std::size(windowTable) <= 64 && std::size(componentTable) <= 64);

}  // namespace

const DesignFileFields& designFileFields()
{
    static constexpr DesignFileFields fields{windowTable, componentTable};
    return fields;
}
