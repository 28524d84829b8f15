// The log's context menu: "Save log as..." and "Open log folder".
#include <filesystem>

#include "journal/state_folder.h"
#include "serial/exceptions.h"
#include "ui/logic/window_logic.h"

void WindowLogic::SaveLogClick() {
    std::string path = view_.ChooseFile(SaveLogDialog);
    if (path.empty()) return;
    if (!std::filesystem::path(path).has_extension()) path += "." + SaveLogDialog.defaultExtension;
    // The lines as the window shows them; a Windows edit control ends its lines with CR LF.
    std::string text;
    for (char c : view_.LogText())
        if (c != '\r') text += c;
    FileOfBytes file;
    file.Assign(path);
    if (!file.CreateEmpty() || !file.Write(text.data(), text.size()) || !file.Close())
        throw Exception(file.Error());
}

void WindowLogic::OpenLogFolderClick() {
    if (journal_.Folder().empty()) throw Exception("No folder for the log: HOME is not set");
    const std::string folder = LogFolder(journal_.Folder());
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw Exception("Cannot create \"" + folder + "\": " + error.message());
    view_.OpenFolder(folder);
}
