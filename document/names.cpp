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
#include <bit>
#include <functional>
#include <limits>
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

// The suffixes of variables and bars, and the program's own members, by
// their place in a member's code.
constexpr std::array<std::string_view, 5> variableSuffixes = {captionSuffix, contentSuffix, checkedSuffix,
                                                              horizontalBarSuffix, verticalBarSuffix};
constexpr std::array<std::string_view, 7> programMembers = {
    classMembers[0], classMembers[1], classMembers[2], objectAttributes[0], objectAttributes[1], objectAttributes[2],
    radioVariable};
static_assert(classMembers.size() + objectAttributes.size() + 1 == programMembers.size());

// Something the program defines as a member of the class: an entry's name,
// a name made of it, or one of the program's own. The code says which:
// 0 the name itself, then the variables' suffixes, each row's handler, each
// row's thread method, and the program's own names.
struct Member {
    static constexpr std::uint16_t own = 0;
    static constexpr std::uint16_t firstVariable = 1;
    static constexpr std::uint16_t firstHandler = firstVariable + variableSuffixes.size();
    static constexpr std::uint16_t firstThread = firstHandler + eventRowCount;
    static constexpr std::uint16_t firstProgram = firstThread + eventRowCount;

    std::int32_t entry = -1;  // -1: the program's own
    std::uint16_t code = own;

    static Member variable(std::int32_t entry, std::string_view suffix)
    {
        const auto at = std::find(variableSuffixes.begin(), variableSuffixes.end(), suffix) - variableSuffixes.begin();
        return {entry, static_cast<std::uint16_t>(firstVariable + at)};
    }
    static Member program(std::string_view name)
    {
        const auto at = std::find(programMembers.begin(), programMembers.end(), name) - programMembers.begin();
        return {-1, static_cast<std::uint16_t>(firstProgram + at)};
    }

    bool isOwnName() const { return entry >= 0 && code == own; }
    std::string_view programName() const { return programMembers[code - firstProgram]; }

    // What the program adds to the entry's name.
    std::array<std::string_view, 3> added() const
    {
        if (entry < 0 || code == own)
            return {};
        if (code < firstHandler)
            return {variableSuffixes[code - firstVariable]};
        if (code < firstThread)
            return {"_", eventRows[code - firstHandler].handlerSuffix};
        return {"_", eventRows[code - firstThread].handlerSuffix, threadSuffix};
    }
};

const std::string& entryName(const DesignDocument& document, std::int32_t entry)
{
    return entry == 0 ? document.window().name : document.component(entry)->name;
}

// The member as the program spells it.
std::string spelled(const DesignDocument& document, Member member)
{
    if (member.entry < 0)
        return std::string(member.programName());
    const std::array<std::string_view, 3> added = member.added();
    return std::string(entryName(document, member.entry)).append(added[0]).append(added[1]).append(added[2]);
}

// The members of an entry: its name first, then the names made of it, in
// the order the program writes them.
class Members {
public:
    void clear() { list_.clear(); }
    const std::vector<Member>& list() const { return list_; }

    void own(std::int32_t entry) { list_.push_back({entry, Member::own}); }
    void variable(std::int32_t entry, std::string_view suffix) { list_.push_back(Member::variable(entry, suffix)); }
    void handlers(std::int32_t entry, EventFlags events)
    {
        if (!events.any())
            return;
        for (int row = 0; row < eventRowCount; ++row) {
            if (!events.ticked(row))
                continue;
            list_.push_back({entry, static_cast<std::uint16_t>(Member::firstHandler + row)});
            if (eventRows[static_cast<std::size_t>(row)].threaded)
                list_.push_back({entry, static_cast<std::uint16_t>(Member::firstThread + row)});
        }
    }
    void program(std::string_view name) { list_.push_back(Member::program(name)); }

private:
    std::vector<Member> list_;
};

void windowMembers(const WindowRecord& window, Members& members)
{
    members.own(0);
    members.handlers(0, window.events);
}

void componentMembers(const ComponentRecord& record, Members& members)
{
    const std::int32_t entry = record.number;
    members.own(entry);
    switch (record.kind) {
    case ComponentKind::EditBox:
        if (!showsSeveralLines(record)) {
            members.variable(entry, contentSuffix);
        } else {
            const ScrollBarSetting bars = vocabulary::scrollBarControl(record.scrollBars);
            if (bars == ScrollBarSetting::Horizontal || bars == ScrollBarSetting::Both)
                members.variable(entry, horizontalBarSuffix);
            if (bars == ScrollBarSetting::Vertical || bars == ScrollBarSetting::Both)
                members.variable(entry, verticalBarSuffix);
        }
        break;
    case ComponentKind::CheckBox:
        members.variable(entry, checkedSuffix);
        members.variable(entry, captionSuffix);
        break;
    case ComponentKind::RadioButton:
        members.variable(entry, captionSuffix);
        members.program(radioVariable);  // the group's, shared by every radio button
        break;
    case ComponentKind::Label:
    case ComponentKind::Button:
        members.variable(entry, captionSuffix);
        break;
    case ComponentKind::ListBox: {
        const ScrollBarSetting bars = vocabulary::scrollBarControl(record.scrollBars);
        if (bars == ScrollBarSetting::Horizontal || bars == ScrollBarSetting::Both)
            members.variable(entry, horizontalBarSuffix);
        if (bars == ScrollBarSetting::Vertical || bars == ScrollBarSetting::Both)
            members.variable(entry, verticalBarSuffix);
        break;
    }
    case ComponentKind::ComboBox:
        members.variable(entry, contentSuffix);
        break;
    case ComponentKind::Frame:
    case ComponentKind::GroupBox:
    case ComponentKind::SpinBox:
    case ComponentKind::Scale:
    case ComponentKind::ProgressBar:
    case ComponentKind::Canvas:
        break;
    }
    members.handlers(entry, record.events);
}

// Every member defined so far, by the name Python gives it; the first
// definition of a name is kept. Open addressing over one array of small
// records that keep the name's hash and not the name: a design of 10,000
// components has some 50,000 members, and a node and a string each would
// cost more than the whole check. A name is made again only when its hash
// meets another's.
class MemberTable {
public:
    MemberTable(const DesignDocument& document, std::size_t expected)
        : document_(document), slots_(std::bit_ceil(std::max<std::size_t>(expected * 2, 64)))
    {
    }

    // Adds the members; the first that meets one already there gives the
    // problem. form is the entry's name in Python's form.
    std::optional<NameProblem> add(const std::vector<Member>& members, std::string_view form)
    {
        std::optional<NameProblem> problem;
        for (const Member& member : members) {
            keyOf(member, form, key_);
            const std::optional<Member> before = insert(member);
            if (!before || problem)
                continue;
            const bool shared = before->entry < 0 && member.entry < 0 && before->code == member.code;
            if (!shared)
                problem = collision(*before, member);
        }
        return problem;
    }

    void addProgramMembers(bool radioButtonShown)
    {
        Members members;
        for (const std::string_view name : programMembers)
            if (name != radioVariable || radioButtonShown)
                members.program(name);
        add(members.list(), {});
    }

private:
    struct Slot {
        std::size_t hash = 0;
        Member member;
        bool used = false;
    };

    // The member's name as Python gives it.
    static void keyOf(Member member, std::string_view form, std::string& key)
    {
        const std::array<std::string_view, 3> added = member.added();
        key.assign(member.entry < 0 ? member.programName() : form).append(added[0]).append(added[1]).append(added[2]);
        mangle(key);
    }

    // The member already there under key_, or none when this one is added.
    std::optional<Member> insert(Member member)
    {
        const std::size_t hash = std::hash<std::string_view>{}(key_);
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = hash & mask;
        for (; slots_[at].used; at = (at + 1) & mask)
            if (slots_[at].hash == hash && sameKey(slots_[at].member))
                return slots_[at].member;
        slots_[at] = {hash, member, true};
        if (++count_ * 2 > slots_.size())
            grow();
        return std::nullopt;
    }

    bool sameKey(Member stored)
    {
        const std::string form = stored.entry < 0 ? std::string() : pythonNameForm(entryName(document_, stored.entry));
        keyOf(stored, form, other_);
        return other_ == key_;
    }

    void grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (const Slot& slot : old) {
            if (!slot.used)
                continue;
            std::size_t at = slot.hash & mask;
            while (slots_[at].used)
                at = (at + 1) & mask;
            slots_[at] = slot;
        }
    }

    // The name at fault is the 类名 the other member equals; two names made
    // of names (a mangled one beside one that is not) blame the later entry.
    NameProblem collision(Member before, Member later) const
    {
        const auto nameOf = [&](Member member) { return entryName(document_, member.entry); };
        if (before.isOwnName() && later.isOwnName())
            return {NameProblemKind::SameName, later.entry, nameOf(later), nameOf(before)};
        if (before.isOwnName() || later.entry < 0)
            return {NameProblemKind::ProgramName, before.entry, nameOf(before), spelled(document_, later)};
        return {NameProblemKind::ProgramName, later.entry, nameOf(later), spelled(document_, before)};
    }

    const DesignDocument& document_;
    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::string key_;
    std::string other_;
};

// How many members the shown entries have, with the program's own.
std::size_t memberCount(const DesignDocument& document)
{
    const auto handlers = [](EventFlags events) {
        std::size_t count = 0;
        for (int row = 0; row < eventRowCount && events.any(); ++row)
            if (events.ticked(row))
                count += eventRows[static_cast<std::size_t>(row)].threaded ? 2 : 1;
        return count;
    };
    std::size_t count = programMembers.size() + 1 + handlers(document.window().events);
    for (const ComponentRecord& record : document.components())
        if (!record.deleted)
            count += 3 + handlers(record.events);
    return count;
}

bool importsTtk(const DesignDocument& document)
{
    return std::any_of(ttkKinds.begin(), ttkKinds.end(), [&](ComponentKind kind) {
        const std::vector<std::int32_t>& numbers = document.numbersOf(kind);
        return std::any_of(numbers.begin(), numbers.end(),
                           [&](std::int32_t number) { return !document.component(number)->deleted; });
    });
}

// The window's name is the constructor's parameter beside self, where it
// would hide a module the constructor uses.
std::optional<NameProblem> windowParameterProblem(const DesignDocument& document, std::string_view form)
{
    const WindowRecord& window = document.window();
    std::string key(form);
    mangle(key);
    for (const std::string_view taken : parameterTaken)
        if (key == taken)
            return NameProblem{NameProblemKind::ProgramName, 0, window.name, std::string(taken)};
    if (key == ttkModule && importsTtk(document))
        return NameProblem{NameProblemKind::ProgramName, 0, window.name, std::string(ttkModule)};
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
    MemberTable table(document, memberCount(document));
    table.addProgramMembers(false);
    Members members;

    const WindowRecord& window = document.window();
    if (!isUsableName(window.name))
        return unusable(0, window.name);
    std::string form = pythonNameForm(window.name);
    if (std::optional<NameProblem> problem = windowParameterProblem(document, form))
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
        if (std::optional<NameProblem> problem = windowParameterProblem(document, form))
            return problem;

    // Every other member first, their own collisions aside: they are the
    // other entries' problems.
    MemberTable table(document, memberCount(document));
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
