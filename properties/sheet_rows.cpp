#include "properties/sheet_rows.h"

#include <array>

namespace {

using F = SheetField;

constexpr std::array<SheetRow, 7> windowRows = {{{"类名", F::Name},
                                                 {"标题", F::Caption},
                                                 {"顶边", F::Top},
                                                 {"左边", F::Left},
                                                 {"宽度", F::Width},
                                                 {"高度", F::Height},
                                                 {"窗口可调", F::Resizable}}};

constexpr std::array<SheetRow, 9> labelRows = {{{"类名", F::Name},
                                                {"标题", F::Caption},
                                                {"顶边", F::Top},
                                                {"左边", F::Left},
                                                {"宽度", F::Width},
                                                {"高度", F::Height},
                                                {"字体", F::FontName},
                                                {"字体大小", F::FontSize},
                                                {"对齐方式", F::Alignment}}};

constexpr std::array<SheetRow, 13> editBoxRows = {{{"类名", F::Name},
                                                   {"内容", F::Caption},
                                                   {"顶边", F::Top},
                                                   {"左边", F::Left},
                                                   {"宽度", F::Width},
                                                   {"高度", F::Height},
                                                   {"字体", F::FontName},
                                                   {"大小", F::FontSize},
                                                   {"滚动条", F::ScrollBars},
                                                   {"对齐方式", F::Alignment},
                                                   {"允许多行", F::Multiline},
                                                   {"输入方式", F::InputMode},
                                                   {"是否禁止", F::Disabled}}};

constexpr std::array<SheetRow, 9> buttonRows = {{{"类名", F::Name},
                                                 {"标题", F::Caption},
                                                 {"顶边", F::Top},
                                                 {"左边", F::Left},
                                                 {"宽度", F::Width},
                                                 {"高度", F::Height},
                                                 {"字体", F::FontName},
                                                 {"大小", F::FontSize},
                                                 {"是否禁止", F::Disabled}}};

// Radio buttons and check boxes share one set.
constexpr std::array<SheetRow, 10> choiceRows = {{{"类名", F::Name},
                                                  {"标题", F::Caption},
                                                  {"顶边", F::Top},
                                                  {"左边", F::Left},
                                                  {"宽度", F::Width},
                                                  {"高度", F::Height},
                                                  {"字体", F::FontName},
                                                  {"大小", F::FontSize},
                                                  {"是否禁止", F::Disabled},
                                                  {"是否选中", F::Checked}}};

}  // namespace

std::span<const SheetRow> sheetRows(std::optional<ComponentKind> kind)
{
    if (!kind)
        return windowRows;
    switch (*kind) {
    case ComponentKind::Label:
        return labelRows;
    case ComponentKind::EditBox:
        return editBoxRows;
    case ComponentKind::Button:
        return buttonRows;
    case ComponentKind::RadioButton:
    case ComponentKind::CheckBox:
        break;
    }
    return choiceRows;
}
