#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// A stored choice or flag of a component: almost always one of the few words
// the tool writes itself (真, 左对齐, 纵横, ...), held then as that word's
// index, so a record of a large design stays small. Any other text, such as a
// typed 是否禁止 or what a design file holds, is kept whole, every byte.
class ChoiceText {
public:
    ChoiceText() = default;
    ChoiceText(std::string_view text) { assign(text); }  // NOLINT: reads like the text it holds
    ChoiceText(const char* text) : ChoiceText(std::string_view(text)) {}
    ChoiceText(const ChoiceText& other) { copy(other); }
    ChoiceText(ChoiceText&& other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
    ChoiceText& operator=(const ChoiceText& other)
    {
        if (this != &other) {
            release();
            copy(other);
        }
        return *this;
    }
    ChoiceText& operator=(ChoiceText&& other) noexcept;
    ChoiceText& operator=(std::string_view text)
    {
        assign(text);
        return *this;
    }
    ChoiceText& operator=(const char* text) { return *this = std::string_view(text); }
    ~ChoiceText() { release(); }

    std::string_view view() const;
    operator std::string_view() const { return view(); }  // NOLINT: used wherever a text is
    std::string str() const { return std::string(view()); }
    bool empty() const { return view().empty(); }

    friend bool operator==(const ChoiceText& a, const ChoiceText& b) { return a.view() == b.view(); }
    friend bool operator==(const ChoiceText& a, std::string_view b) { return a.view() == b; }
    friend bool operator==(const ChoiceText& a, const char* b) { return a.view() == b; }

private:
    void assign(std::string_view text);
    // Takes the other's word as it is, or a copy of its own text.
    void copy(const ChoiceText& other);
    void release();

    // A known word's index, or the address of a text of its own (never
    // below the word count, as no allocation is).
    std::uintptr_t bits_ = 0;
};
