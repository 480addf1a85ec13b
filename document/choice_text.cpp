#include "document/choice_text.h"

#include "document/vocabulary.h"

#include <array>

namespace {

using namespace vocabulary;

// Index 0 is the empty text: the fields a kind does not use.
// 横 and 纵 are the scroll bars' words and the orientations' alike.
constexpr std::array<std::string_view, 18> knownWords = {
    "",          yes,           no,          alignLeft,    alignCenter,  alignRight,
    scrollNone,  scrollVertical, scrollHorizontal, scrollBoth, inputNormal, inputPassword,
    inputReadOnly, reliefFlat,  reliefSunken, reliefRaised, reliefGroove, reliefRidge,
};

bool isWord(std::uintptr_t bits) { return bits < knownWords.size(); }

}  // namespace

ChoiceText& ChoiceText::operator=(ChoiceText&& other) noexcept
{
    if (this != &other) {
        release();
        bits_ = other.bits_;
        other.bits_ = 0;
    }
    return *this;
}

std::string_view ChoiceText::view() const
{
    if (isWord(bits_))
        return knownWords[bits_];
    return *reinterpret_cast<const std::string*>(bits_);
}

void ChoiceText::assign(std::string_view text)
{
    for (std::size_t i = 0; i < knownWords.size(); ++i) {
        if (knownWords[i] == text) {
            release();
            bits_ = i;
            return;
        }
    }
    // Copied before the old text goes: the new one may be a view of it.
    auto* own = new std::string(text);
    release();
    bits_ = reinterpret_cast<std::uintptr_t>(own);
}

void ChoiceText::copy(const ChoiceText& other)
{
    bits_ = isWord(other.bits_) ? other.bits_ : reinterpret_cast<std::uintptr_t>(new std::string(other.view()));
}

void ChoiceText::release()
{
    if (!isWord(bits_))
        delete reinterpret_cast<std::string*>(bits_);
    bits_ = 0;
}
