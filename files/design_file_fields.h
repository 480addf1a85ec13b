#pragma once

#include "document/design_document.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The fields of the design file: one table for the window and one for a
// component, each row a key, what its value must be, and how the value
// reaches the record and comes back from it. The reader, the writer and the
// step that builds the design all go by these rows; a field is a member of
// its record and a row here, and nothing else. The writer writes the rows in
// their order.

// What the value of a field must be in the file.
enum class FieldType {
    Name,     // a string without a control character or line break
    Text,     // any string, kept exactly
    Choice,   // a string the record keeps as a ChoiceText, kept exactly too
    Kind,     // one of the kind words; a component must have it
    Integer,  // a signed 32-bit integer, without fraction or exponent
    Flag,     // the integer 0 or 1
    Boolean,  // true or false
    Events,   // exactly 16 integers, a row of the event list each; 1 ticks it
    Texts,    // an array of strings, each without a control character or line break
};

// A value as the reader found it, of the row's type: a string for Name, Text
// and Choice, an integer for Integer and Flag, and so on.
using FieldValue = std::variant<std::string, std::int32_t, bool, EventFlags, std::vector<std::string>, ComponentKind>;

// A value of a record as the writer writes it: a string, an integer, true or
// false, 16 flags, an array of strings.
using FieldView = std::variant<std::string_view, std::int64_t, bool, EventFlags, std::span<const std::string>>;

template <typename Record>
struct FileField {
    std::string_view key;
    FieldType type;
    // Puts a value of the row's type into the record.
    void (*put)(Record&, FieldValue&&);
    // The record's value as written; null for a key older files used,
    // which is read and never written.
    FieldView (*get)(const Record&) = nullptr;
    // For such a key, the key it stands for: a file may hold one of them.
    std::string_view olderSpellingOf = {};
    // The first format that has the key; an older file's is unknown there.
    std::int32_t since = 1;
};

using WindowField = FileField<WindowRecord>;
using ComponentField = FileField<ComponentRecord>;

// The two tables. The format's own are designFileFields(); the reader and
// the writer take others too, so that a kind of row the format has no field
// of yet can be tried out.
struct DesignFileFields {
    std::span<const WindowField> window;
    std::span<const ComponentField> component;
};
const DesignFileFields& designFileFields();

// The row of the key, or null.
template <typename Record>
const FileField<Record>* fieldOf(std::span<const FileField<Record>> fields, std::string_view key)
{
    for (const FileField<Record>& field : fields)
        if (field.key == key)
            return &field;
    return nullptr;
}
