/*
 * Maps toolbox indices and the words in names and files back to component kinds through the kind
 * table, and builds the bracketed kind word that follows a name in a selector text.
 */
#include "document/component_kind.h"

// The table's rows are in the order of the kinds' values.
static_assert([] {
    for (std::size_t i = 0; i < kindTraits.size(); ++i)
        if (kindIndex(kindTraits[i].kind) != static_cast<int>(i))
            return false;
    return true;
}());

std::optional<ComponentKind> kindFromWord(std::string_view word)
{
    for (const KindTraits& traits : kindTraits)
        if (traits.word == word)
            return traits.kind;
    return std::nullopt;
}

std::optional<ComponentKind> kindFromToolIndex(int index)
{
    // Index 0 is the pointer tool, so tool index 3 gives the kind in row 2; anything outside 1 to
    // the kind count gives none.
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
