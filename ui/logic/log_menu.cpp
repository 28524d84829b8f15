// The log's context menu: "Save log as...", "Open log folder" and the language.
#include <filesystem>

#include "text/language.h"
#include "text/translate.h"
#include "journal/state_folder.h"
#include "serial/exceptions.h"
#include "ui/logic/window_logic.h"

void WindowLogic::SaveLogClick() {
    std::string path = view_.ChooseFile(SaveLogDialog, {});
    if (path.empty()) return;
    // A name without an extension gets the dialog's default one, so "mylog" becomes "mylog." plus
    // that extension.
    if (!std::filesystem::path(path).has_extension()) path += "." + SaveLogDialog.defaultExtension;
    // The lines as the window shows them; a Windows edit control ends its lines with CR LF.
    std::string text;
    // Every CR is dropped, so each saved line ends with LF alone.
    for (char c : view_.LogText())
        if (c != '\r') text += c;
    FileOfBytes file;
    file.Assign(path);
    // The steps stop at the first failure, and that step's error text is what the exception
    // carries.
    if (!file.CreateEmpty() || !file.Write(text.data(), text.size()) || !file.Close())
        throw Exception(file.Error());
}

void WindowLogic::OpenLogFolderClick() {
    if (journal_.Folder().empty()) throw Exception(Tr("Dialogs", "No folder for the log: HOME is not set"));
    const std::string folder = LogFolder(journal_.Folder());
    std::error_code error;
    // Uses the error code instead of throwing, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, error);
    if (error) throw Exception(Fill(Tr("Dialogs", "Cannot create \"%1\": %2"), {folder, error.message()}));
    view_.OpenFolder(folder);
}

void WindowLogic::LanguageChosen(const std::string& code) {
    // Without a store the choice is dropped and nothing is logged.
    if (!Remembered) return;
    // A failed write throws before the log line, so that line appears only for a choice that was
    // kept.
    Remembered->Write(code);
    std::string name = code;
    for (const LanguageInfo& language : Languages())
        if (code == language.code) name = language.nativeName;
    AddLogLine(Fill(Tr("Window", "The language changes to %1 at the next start"), {name}));
}

std::string WindowLogic::ShownLanguage() {
    std::string code;
    try {
        if (Remembered) code = Remembered->Read();
    } catch (const std::exception&) {
    }
    // A store that cannot be read counts as no choice, and then the language in use is shown.
    return code.empty() ? CurrentLanguage() : code;
}
