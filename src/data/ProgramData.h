#pragma once
// What the program knows once start-up has read its tables and data files; the
// window and the command-line queries both answer from it.
#include "data/CharLists.h"
#include "data/DataFiles.h"
#include "data/ExtensionFiles.h"
#include "data/StringTables.h"

#include <QString>

namespace zu {

struct ProgramData {
    QString appDir;       // where the data files are, ending in '/'
    QString readingTable; // strings 113-120 joined
    CharLists lists;      // strings 122 and 123
    DataTables files;     // the four start-up data files
    QString rootTable;    // assembled from files.rootBytes and files.textPieces
    ExtensionData extension; // the characters beyond the 6,764, read when first asked for

    // The folder of the data files: the executable's own folder, or for an
    // installed copy (bin/zuwubi) its share/zuwubi folder when that holds them.
    static QString locateAppDir(const QString &executableDir);

    // Loads the text tables, then the data files from appDir, then assembles the
    // root table once (it depends only on what was just read).
    static ProgramData load(const StringTables &strings, const QString &appDir);
};

} // namespace zu
