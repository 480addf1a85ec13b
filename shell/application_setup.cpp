#include "shell/application_setup.h"

#include "document/component_kind.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

namespace {

// QScintilla ships no Chinese catalogue, and its context menu has only these
// words. The mnemonics follow Qt's own Chinese menus, so the keyboard still
// reaches every entry.
class ScintillaMenuTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        static const struct {
            const char* english;
            const char* chinese;
        } words[] = {
            {"&Undo", "撤销(&U)"}, {"&Redo", "重做(&R)"}, {"Cu&t", "剪切(&T)"},    {"&Copy", "复制(&C)"},
            {"&Paste", "粘贴(&P)"}, {"Delete", "删除"},   {"Select All", "全选"},
        };
        if (!context || !sourceText || std::strcmp(context, "QsciScintilla") != 0)
            return {};
        for (const auto& word : words)
            if (std::strcmp(sourceText, word.english) == 0)
                return QString::fromUtf8(word.chinese);
        return {};
    }
};

void preferSimplifiedChineseFace()
{
    const QString face = QString::fromUtf8(simplifiedChineseFace);
    // Design controls keep asking for 微软雅黑 by name, because that is what
    // the generated program writes; only the drawing falls back.
    QFont::insertSubstitution(
        QString::fromUtf8(freshFontName.data(), static_cast<qsizetype>(freshFontName.size())), face);

    // The platform's interface family stays second, for a machine without
    // the Chinese face.
    QFont font = QApplication::font();
    font.setFamilies({face, font.family()});
    QApplication::setFont(font);
}

void installChineseTranslations(QApplication& application)
{
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    else
        delete qtTexts;
    QApplication::installTranslator(new ScintillaMenuTranslator(&application));
}

}  // namespace

void prepareApplication(QApplication& application)
{
    // The desktop finds the tool's entry and icon by this name, and the
    // user's data folder (the recovery copies) is named after the
    // application: ~/.local/share/Quillform.
    QApplication::setApplicationName(QStringLiteral("Quillform"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillform.Quillform"));
    preferSimplifiedChineseFace();
    installChineseTranslations(application);
}
