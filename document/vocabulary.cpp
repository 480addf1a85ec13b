/*
 * Turns typed property texts into the one spelling the design stores, and turns stored spellings
 * into the values set on live controls. The typed readers also take the alternative spellings
 * listed beside some stored words. The control readers take only stored spellings, and any other
 * text falls to a fixed default.
 */
#include "document/vocabulary.h"

namespace vocabulary {

std::string_view storedFlag(std::string_view typed)
{
    return isYes(typed) ? yes : no;
}

std::string_view storedAlignment(std::string_view typed)
{
    // Besides the stored word, some choices take other spellings, each compared whole.
    if (typed == alignCenter || typed == "中")
        return alignCenter;
    if (typed == alignRight || typed == "右")
        return alignRight;
    return alignLeft;
}

std::string_view storedScrollBars(std::string_view typed)
{
    // The horizontal scroll choice and the horizontal orientation share one spelling, so the same
    // text stands for both.
    if (typed == scrollVertical)
        return scrollVertical;
    if (typed == scrollHorizontal)
        return scrollHorizontal;
    if (typed == scrollBoth || typed == "横纵")
        return scrollBoth;
    return scrollNone;
}

std::string_view storedInputMode(std::string_view typed)
{
    if (typed == inputPassword || typed == "密码")
        return inputPassword;
    if (typed == inputReadOnly || typed == "只读" || typed == "只读输入")
        return inputReadOnly;
    return inputNormal;
}

std::string_view storedRelief(std::string_view typed)
{
    // Relief takes only the stored words; anything else, an empty text included, becomes flat.
    for (std::string_view word : {reliefSunken, reliefRaised, reliefGroove, reliefRidge})
        if (typed == word)
            return word;
    return reliefFlat;
}

std::string_view storedOrientation(std::string_view typed)
{
    return typed == vertical ? vertical : horizontal;
}

TextAlignment alignmentControl(std::string_view stored)
{
    if (stored == alignCenter)
        return TextAlignment::Center;
    if (stored == alignRight)
        return TextAlignment::Right;
    return TextAlignment::Left;
}

ScrollBarSetting scrollBarControl(std::string_view stored)
{
    if (stored == scrollVertical)
        return ScrollBarSetting::Vertical;
    if (stored == scrollHorizontal)
        return ScrollBarSetting::Horizontal;
    if (stored == scrollBoth)
        return ScrollBarSetting::Both;
    return ScrollBarSetting::None;
}

InputMode inputModeControl(std::string_view stored)
{
    // Normal input maps to ReadOnly as well, as does any unknown text.
    return stored == inputPassword ? InputMode::Password : InputMode::ReadOnly;
}

Relief reliefControl(std::string_view stored)
{
    if (stored == reliefSunken)
        return Relief::Sunken;
    if (stored == reliefRaised)
        return Relief::Raised;
    if (stored == reliefGroove)
        return Relief::Groove;
    if (stored == reliefRidge)
        return Relief::Ridge;
    return Relief::Flat;
}

Orientation orientationControl(std::string_view stored)
{
    return stored == vertical ? Orientation::Vertical : Orientation::Horizontal;
}

}  // namespace vocabulary
