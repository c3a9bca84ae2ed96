#pragma once
// The characters whose dictionary code no textbook split gives (夔 蔻 靥 …). The
// window and the query show the textbook split for them, so the roots' keys
// differ from the code; one short line says so instead of a split forced to
// fit. The list is written by the data compiler and compiled into the program
// beside the root sheet, one line per character: the character, a tab, the
// dictionary's full code.
#include <QHash>
#include <QString>

namespace zu {

class CodeExceptions {
public:
    // Reads the list's lines; a line without a character and a code of one to
    // four letters a..z is skipped.
    static CodeExceptions parse(const QString &text);

    // The list compiled into the program, read once; empty when the program
    // was built without it.
    static const CodeExceptions &compiledIn();

    // "词典编码 khdc 与拆分不一致" for a listed character; empty otherwise.
    QString note(const QString &c) const;

    qsizetype size() const { return m_codes.size(); }

private:
    QHash<QString, QString> m_codes; // character → the dictionary's full code
};

} // namespace zu
