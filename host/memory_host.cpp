#include "host/memory_host.h"

#include <charconv>

namespace {

// The position a tag names when it is a plain decimal number, 0 otherwise.
std::size_t positionNamed(std::string_view tag)
{
    std::size_t number = 0;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), number);
    return error == std::errc() && end == tag.data() + tag.size() ? number : 0;
}

}  // namespace

void MemoryHost::addControl(MemoryControl control)
{
    const MemoryControl& added = controls_.emplace_back(std::move(control));
    if (positionNamed(added.tag) != controls_.size())
        otherTags_[added.tag] = &added;
}

ControlRef MemoryHost::findByTag(std::string_view tag) const
{
    const std::size_t position = positionNamed(tag);
    if (position >= 1 && position <= controls_.size() && controls_[position - 1].tag == tag)
        return ControlRef{&controls_[position - 1]};
    auto found = otherTags_.find(tag);
    return found == otherTags_.end() ? ControlRef{} : ControlRef{found->second};
}
