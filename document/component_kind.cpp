#include "document/component_kind.h"

#include <string>

namespace {

struct KindInfo {
    std::string_view word;
    std::string_view caption;
    Size size;
};

constexpr std::array<KindInfo, componentKindCount> kindInfo = {{
    {"标签", "标签", {72, 20}},
    {"编辑框", "*", {120, 20}},
    {"按钮", "按钮", {88, 32}},
    {"单选框", "单选框", {64, 20}},
    {"复选框", "复选框", {64, 20}},
}};

const KindInfo& info(ComponentKind kind) { return kindInfo[static_cast<std::size_t>(kindIndex(kind))]; }

}  // namespace

std::string_view kindWord(ComponentKind kind) { return info(kind).word; }

std::string_view templateCaption(ComponentKind kind) { return info(kind).caption; }

Size templateSize(ComponentKind kind) { return info(kind).size; }

int toolIndex(ComponentKind kind) { return kindIndex(kind) + 1; }

std::optional<ComponentKind> kindFromWord(std::string_view word)
{
    for (ComponentKind kind : allComponentKinds)
        if (kindWord(kind) == word)
            return kind;
    return std::nullopt;
}

std::optional<ComponentKind> kindFromToolIndex(int index)
{
    if (index < 1 || index > componentKindCount)
        return std::nullopt;
    return allComponentKinds[static_cast<std::size_t>(index - 1)];
}

std::string selectorSuffix(std::optional<ComponentKind> kind)
{
    std::string suffix = " (";
    suffix += kind ? kindWord(*kind) : windowKindWord;
    suffix += ")";
    return suffix;
}
