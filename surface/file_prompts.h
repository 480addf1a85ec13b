#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The answers to "save the changes first?".
enum class UnsavedAnswer { Save, Discard, Cancel };

// What the file actions need from the user and the system: the main
// window's dialogs and its atomic writer. Paths are the system's bytes.
class FilePrompts {
public:
    virtual ~FilePrompts() = default;
    // Asked before a design with changes not saved is set aside; the text
    // is unsavedQuestion's.
    virtual UnsavedAnswer askToSaveChanges(std::string_view question) = 0;
    // The file to open or to save to; none when the user cancels.
    virtual std::optional<std::string> chooseFileToOpen(const std::optional<std::string>& current) = 0;
    virtual std::optional<std::string> chooseFileToSave(const std::optional<std::string>& current) = 0;
    // Writes the text as the file's whole content in one piece: afterwards
    // the file holds all of it, or, on failure, what it held before.
    // Returns an empty text on success, else why not.
    virtual std::string writeFile(const std::string& path, std::string_view text) = 0;
    // A failure the user must read: a message box.
    virtual void tell(std::string_view title, std::string_view message) = 0;
    // The widgets of an opened design are being made: called with 0 before
    // the first and with total after the last.
    virtual void showOpenProgress(std::int32_t copied, std::int32_t total) = 0;
};
