#include "tables/CharacterTables.h"

#include <QFile>

namespace zu::datagen {

// Placeholder until the table step lands: empty tables.
CharacterSet buildCharacterTables(const Inputs &inputs)
{
    CharacterSet set;
    QList<int> ids;
    for (int id = 101; id <= 120; ++id)
        ids << id;
    ids << 122 << 123;
    for (int id : ids) {
        QFile f(inputs.stringsDir() + "/" + QString::number(id) + ".txt");
        f.open(QIODevice::WriteOnly);
    }
    return set;
}

} // namespace zu::datagen
