/*
 * Builds the texts the file actions show: the window title, the unsaved question, the open and
 * save failures and the status messages. The title, question and statuses name a file by the last
 * part of its path, as fileNameOf cuts it.
 */
#include "surface/file_texts.h"

#include "quillform_version.h"

std::string_view fileNameOf(std::string_view path)
{
    // Only '/' splits a path. A path with no slash is its own name, and one ending in '/' gives an
    // empty name; e.g. "a/b/登录.quillform" gives "登录.quillform".
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string mainWindowTitle(const std::optional<std::string>& file)
{
    std::string title;
    // The "[*]" placeholder is added only with a file; without one, the title is the program's
    // name and version alone.
    if (file)
        title.append(fileNameOf(*file)).append("[*] - ");
    return title.append("Quillform  ").append(quillformVersion);
}

std::string unsavedQuestion(const std::optional<std::string>& file)
{
    if (!file)
        return "当前设计有未保存的更改。要先保存吗？";
    return "设计“" + std::string(fileNameOf(*file)) + "”有未保存的更改。要先保存吗？";
}

std::string openFailure(std::string_view path, std::string_view reason)
{
    // The failure texts quote the whole path, not fileNameOf's part of it, unlike the question and
    // statuses.
    return "无法打开设计文件“" + std::string(path) + "”：\n" + std::string(reason) + "\n\n当前的设计没有改变。";
}

std::string saveFailure(std::string_view path, std::string_view reason)
{
    return "无法保存到“" + std::string(path) + "”：\n" + std::string(reason) +
           "\n\n设计还没有保存；那里原有的文件没有改动。";
}

std::string openedStatus(std::string_view path)
{
    return " 已打开 " + std::string(fileNameOf(path));
}

std::string savedStatus(std::string_view path)
{
    return " 已保存 " + std::string(fileNameOf(path));
}

std::string newFileStatus(std::string_view path)
{
    return " 新的设计，保存时写入 " + std::string(fileNameOf(path));
}
