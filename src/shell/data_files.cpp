/*
 * Looks for a named file first in the program's own folder, then in the folder that
 * RW_DATA_FOLDER_FROM_PROGRAM names relative to it, and gives the first match as an absolute path.
 */
#include "shell/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace rw {

std::vector<std::string> DataFolders() {
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.absolutePath().toStdString(),
            QDir::cleanPath(program.filePath(RW_DATA_FOLDER_FROM_PROGRAM)).toStdString()};
}

std::string FindDataFile(const std::string& name) {
    for (const std::string& folder : DataFolders()) {
        const QFileInfo file(
            QDir(QString::fromStdString(folder)).filePath(QString::fromStdString(name)));
        // isFile refuses a folder of that name, so the search goes on to the next folder.
        if (file.isFile()) return file.absoluteFilePath().toStdString();
    }
    return {};
}

}  // namespace rw
