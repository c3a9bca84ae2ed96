#pragma once
// The character finder without its window: the input built from stroke or
// letter pieces, the table it is searched in, and the page of at most 22
// candidates that the last search found. The window shows `candidates` as the
// row of candidate labels and `finderInput` in Label1, and forwards its button
// clicks to the methods below.
//
// The finder table is one text of entries "<character>#<key>*\r\n" (the key is
// a stroke sequence or a toneless pinyin). A search makes two passes over it:
// the exact pass finds the entries whose whole key is the input
// ("#" + input + "*"), the prefix pass those whose key begins with it
// ("#" + input), skipping the exact hits of the same call. Each pass remembers
// where it stopped, so a search with an empty piece shows the next page.
//
// Positions are 1-based, as the resume positions are kept: a find yields the
// position of the first code unit of the hit, or 0 when there is none.
#include <QList>
#include <QString>
#include <QStringList>

namespace zu {

class Finder {
public:
    static constexpr int kPageSize = 22;

    QString finderInput;     // the current input: letters a-z, or strokes 一丨丿丶乙
    QString finderTable;     // the table of the current mode
    int exactResume = 1;     // where the next exact pass starts (1-based)
    int prefixResume = 1;    // where the next prefix pass starts (1-based)
    bool pickedFlag = false; // a candidate was picked since the last search

    // The characters found by the last search, in the order found.
    QStringList candidates;
    // The candidate marked by the last pick, 1-based; 0 when none is marked.
    int markedCandidate = 0;

    // The search: appends piece to the input (which a pick has emptied first)
    // and fills `candidates` with the next page of hits from the resume positions.
    void FinderSearch(const QString &piece);

    // What the finder's buttons do.
    void addPiece(const QString &piece);    // a stroke or letter: page 1 of the longer input
    void backspace();                       // drops the last piece; page 1 of the shorter input
    void firstPage();
    void nextPage();
    void switchTable(const QString &table); // mode switch: new table, input emptied
    // Marks candidate k (1-based) and returns its character; the next piece then
    // begins a new input. Returns an empty text, changing nothing, when there is
    // no candidate k.
    QString pick(int k);

private:
    int find(const QString &pattern, int start) const;
    QString entryCharacter(int hashPos) const;
    void resetPositions() { exactResume = prefixResume = 1; }
};

} // namespace zu
