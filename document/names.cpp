#include "document/names.h"

#include "document/event_rows.h"
#include "document/program_names.h"
#include "document/utf8.h"
#include "document/vocabulary.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_map>
#include <vector>

namespace {

using namespace programNames;

// keyword.kwlist; the soft keywords (match, case, _, type) are names.
constexpr std::array<std::string_view, 35> keywords = {
    "False", "None",   "True",  "and",    "as",     "assert", "async", "await",    "break",
    "class", "continue", "def", "del",    "elif",   "else",   "except", "finally", "for",
    "from",  "global", "if",    "import", "in",     "is",     "lambda", "nonlocal", "not",
    "or",    "pass",   "raise", "return", "try",    "while",  "with",  "yield"};

// Python checks a name against the Unicode tables it was built with, and
// ICU may know a newer Unicode than the python3 that runs the program
// (Debian 12: ICU 72 has Unicode 15.0, its Python 3.11 Unicode 14.0). F5 must
// never run a program Python refuses, so a character assigned after the
// Unicode of the oldest Python the program is meant for, 14.0, is not
// taken, though the newer Python would take it.
constexpr std::array<std::uint8_t, 2> oldestPythonUnicode = {14, 0};

// Characters older than that which a later Unicode made XID_Continue
// (15.1: the two joiners and the katakana middle dots). The comparison with
// the system's python3 in the tests finds any that a newer ICU adds.
constexpr std::array<char32_t, 4> continueSinceLaterUnicode = {0x200C, 0x200D, 0x30FB, 0xFF65};

bool knownToOldestPython(char32_t c)
{
    UVersionInfo age{};
    u_charAge(static_cast<UChar32>(c), age);
    return age[0] < oldestPythonUnicode[0] || (age[0] == oldestPythonUnicode[0] && age[1] <= oldestPythonUnicode[1]);
}

bool isNameCharacter(char32_t c, bool first)
{
    if (c < 0x80)
        return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (!first && c >= '0' && c <= '9');
    const auto property = first ? UCHAR_XID_START : UCHAR_XID_CONTINUE;
    return u_hasBinaryProperty(static_cast<UChar32>(c), property) && knownToOldestPython(c) &&
           std::find(continueSinceLaterUnicode.begin(), continueSinceLaterUnicode.end(), c) ==
               continueSinceLaterUnicode.end();
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::int32_t icuLength(std::size_t size)
{
    return static_cast<std::int32_t>(size);
}

// Inside the class Python mangles a name with two leading underscores and
// not two trailing ones: self.__x is the attribute _Quillform__x.
void mangle(std::string& name)
{
    const bool mangled = name.size() > 2 && name.starts_with("__") && !name.ends_with("__");
    if (mangled)
        name.insert(0, std::string("_").append(className));
}

// Something the program defines as a member of the class: an entry's name,
// a name made of it (pieces added in order), or one of the program's own.
struct Definition {
    std::int32_t entry = -1;  // -1: the program's own
    std::string_view name;    // the entry's 类名, or the program's own name
    std::array<std::string_view, 3> added{};

    bool own() const { return entry >= 0 && added[0].empty(); }
    std::string spelled() const { return std::string(name).append(added[0]).append(added[1]).append(added[2]); }
};

// The members of an entry: its name first, then the names made of it, in
// the order the program writes them.
class Members {
public:
    void clear() { list_.clear(); }
    const std::vector<Definition>& list() const { return list_; }

    void own(std::int32_t entry, std::string_view name) { list_.push_back({entry, name, {}}); }
    void made(std::int32_t entry, std::string_view name, std::string_view suffix)
    {
        list_.push_back({entry, name, {suffix, {}, {}}});
    }
    void handlers(std::int32_t entry, std::string_view name, EventFlags events)
    {
        for (int row = 0; row < eventRowCount; ++row) {
            if (!events.ticked(row))
                continue;
            const EventRow& info = eventRows[static_cast<std::size_t>(row)];
            list_.push_back({entry, name, {"_", info.handlerSuffix, {}}});
            if (info.threaded)
                list_.push_back({entry, name, {"_", info.handlerSuffix, threadSuffix}});
        }
    }
    void program(std::string_view name) { list_.push_back({-1, name, {}}); }

private:
    std::vector<Definition> list_;
};

void windowMembers(const WindowRecord& window, Members& members)
{
    members.own(0, window.name);
    members.handlers(0, window.name, window.events);
}

void componentMembers(const ComponentRecord& record, Members& members)
{
    const std::int32_t entry = record.number;
    const std::string_view name = record.name;
    members.own(entry, name);
    switch (record.kind) {
    case ComponentKind::EditBox:
        if (!showsSeveralLines(record)) {
            members.made(entry, name, contentSuffix);
        } else {
            const ScrollBarSetting bars = vocabulary::scrollBarControl(record.scrollBars);
            if (bars == ScrollBarSetting::Horizontal || bars == ScrollBarSetting::Both)
                members.made(entry, name, horizontalBarSuffix);
            if (bars == ScrollBarSetting::Vertical || bars == ScrollBarSetting::Both)
                members.made(entry, name, verticalBarSuffix);
        }
        break;
    case ComponentKind::CheckBox:
        members.made(entry, name, checkedSuffix);
        members.made(entry, name, captionSuffix);
        break;
    case ComponentKind::RadioButton:
        members.made(entry, name, captionSuffix);
        members.program(radioVariable);  // the group's, shared by every radio button
        break;
    case ComponentKind::Label:
    case ComponentKind::Button:
        members.made(entry, name, captionSuffix);
        break;
    }
    members.handlers(entry, name, record.events);
}

// Every member defined so far, by the name Python gives it; the first
// definition of a name is kept.
class MemberTable {
public:
    MemberTable() { table_.reserve(64); }
    void reserve(std::size_t count) { table_.reserve(count); }

    // Adds the members; the first that meets one already there gives the
    // problem. formOfName is the entry's name in Python's form.
    std::optional<NameProblem> add(const std::vector<Definition>& members, std::string_view formOfName)
    {
        std::optional<NameProblem> problem;
        for (const Definition& member : members) {
            std::string key = member.entry < 0 ? std::string(member.name) : std::string(formOfName);
            key.append(member.added[0]).append(member.added[1]).append(member.added[2]);
            mangle(key);
            const auto [at, added] = table_.try_emplace(std::move(key), member);
            const Definition& before = at->second;
            const bool shared = !added && before.entry < 0 && member.entry < 0 && before.name == member.name;
            if (!added && !shared && !problem)
                problem = collision(before, member);
        }
        return problem;
    }

    void addProgramMembers(bool radioButtonShown)
    {
        Members members;
        for (const std::string_view name : classMembers)
            members.program(name);
        for (const std::string_view name : objectAttributes)
            members.program(name);
        if (radioButtonShown)
            members.program(radioVariable);
        add(members.list(), {});
    }

private:
    // The name at fault is the 类名 the other member equals; two names made
    // of names (a mangled one beside one that is not) blame the later entry.
    static NameProblem collision(const Definition& before, const Definition& later)
    {
        if (before.own() && later.own())
            return {NameProblemKind::SameName, later.entry, std::string(later.name), std::string(before.name)};
        if (before.own() || later.entry < 0)
            return {NameProblemKind::ProgramName, before.entry, std::string(before.name), later.spelled()};
        return {NameProblemKind::ProgramName, later.entry, std::string(later.name), before.spelled()};
    }

    std::unordered_map<std::string, Definition> table_;
};

// The window's name is the constructor's parameter beside self, where it
// would hide a module the constructor uses.
std::optional<NameProblem> windowParameterProblem(const WindowRecord& window, std::string_view form)
{
    std::string key(form);
    mangle(key);
    for (const std::string_view taken : parameterTaken)
        if (key == taken)
            return NameProblem{NameProblemKind::ProgramName, 0, window.name, std::string(taken)};
    return std::nullopt;
}

NameProblem unusable(std::int32_t entry, const std::string& name)
{
    return {NameProblemKind::Unusable, entry, name, {}};
}

bool showsRadioButton(const DesignDocument& document, std::int32_t except = -1)
{
    const std::vector<std::int32_t>& numbers = document.numbersOf(ComponentKind::RadioButton);
    return std::any_of(numbers.begin(), numbers.end(), [&](std::int32_t number) {
        return number != except && !document.component(number)->deleted;
    });
}

// Appends the first count characters of well-formed UTF-8, and "…" when
// there were more.
void appendCut(std::string& out, std::string_view text, std::size_t count)
{
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++characters) {
        if (characters == count) {
            out.append(text.substr(0, at)).append("…");
            return;
        }
        const Utf8Char c = decodeUtf8(text, at);
        at += c.length > 0 ? c.length : 1;
    }
    out.append(text);
}

}  // namespace

bool isUsableName(std::string_view name)
{
    if (name.empty() || std::find(keywords.begin(), keywords.end(), name) != keywords.end())
        return false;
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Char c = decodeUtf8(name, at);
        if (c.length == 0 || !isNameCharacter(c.code, at == 0))
            return false;
        at += c.length;
    }
    return true;
}

std::string pythonNameForm(std::string_view name)
{
    std::string same(name);
    if (isAscii(name) || name.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 4))
        return same;
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfkc = unorm2_getNFKCInstance(&status);
    std::int32_t length = 0;
    u_strFromUTF8(nullptr, 0, &length, name.data(), icuLength(name.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return same;
    std::u16string text(static_cast<std::size_t>(length), u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8(text.data(), length, nullptr, name.data(), icuLength(name.size()), &status);
    if (U_FAILURE(status) || (unorm2_isNormalized(nfkc, text.data(), length, &status) && U_SUCCESS(status)))
        return same;

    status = U_ZERO_ERROR;
    const std::int32_t normalLength = unorm2_normalize(nfkc, text.data(), length, nullptr, 0, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return same;
    std::u16string normal(static_cast<std::size_t>(normalLength), u'\0');
    status = U_ZERO_ERROR;
    unorm2_normalize(nfkc, text.data(), length, normal.data(), normalLength, &status);
    if (U_FAILURE(status))
        return same;

    std::int32_t outLength = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &outLength, normal.data(), normalLength, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        return same;
    std::string out(static_cast<std::size_t>(outLength), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), outLength, nullptr, normal.data(), normalLength, &status);
    return U_FAILURE(status) ? same : out;
}

bool hasControlCharacter(std::string_view name)
{
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Char c = decodeUtf8(name, at);
        if (c.length == 0) {
            ++at;  // not UTF-8: no control character is hidden in it
            continue;
        }
        if (c.code < 0x20 || (c.code >= 0x7F && c.code <= 0x9F) || c.code == 0x2028 || c.code == 0x2029)
            return true;
        at += c.length;
    }
    return false;
}

std::optional<NameProblem> firstNameProblem(const DesignDocument& document)
{
    MemberTable table;
    table.reserve(static_cast<std::size_t>(document.createdCount() - document.deletedCount()) * 3 + 16);
    table.addProgramMembers(false);
    Members members;

    const WindowRecord& window = document.window();
    if (!isUsableName(window.name))
        return unusable(0, window.name);
    std::string form = pythonNameForm(window.name);
    if (std::optional<NameProblem> problem = windowParameterProblem(window, form))
        return problem;
    windowMembers(window, members);
    if (std::optional<NameProblem> problem = table.add(members.list(), form))
        return problem;

    for (const ComponentRecord& record : document.components()) {
        if (record.deleted)
            continue;
        if (!isUsableName(record.name))
            return unusable(record.number, record.name);
        members.clear();
        componentMembers(record, members);
        if (std::optional<NameProblem> problem = table.add(members.list(), pythonNameForm(record.name)))
            return problem;
    }
    return std::nullopt;
}

std::optional<NameProblem> entryNameProblem(const DesignDocument& document, std::int32_t entry)
{
    const ComponentRecord* record = entry == 0 ? nullptr : document.component(entry);
    if (entry != 0 && (!record || record->deleted))
        return std::nullopt;
    const WindowRecord& window = document.window();
    const std::string& name = record ? record->name : window.name;
    if (!isUsableName(name))
        return unusable(entry, name);
    const std::string form = pythonNameForm(name);
    if (!record)
        if (std::optional<NameProblem> problem = windowParameterProblem(window, form))
            return problem;

    // Every other member first, their own collisions aside: they are the
    // other entries' problems.
    MemberTable table;
    table.reserve(static_cast<std::size_t>(document.createdCount() - document.deletedCount()) * 3 + 16);
    table.addProgramMembers(showsRadioButton(document, entry));
    Members members;
    if (record && isUsableName(window.name)) {
        windowMembers(window, members);
        table.add(members.list(), pythonNameForm(window.name));
    }
    for (const ComponentRecord& other : document.components()) {
        if (other.deleted || other.number == entry || !isUsableName(other.name))
            continue;
        members.clear();
        componentMembers(other, members);
        table.add(members.list(), pythonNameForm(other.name));
    }

    members.clear();
    if (record)
        componentMembers(*record, members);
    else
        windowMembers(window, members);
    return table.add(members.list(), form);
}

std::string nameProblemHint(const NameProblem& problem)
{
    if (problem.kind == NameProblemKind::Unusable)
        return std::string(unusableNameHint);
    std::string hint(nameHintHead);
    appendCut(hint, problem.name, nameShownCharacters);
    hint.append(problem.kind == NameProblemKind::SameName ? sameNameHintTail : programNameHintTail);
    return hint;
}
