/*
 * Finds the data folder and builds the program's data in start-up order: string tables, character
 * lists, the start-up data files, the root table assembled from two of them, then extension data.
 */
#include "data/ProgramData.h"

#include "data/RootTable.h"

#include <QDir>
#include <QFileInfo>

namespace zu {

QString ProgramData::locateAppDir(const QString &executableDir)
{
    const QString own = QDir(executableDir).absolutePath();
    const QString installed = QDir(own + "/../share/zuwubi").absolutePath();
    // The share folder is used only when the executable's folder lacks the records file and the
    // share folder has it; /usr/bin, for example, gives /usr/share/zuwubi/.
    const bool useInstalled = !QFileInfo::exists(own + "/" + DataFileNames::records)
                              && QFileInfo::exists(installed + "/" + DataFileNames::records);
    const QString dir = useInstalled ? installed : own;
    return dir.endsWith('/') ? dir : dir + '/';
}

ProgramData ProgramData::load(const StringTables &strings, const QString &appDir)
{
    ProgramData d;
    d.appDir = appDir.endsWith('/') ? appDir : appDir + '/';
    d.readingTable = strings.readingTable();
    d.lists = CharLists(strings.pinyinOrderList(), strings.codeOrderList());
    d.files = readStartupFiles(d.appDir);
    d.rootTable = assembleRootTable(d.files.rootBytes, d.files.textPieces);
    d.extension = ExtensionData(d.appDir);
    return d;
}

} // namespace zu
