#pragma once
// The roots each key carries, as the root sheet and the keyboard picture draw
// them: for key letter 'a' + r, row r holds the roots' drawable texts by column,
// column 0 the key's main root.
#include <QChar>
#include <QStringList>

#include <array>

namespace zu::datagen {

constexpr int kRootKeys = 25;     // a..y; z carries no root
constexpr int kRootColumns = 10;  // columns of the root sheet

using KeyRoots = std::array<QStringList, kRootKeys>;

inline int keyRow(QChar key) { return key.unicode() - u'a'; }

} // namespace zu::datagen
