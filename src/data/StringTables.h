#pragma once
// The text tables that ship inside the program, loaded by numeric id.
//
// Ids and what they hold (every text ends with CR LF, so joining is plain
// concatenation in ascending id order):
//   101-104  stroke table   "的#丿丨乙一一丿乙丶*\r\n" …
//   105-112  pinyin table   "的#de*\r\n" …
//   113-120  reading table  "中zhōnɡ\r\n" …
//   122      the 6,764 characters in pinyin order, then CR LF
//   123      the same characters in GBK code order, then CR LF
// Each id is one UTF-8 file "<id>.txt", in the compiled-in resources
// (":/strings") or, for tests and tools, in a folder on disk.
#include <QString>

namespace zu {

class StringTables {
public:
    // The tables compiled into the program.
    static StringTables compiledIn();
    // Tables read from "<dir>/<id>.txt" files.
    static StringTables fromDirectory(const QString &dir);

    // The exact text of one id, CR LF included; empty when the id does not exist.
    QString load(int id) const;
    // Texts of ids first..last joined in ascending order.
    QString join(int first, int last) const;

    QString strokeTable() const { return join(101, 104); }
    QString pinyinTable() const { return join(105, 112); }
    QString readingTable() const { return join(113, 120); }
    QString pinyinOrderList() const { return load(122); }
    QString codeOrderList() const { return load(123); }

    static constexpr int kStrokeFirst = 101, kStrokeLast = 104;
    static constexpr int kPinyinFirst = 105, kPinyinLast = 112;
    static constexpr int kReadingFirst = 113, kReadingLast = 120;
    static constexpr int kPinyinOrder = 122, kCodeOrder = 123;

private:
    explicit StringTables(QString root) : m_root(std::move(root)) {}
    QString m_root; // folder or resource prefix, ending in '/'
};

} // namespace zu
