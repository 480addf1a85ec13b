#pragma once

#include <cstdint>
#include <string>

// Why a design file, or a recovery copy, gave no design: a value saying what
// is wrong and where, which the callers put into words. quillform-gen says it
// in English (englishLine), the tool in Chinese (chineseLine); both keep the
// field path, the line and column, and the quoted input exactly as they are.

// What a value of the file should have been.
enum class Expected {
    Document,    // the whole input: a JSON object
    Object,      // the window, a component
    Array,       // the components
    Text,        // a string
    Integer,     // a signed 32-bit integer
    Flag,        // the integer 0 or 1
    Boolean,     // true or false
    EventFlags,  // an array of exactly 16 integers
    Texts,       // an array of strings
};

enum class FaultKind {
    // The file as the system gives it (loading a path).
    NoSuchFile,
    PathThroughFile,   // a part of the path is a file, not a folder
    NoPermission,
    TooManyLinks,
    NameTooLong,
    CannotOpen,        // another reason of the system's, in detail
    Folder,
    NotPlainFile,      // a device, a pipe, a socket
    Empty,
    TooLarge,          // number: the file's size in bytes
    ReadError,         // detail: the system's reason
    // JSON.
    Syntax,            // line, column, detail (the parser's words), quoted (the input there)
    NotJson,           // the parser stopped without a reason
    // The design file's format: path names the field.
    WrongType,         // expected
    NotAnInteger,      // quoted: the number as written
    UnknownField,      // quoted: the key
    DuplicateField,    // quoted: the key
    NotTogether,       // quoted: the key met before that this one may not stand beside
    MissingField,
    UnknownKind,       // quoted: the word; number: the file's format when known, else 0
    ControlCharacter,  // in a name or an item
    NotAFlag,          // quoted: the value as written
    NotAColour,        // quoted: the text
    MinimumAboveMaximum,  // number: the maximum
    NewerFormat,       // number: the file's format
    NotAFormat,        // number: the file's format
    // A component's parent, once the whole file is read.
    NoSuchParent,        // number: the parent
    OwnParent,
    ParentNotContainer,  // number: the parent
    ParentRing,
    DeletedParent,       // number: the parent, a deleted container of a component that is not
    // The recovery copy's first lines.
    NotRecoveryCopy,
    NoFileLine,
    BadFileLine,
    BadFileEscape,
};

struct FileFault {
    FaultKind kind = FaultKind::NotJson;
    // The field, such as components[3].width, window or format; empty for
    // the input as a whole.
    std::string path{};
    // Where a syntax error is: the line, and the column in characters.
    std::uint64_t line = 0;
    std::uint64_t column = 0;
    // The offending input, quoted and escaped so that it stays one short line.
    std::string quoted{};
    Expected expected = Expected::Document;
    // A format number, or a file's size in bytes.
    std::int64_t number = 0;
    // Words from elsewhere: the JSON parser's reason, or the system's.
    std::string detail{};

    friend bool operator==(const FileFault&, const FileFault&) = default;
};

// One line in English, the reader's words since its first version, such as
//   components[3].width: expected a 32-bit integer, got "16.0"
//   input at line 3, column 7: not valid JSON (invalid literal) near "..."
std::string englishLine(const FileFault& fault);

// One line in Chinese, such as
//   components[3].width：应为 32 位整数，实际为 "16.0"
//   第 3 行第 7 列：JSON 语法错误（无法识别的内容），附近是 "..."
std::string chineseLine(const FileFault& fault);
